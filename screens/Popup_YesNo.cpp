/*
 * Asks one question at a time: ask shows and fills the popup, and No and Close both end in hide,
 * which also returns the game mode to none.
 */
#include "screens/Popup_YesNo.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/HudHub.h"
#include "player/SceneHub.h"

void Popup_YesNo::hide() {
    wireOnce();
    gameObject()->setActive(false);
    // The direct link wins; the HUD's hub is only the fallback, and with neither the popup hides
    // but the mode stays.
    SceneHub* hub = sceneControl ? sceneControl : (gameUI ? gameUI->hub() : nullptr);
    if (hub) hub->setMode(modeGame::none);
}

void Popup_YesNo::noAction() { hide(); }
void Popup_YesNo::closeAction() { hide(); }

void Popup_YesNo::setYesLabel(const std::string& label) {
    wireOnce();
    if (!buttonYes) return;
    if (auto* t = buttonYes->gameObject()->getComponentInChildren<plat::Text>(true)) t->text = label;
}

void Popup_YesNo::ask(const std::string& title, const std::string& text, const std::string& yesLabel,
                      bool yesInteractable, std::function<void()> yes) {
    wireOnce();
    gameObject()->setActive(true);
    if (titleInfo) titleInfo->text = title;
    if (textInfo) textInfo->text = text;
    setYesLabel(yesLabel);
    // Cleared before the new action is added, or one press of Yes would also run the actions of
    // earlier questions.
    for (plat::Button* b : {buttonYes, buttonNo, buttonCancel})
        if (b) b->onClick.removeAllListeners();
    if (!buttonYes) return;
    buttonYes->interactable = yesInteractable;
    buttonYes->onClick.addListener(std::move(yes));
}

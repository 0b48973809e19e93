#include "screens/Popup_YesNo.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/HudHub.h"
#include "player/SceneHub.h"

void Popup_YesNo::load(const nlohmann::json& props) { wiring_.read(props); }

void Popup_YesNo::awake() { wireOnce(); }

void Popup_YesNo::wireOnce() {
    if (wired_) return;
    wired_ = true;
    const plat::GameObject* me = gameObject();
    wiring_.bind(me, "gameUI", gameUI);
    wiring_.bind(me, "sceneControl", sceneControl);
    wiring_.bind(me, "titleInfo", titleInfo);
    wiring_.bind(me, "textInfo", textInfo);
    wiring_.bind(me, "buttonYes", buttonYes);
    wiring_.bind(me, "buttonNo", buttonNo);
    wiring_.bind(me, "buttonCancel", buttonCancel);
    if (!gameUI)
        if (plat::Scene* scene = me->scene()) gameUI = scene->findObjectOfType<HudHub>(true);
}

bool Popup_YesNo::onMessage(const std::string& op) {
    if (op == "noAction") noAction();
    else if (op == "closeAction") closeAction();
    else return false;
    return true;
}

void Popup_YesNo::hide() {
    wireOnce();
    gameObject()->setActive(false);
    SceneHub* hub = sceneControl ? sceneControl : (gameUI ? gameUI->hub() : nullptr);
    if (hub) hub->mode = modeGame::none;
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
    for (plat::Button* b : {buttonYes, buttonNo, buttonCancel})
        if (b) b->onClick.removeAllListeners();
    if (!buttonYes) return;
    buttonYes->interactable = yesInteractable;
    buttonYes->onClick.addListener(std::move(yes));
}

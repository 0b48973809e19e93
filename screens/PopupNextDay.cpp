/*
 * Holds the scene references of the next-day prompt and answers its No button. Only noAction is
 * handled here; the texts, warnings and Yes button are public fields for other code to fill.
 */
#include "screens/PopupNextDay.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/SceneHub.h"

void PopupNextDay::load(const nlohmann::json& props) { wiring_.read(props); }

void PopupNextDay::wireOnce() {
    if (wired_) return;
    // Set before binding, so a later awake does not bind again over what was filled in since.
    wired_ = true;
    const plat::GameObject* me = gameObject();
    wiring_.bind(me, "sceneControl", sceneControl);
    wiring_.bind(me, "titleInfo", titleInfo);
    wiring_.bind(me, "info_home", info_home);
    wiring_.bind(me, "info_energy", info_energy);
    wiring_.bind(me, "info_events", info_events);
    wiring_.bind(me, "buttonYes", buttonYes);
    wiring_.bind(me, "buttonNo", buttonNo);
    if (!sceneControl)
        if (plat::Scene* scene = me->scene()) sceneControl = scene->findObjectOfType<SceneHub>(true);
}

bool PopupNextDay::onMessage(const std::string& op) {
    if (op != "noAction") return false;
    noAction();
    return true;
}

void PopupNextDay::noAction() {
    wireOnce();
    gameObject()->setActive(false);
    if (sceneControl) sceneControl->mode = modeGame::none;
}

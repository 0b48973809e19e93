#pragma once
// The question before a night: which of the three warnings hold (energy
// left, events still open, away from home) is shown by the HUD's Next-day
// button, which also binds Yes to start the night. No keeps the day going.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "player/SceneWiring.h"

namespace plat {
class Button;
class Text;
}  // namespace plat
class SceneHub;

class PopupNextDay : public plat::ComponentOf<PopupNextDay> {
public:
    SceneHub* sceneControl = nullptr;
    plat::Text* titleInfo = nullptr;
    plat::GameObject* info_home = nullptr;
    plat::GameObject* info_energy = nullptr;
    plat::GameObject* info_events = nullptr;
    plat::Button* buttonYes = nullptr;
    plat::Button* buttonNo = nullptr;

    void load(const nlohmann::json& props) override;
    void awake() override { wireOnce(); }
    bool onMessage(const std::string& operation) override;

    void noAction();
    // The prompt is filled before it was ever shown, so it wires itself on first use.
    void wireOnce();

private:
    SceneWiring wiring_;
    bool wired_ = false;
};

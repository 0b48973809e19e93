#pragma once
// The question before a night: which of the three warnings hold (energy
// left, events still open, away from home) is shown by the HUD's Next-day
// button, which also binds Yes to start the night. No keeps the day going.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/SceneInterface.h"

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

    void noAction();
    // The prompt is filled before it was ever shown, so it wires itself on first use.

    static constexpr auto sceneInterface() {
        using C = PopupNextDay;
        return std::tuple{
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("titleInfo", &C::titleInfo),
            plat::link("info_home", &C::info_home),
            plat::link("info_energy", &C::info_energy),
            plat::link("info_events", &C::info_events),
            plat::link("buttonYes", &C::buttonYes),
            plat::link("buttonNo", &C::buttonNo),
            plat::op("noAction", &C::noAction)};
    }

private:
};

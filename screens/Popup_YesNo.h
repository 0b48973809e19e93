#pragma once
// The shared confirmation popup. Each caller fills it and binds its own Yes
// action; No and Close (bound in the scene) only hide it and free the map.
// A new question drops the previous caller's Yes action.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {
class Button;
class Text;
}  // namespace plat
class HudHub;
class SceneHub;

class Popup_YesNo : public plat::ComponentOf<Popup_YesNo> {
public:
    HudHub* gameUI = nullptr;
    SceneHub* sceneControl = nullptr;
    plat::Text* titleInfo = nullptr;
    plat::Text* textInfo = nullptr;
    plat::Button* buttonYes = nullptr;
    plat::Button* buttonNo = nullptr;
    plat::Button* buttonCancel = nullptr;

    void noAction();
    void closeAction();

    // What every caller does: shows the popup, writes the texts and the Yes
    // label, sets whether Yes may be pressed, removes the run-time listeners
    // of the three buttons and binds `yes` (which hides the popup itself).
    void ask(const std::string& title, const std::string& text, const std::string& yesLabel, bool yesInteractable,
             std::function<void()> yes);
    void setYesLabel(const std::string& label);

    static constexpr auto sceneInterface() {
        using C = Popup_YesNo;
        return std::tuple{
            plat::linkOrFind("gameUI", &C::gameUI),
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("titleInfo", &C::titleInfo),
            plat::link("textInfo", &C::textInfo),
            plat::link("buttonYes", &C::buttonYes),
            plat::link("buttonNo", &C::buttonNo),
            plat::link("buttonCancel", &C::buttonCancel),
            plat::op("noAction", &C::noAction),
            plat::op("closeAction", &C::closeAction)};
    }

private:
    void hide();
    // Hidden popups wake only when first shown: callers may fill one before that.
};

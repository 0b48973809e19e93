#pragma once
// The shared confirmation popup. Each caller fills it and binds its own Yes
// action; No and Close (bound in the scene) only hide it and free the map.
// A new question drops the previous caller's Yes action.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "player/SceneWiring.h"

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

    void load(const nlohmann::json& props) override;
    void awake() override;
    bool onMessage(const std::string& operation) override;

    void noAction();
    void closeAction();

    // What every caller does: shows the popup, writes the texts and the Yes
    // label, sets whether Yes may be pressed, removes the run-time listeners
    // of the three buttons and binds `yes` (which hides the popup itself).
    void ask(const std::string& title, const std::string& text, const std::string& yesLabel, bool yesInteractable,
             std::function<void()> yes);
    void setYesLabel(const std::string& label);

private:
    void hide();
    // Hidden popups wake only when first shown: callers may fill one before that.
    void wireOnce();
    SceneWiring wiring_;
    bool wired_ = false;
};

#pragma once
// The result dialog of a street race: win or defeat, the prize or the stake,
// the bonus, and the booking of all of it when the player confirms.
//
// The race shows the dialog and calls showRaceResult() with the event whose
// `mode` it set (win or defeat); finishAction() books the result once and
// closes the dialog.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "city/RaceResultView.h"
#include "platform/Component.h"
#include "player/SceneWiring.h"

namespace plat {
class GameObject;
class Image;
class Text;
}  // namespace plat
class CityEvent;
class SceneHub;

class Panel_EventFinish : public plat::ComponentOf<Panel_EventFinish>, public RaceResultView {
public:
    SceneHub* sceneControl = nullptr;  // set by the opener
    std::shared_ptr<CityEvent> cityEvent;  // set by the opener

    plat::Text *text_nameEvent = nullptr, *text_levelEvent = nullptr, *text_resultEvent = nullptr;
    plat::Text *text_profit = nullptr, *text_nameBonus = nullptr, *text_valueBonus = nullptr;
    plat::Image* img_bonus = nullptr;
    plat::GameObject *list_profit = nullptr, *list_points = nullptr;
    plat::GameObject* list_result = nullptr;  // no operation uses it

    void load(const nlohmann::json& props) override;
    void awake() override { wireOnce(); }
    bool onMessage(const std::string& operation) override;

    // RaceResultView: the race just run, on the dialog the race has shown.
    void showRaceResult(SceneHub& hub, const std::shared_ptr<CityEvent>& event) override;
    void updateInfo();
    void updateBonus(const std::string& icon, const std::string& name, const std::string& value);
    void finishAction();
    void wireOnce();

private:
    SceneWiring wiring_;
    bool wired_ = false;
};

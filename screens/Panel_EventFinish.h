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
#include "platform/SceneInterface.h"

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

    // RaceResultView: the race just run, on the dialog the race has shown.
    void showRaceResult(SceneHub& hub, const std::shared_ptr<CityEvent>& event) override;
    void updateInfo();
    void updateBonus(const std::string& icon, const std::string& name, const std::string& value);
    void finishAction();

    static constexpr auto sceneInterface() {
        using C = Panel_EventFinish;
        return std::tuple{
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("text_nameEvent", &C::text_nameEvent),
            plat::link("text_levelEvent", &C::text_levelEvent),
            plat::link("text_resultEvent", &C::text_resultEvent),
            plat::link("text_profit", &C::text_profit),
            plat::link("text_nameBonus", &C::text_nameBonus),
            plat::link("text_valueBonus", &C::text_valueBonus),
            plat::link("img_bonus", &C::img_bonus),
            plat::link("list_profit", &C::list_profit),
            plat::link("list_points", &C::list_points),
            plat::link("list_result", &C::list_result),
            plat::op("updateInfo", &C::updateInfo),
            plat::op("finishAction", &C::finishAction)};
    }

private:
};

#pragma once
// The job search: the catalogue's offers by line of work (five tabs), what a
// chosen offer needs and gives, and taking it when the player is jobless and
// meets every requirement.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/Enums.h"
#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {
class Button;
class GameObject;
class Text;
}  // namespace plat
struct Job;
class MyPlayer;
class SceneHub;

class Panel_FindWork : public plat::ComponentOf<Panel_FindWork> {
public:
    // True when tab 1..5 lists offers of that line of work.
    static bool tabLists(int32_t tab, lineOfWork line);
    // The points id a job of that line pays; "" for IT, sales and design.
    static std::string pointsOfLine(lineOfWork line);

    SceneHub* sceneControl = nullptr;
    plat::Text *text_requiredPoints = nullptr, *text_getPoints = nullptr;
    plat::Button *buttonFindWork = nullptr, *buttonGetWork = nullptr;
    plat::GameObject* contentJobs = nullptr;
    plat::GameObject* jobObject = nullptr;  // the row template
    std::vector<plat::GameObject*> list_jobFocusObjects;
    std::vector<plat::GameObject*> list_jobObjects;
    float shiftCamera_1 = 0, shiftCamera_2 = 0;
    plat::GameObject *focusTabObject_1 = nullptr, *focusTabObject_2 = nullptr, *focusTabObject_3 = nullptr;
    plat::GameObject *focusTabObject_4 = nullptr, *focusTabObject_5 = nullptr;
    std::shared_ptr<Job> selectedJob;

    void showPanel(int32_t focusNumber);
    void selectTabAction(int32_t tabNumber) { showPanel(tabNumber); }
    void selectJobSearch(bool jobOpened, const std::shared_ptr<Job>& job);
    void getWorkAction();
    void findBuildWorkAction();
    void closePanelActions();

    static constexpr auto sceneInterface() {
        using C = Panel_FindWork;
        return std::tuple{
            plat::prop("shiftCamera_1", &C::shiftCamera_1),
            plat::prop("shiftCamera_2", &C::shiftCamera_2),
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("text_requiredPoints", &C::text_requiredPoints),
            plat::link("text_getPoints", &C::text_getPoints),
            plat::link("buttonFindWork", &C::buttonFindWork),
            plat::link("buttonGetWork", &C::buttonGetWork),
            plat::link("contentJobs", &C::contentJobs),
            plat::link("focusTabObject_1", &C::focusTabObject_1),
            plat::link("focusTabObject_2", &C::focusTabObject_2),
            plat::link("focusTabObject_3", &C::focusTabObject_3),
            plat::link("focusTabObject_4", &C::focusTabObject_4),
            plat::link("focusTabObject_5", &C::focusTabObject_5),
            // The HUD opens the first tab; the tab buttons name theirs.
            plat::opInt("showPanel", &C::showPanel, 1),
            plat::opInt("selectTabAction", &C::showPanel, 1),
            plat::op("getWorkAction", &C::getWorkAction),
            plat::op("findBuildWorkAction", &C::findBuildWorkAction),
            plat::op("closePanelActions", &C::closePanelActions),
            plat::op("closePanel", &C::closePanelActions)};
    }

private:
    MyPlayer* player() const;
    // Whether the last offer shown could be taken: the take button's state,
    // kept so a stray call cannot hire past a refusal.
    bool selectedOpen_ = false;
};

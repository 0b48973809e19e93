#pragma once
// The goal-task list of one section, with each task's progress and reward.
// The HUD opens it on the career tab; the tab buttons name their section.
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {
class GameObject;
}
class SceneHub;
struct Task;

class Panel_Tasks : public plat::ComponentOf<Panel_Tasks> {
public:
    // Section names in the order of the tab marks focusObject_1.._7.
    static constexpr std::array<const char*, 7> kTabs = {"career", "showBusiness", "politics", "crime",
                                                         "sport",  "business",     "life"};

    SceneHub* sceneControl = nullptr;
    plat::GameObject* tabMenu = nullptr;
    std::array<plat::GameObject*, 7> focusObjects{};  // focusObject_1.._7
    plat::GameObject* contentTask = nullptr;
    plat::GameObject* taskObject = nullptr;  // the row template
    std::vector<plat::GameObject*> list_tasksObjects;

    // "updateInfo" takes the section name from the tab button; none is the career tab.

    void updateInfo(const std::string& selectionType);
    void closePanel();

    static constexpr auto sceneInterface() {
        using C = Panel_Tasks;
        return std::tuple{
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("tabMenu", &C::tabMenu),
            plat::linkNumbered("focusObject_", &C::focusObjects),
            plat::link("contentTask", &C::contentTask),
            plat::op("closePanel", &C::closePanel),
            plat::opArg("updateInfo", &C::updateInfo)};
    }

private:
    void fillRow(plat::GameObject* row, const Task& task) const;
};

#pragma once
// The day's summary, opened at the night's tick 20 while the night waits:
// the lines gathered since the last summary, profits first, then expenses,
// other lines and event lines, each group in the order written.
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/SceneInterface.h"
#include "player/modeGame.h"

namespace plat {
class GameObject;
}
class SceneHub;

class Panel_InfoEndDay : public plat::ComponentOf<Panel_InfoEndDay> {
public:
    // (title, value text, colour name)
    using Line = std::tuple<std::string, std::string, std::string>;

    SceneHub* sceneControl = nullptr;
    std::vector<plat::GameObject*> list_Objects;
    plat::GameObject* content = nullptr;
    plat::GameObject* listObject = nullptr;
    plat::GameObject* listTitleObject = nullptr;

    void showInfoEndDay();
    // One row per line; the sign text changes nothing.
    void addListObject(const std::vector<Line>& lines, const std::string& sign);
    void closePanel();

    static constexpr auto sceneInterface() {
        using C = Panel_InfoEndDay;
        return std::tuple{
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("content", &C::content),
            plat::link("listObject", &C::listObject),
            plat::link("listTitleObject", &C::listTitleObject),
            plat::op("closePanel", &C::closePanel),
            plat::op("showInfoEndDay", &C::showInfoEndDay)};
    }

private:
    modeGame modeFound_ = modeGame::none;  // the mode before the night blocked the map for the summary
};

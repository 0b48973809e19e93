#pragma once
// The online rich list: rank, name and money of the rows the last download
// brought. Opening it starts a new download, shown at the next opening.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {
class GameObject;
class Text;
}  // namespace plat
class MyPlayer;
class SceneHub;

class Panel_Forbes : public plat::ComponentOf<Panel_Forbes> {
public:
    SceneHub* sceneControl = nullptr;
    std::vector<plat::GameObject*> list_forbesObjects;
    plat::GameObject* contentForbes = nullptr;
    plat::GameObject* forbesObject = nullptr;  // the row template
    // Set in the scene; nothing writes them.
    plat::Text *text_positionPlayer = nullptr, *text_namePlayer = nullptr, *text_balancePlayer = nullptr;

    void openForbesAction();
    void closePanel();

    static constexpr auto sceneInterface() {
        using C = Panel_Forbes;
        return std::tuple{
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("contentForbes", &C::contentForbes),
            plat::link("text_positionPlayer", &C::text_positionPlayer),
            plat::link("text_namePlayer", &C::text_namePlayer),
            plat::link("text_balancePlayer", &C::text_balancePlayer),
            plat::op("openForbesAction", &C::openForbesAction),
            plat::op("closePanel", &C::closePanel)};
    }

private:
    MyPlayer* player() const;
};

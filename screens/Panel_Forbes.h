#pragma once
// The online rich list: rank, name and money of the rows the last download
// brought. Opening it starts a new download, shown at the next opening.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "player/SceneWiring.h"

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

    void load(const nlohmann::json& props) override;
    void awake() override { wireOnce(); }
    bool onMessage(const std::string& operation) override;

    void openForbesAction();
    void closePanel();

    void wireOnce();

private:
    MyPlayer* player() const;
    SceneWiring wiring_;
    bool wired_ = false;
};

#pragma once
// The place list: the city's places under seven tabs (all, mine, homes for
// sale, ...), each row with the place's name, what it is to the player and
// its distance or price. A tapped row glides the map to the place and opens
// the travel dialog for it.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "player/SceneWiring.h"

namespace plat {
class Button;
class GameObject;
}  // namespace plat
class Build;
class MyPlayer;
class SceneHub;

class Panel_Navigation : public plat::ComponentOf<Panel_Navigation> {
public:
    static constexpr int32_t kTabs = 7;

    SceneHub* sceneControl = nullptr;
    plat::Button* buttonFindPlace = nullptr;
    plat::GameObject* contentPlaces = nullptr;
    plat::GameObject* placeObject = nullptr;
    plat::GameObject *focusObject_0 = nullptr, *focusObject_1 = nullptr, *focusObject_2 = nullptr;
    plat::GameObject *focusObject_3 = nullptr, *focusObject_4 = nullptr, *focusObject_5 = nullptr;
    plat::GameObject* focusObject_6 = nullptr;
    std::vector<plat::GameObject*> list_placeFocusObjects;
    std::vector<plat::GameObject*> list_placeObjects;
    Build* selectedPlace = nullptr;

    void load(const nlohmann::json& props) override;
    void awake() override { wireOnce(); }
    bool onMessage(const std::string& operation) override;

    void openNavigation(int32_t type);
    void updatePlaces(int32_t selectionType);
    void findPlace();
    void closePanel();
    // What a tap on a row does.
    void clickPlace(Build* place, plat::GameObject* focus);

    void wireOnce();

private:
    MyPlayer* player() const;
    plat::GameObject*& focusObject(int32_t tab);
    bool storyPointsAt(const Build& place) const;

    SceneWiring wiring_;
    bool wired_ = false;
};

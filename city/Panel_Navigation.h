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
#include "platform/SceneInterface.h"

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

    void openNavigation(int32_t type);
    void updatePlaces(int32_t selectionType);
    void findPlace();
    void closePanel();
    // What a tap on a row does.
    void clickPlace(Build* place, plat::GameObject* focus);

    static constexpr auto sceneInterface() {
        using C = Panel_Navigation;
        return std::tuple{
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("buttonFindPlace", &C::buttonFindPlace),
            plat::link("contentPlaces", &C::contentPlaces),
            plat::link("placeObject", &C::placeObject),
            plat::link("focusObject_0", &C::focusObject_0),
            plat::link("focusObject_1", &C::focusObject_1),
            plat::link("focusObject_2", &C::focusObject_2),
            plat::link("focusObject_3", &C::focusObject_3),
            plat::link("focusObject_4", &C::focusObject_4),
            plat::link("focusObject_5", &C::focusObject_5),
            plat::link("focusObject_6", &C::focusObject_6),
            plat::opInt("openNavigation", &C::openNavigation, 0),
            plat::opInt("updatePlaces", &C::updatePlaces, 0),
            plat::op("findPlace", &C::findPlace),
            plat::op("closePanel", &C::closePanel)};
    }

protected:
    void wireLinks() override;

private:
    MyPlayer* player() const;
    plat::GameObject*& focusObject(int32_t tab);
    bool storyPointsAt(const Build& place) const;

};

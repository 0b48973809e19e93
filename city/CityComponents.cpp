#include "city/CityComponents.h"

#include "city/SceneControl.h"
#include "platform/SceneLoader.h"
#include "player/GameUI.h"

void registerCityComponents(plat::ComponentRegistry& registry) {
    registry.add<SceneControl>("SceneControl");
    registry.add<GameUI>("GameUI");
}

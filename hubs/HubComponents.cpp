/*
 * Adds the two hub components to the registry under their scene names.
 */
#include "hubs/HubComponents.h"

#include "hubs/GameUI.h"
#include "hubs/SceneControl.h"
#include "platform/SceneLoader.h"

void registerHubComponents(plat::ComponentRegistry& registry) {
    registry.add<SceneControl>("SceneControl");
    registry.add<GameUI>("GameUI");
}

/*
 * Passes one registry through the game's groups of component types in turn; GameHost::boot calls
 * it before loading scenes/main.json, so the types are already registered when the scene file
 * names them.
 */
#include "app/GameComponents.h"

#include "city/CityComponents.h"
#include "city/DriveComponents.h"
#include "content/ContentComponents.h"
#include "hubs/HubComponents.h"
#include "platform/SceneLoader.h"
#include "player/AdsComponents.h"
#include "player/PlayerComponents.h"
#include "screens/ScreenComponents.h"

namespace vantorel {

void registerGameComponents(plat::ComponentRegistry& registry) {
    registerContentComponents(registry);
    registerPlayerComponents(registry);
    registerCityComponents(registry);
    registerScreenComponents(registry);
    registerHubComponents(registry);
    registerDriveComponents(registry);
    registerAdsComponents(registry);
}

}  // namespace vantorel

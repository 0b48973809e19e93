/*
 * Ties the type names used in scene data to the city's component classes, adding the Tarnwick set
 * first. It has to run on a registry before that registry is used to build a scene naming these
 * types.
 */
#include "city/CityComponents.h"

#include "Tarnwick/TarnwickComponents.h"
#include "city/HeroOnMap.h"
#include "city/Panel_BuildActions.h"
#include "city/Panel_Butik.h"
#include "city/Panel_CarDealership.h"
#include "city/Panel_Moving.h"
#include "city/Panel_MyCars.h"
#include "city/Panel_Navigation.h"
#include "platform/SceneLoader.h"
// The kinds the screens link to, complete where the screens are made.
#include "platform/ui/Button.h"
#include "platform/ui/ChartView.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"

void registerCityComponents(plat::ComponentRegistry& registry) {
    registerTarnwickComponents(registry);  // the work game lives in the city scene
    // The string is what scene data must match, letter for letter; a class can be renamed freely
    // as long as its string stays.
    registry.add<HeroOnMap>("HeroOnMap");
    registry.add<Panel_Butik>("Panel_Butik");
    registry.add<Panel_CarDealership>("Panel_CarDealership");
    registry.add<Panel_MyCars>("Panel_MyCars");
    registry.add<Panel_Moving>("Panel_Moving");
    registry.add<Panel_Navigation>("Panel_Navigation");
    registry.add<Panel_BuildActions>("Panel_BuildActions");
}

/*
 * Adds the city's car, path, camera and lighting component types to the registry in one call.
 */
#include "city/DriveComponents.h"

#include "city/CameraRace.h"
#include "city/CameraTarget.h"
#include "city/CarDriver.h"
#include "city/CarDriverAI.h"
#include "city/CarTraffic.h"
#include "city/DayNightCycle.h"
#include "city/FollowCamera.h"
#include "city/WaypointPath.h"
#include "platform/SceneLoader.h"

void registerDriveComponents(plat::ComponentRegistry& registry) {
    // Scene files refer to these types by the quoted names, so changing one breaks the scenes that
    // use it.
    registry.add<CarDriver>("CarDriver");
    registry.add<CarDriverAI>("CarDriverAI");
    registry.add<CarTraffic>("CarTraffic");
    registry.add<WaypointPath>("WaypointPath");
    registry.add<FollowCamera>("FollowCamera");
    registry.add<CameraRace>("CameraRace");
    registry.add<CameraTarget>("CameraTarget");
    registry.add<DayNightCycle>("DayNightCycle");
}

/*
 * Moves the camera each update to the followed object's x and z plus the loaded offsets, so the
 * object's own height never changes the camera's.
 */
#include "city/CameraRace.h"

#include <nlohmann/json.hpp>

#include "city/DriveProps.h"
#include "platform/GameObject.h"

void CameraRace::follow(plat::GameObject* object) {
    objectFollow = object ? object->ref() : plat::Ref<plat::GameObject>();
}

void CameraRace::load(const nlohmann::json& props) {
    driveprops::number(props, "CameraRace", "x_extra", x_extra);
    driveprops::number(props, "CameraRace", "y_extra", y_extra);
    driveprops::number(props, "CameraRace", "z_extra", z_extra);
}

void CameraRace::update() {
    // With nothing followed, the camera stays where it last stood.
    if (plat::GameObject* o = objectFollow.get()) transform().setPosition(followPosition(o->transform.position()));
}

/*
 * Places the city camera once per frame, in lateUpdate, from one of four sources: the menu
 * position, fixed offsets, a finger drag or a glide. objectMove_position is the switch between the
 * last two: zero means dragging is possible, anything else is a glide target. The scale and move
 * methods only set that target and the started flag; lateUpdate does the moving and clears both on
 * arrival or on a new touch. Drags are tested against the refused areas, glides are not.
 */
#include "city/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "city/DriveProps.h"
#include "content/DataGame.h"
#include "content/GlobalFunctions.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "player/SceneHub.h"
#include "platform/ObjectPath.h"

// A missing bound counts as met, so a region without bounds contains every point. With xAbove 400
// and zBelow -320, the point (500, -400) is inside, but (400, -400) is not.
bool DragRegion::contains(float x, float z) const {
    return (!xAbove || x > *xAbove) && (!xBelow || x < *xBelow) && (!zAbove || z > *zAbove) &&
           (!zBelow || z < *zBelow);
}

std::vector<DragRegion> FollowCamera::defaultRefusedAreas() {
    return {
        {.xAbove = 400, .zBelow = -320}, {.xAbove = 900, .zBelow = 50}, {.xBelow = 600, .zAbove = 400},
        {.xBelow = 0, .zAbove = 0},      {.xAbove = 800, .zAbove = 400}, {.xBelow = 100, .zBelow = -300},
    };
}

bool FollowCamera::dragAllowed(const std::vector<DragRegion>& refused, float x, float z) {
    // One matching region is enough to refuse; an empty list allows every position.
    return std::none_of(refused.begin(), refused.end(), [&](const DragRegion& r) { return r.contains(x, z); });
}

plat::Vec3 FollowCamera::dragPosition(const plat::Vec3& cameraStart, const plat::Vec3& now, const plat::Vec3& atPress) {
    // The camera moves against the finger, so the map appears to follow it: from x = 100, a finger
    // going from 10 to 15 gives 100 - 2 * 5 = 90. Measuring from the press rather than the last
    // frame lets a drag resume when the finger returns from a refused area.
    return {cameraStart.x - kDragFactor * (now.x - atPress.x), 0, cameraStart.z - kDragFactor * (now.z - atPress.z)};
}

plat::Vec3 FollowCamera::glideStep(const plat::Vec3& from, const plat::Vec3& to, float rate, float dt) {
    // At rate 2 and a frame of 0.016 s the camera covers 0.032 of the way left. The clamp makes a
    // frame of half a second or more land on the target instead of overshooting.
    const float c = std::clamp(rate * dt, 0.0f, 1.0f);
    return from + (to - from) * c;
}

bool FollowCamera::glideArrived(const plat::Vec3& at, const plat::Vec3& target) {
    if (std::fabs(at.x - target.x) <= kGlideSnap && std::fabs(at.z - target.z) <= kGlideSnap) return true;
    return plat::roundHalfEven(at.x) == plat::roundHalfEven(target.x) &&
           plat::roundHalfEven(at.z) == plat::roundHalfEven(target.z);
}

void FollowCamera::UpdateScaleCamera() {
    // Without a hub the near scale applies. The near scale also clears x_diff, while the far one
    // keeps it.
    const int32_t scale = sceneControl ? sceneControl->scaleMapMode() : 1;
    if (scale == 1) {
        x_diff = 0;
        y_diff = kNearHeight;
    } else if (scale == 2) {
        y_diff = kFarHeight;
    }
    const plat::Vec3 at = transform().position();
    objectMove_position = {at.x + x_diff, y_diff, at.z + z_diff};
    started = true;
}

void FollowCamera::MoveStartToObject() {
    y_diff = kNearHeight;
    started = true;
    // The offsets are added to the target in place, so each call needs a freshly set target or
    // they pile up. The height of 100 also keeps the target from equalling the zero vector that
    // means no glide, even for an object at the origin.
    objectMove_position = {objectMove_position.x + x_diff_move, kNearHeight, objectMove_position.z + z_diff_move};
}

void FollowCamera::moveToObject(const plat::GameObject* object, float shiftCamera_1, float shiftCamera_2) {
    if (!object || object->isDestroyed()) return;
    const plat::Vec3 p = object->transform.position();
    // The 0 height is a placeholder that MoveStartToObject replaces. An object at x = 200 with a
    // shift of 10 and an x_diff_move of 5 gives a target x of 215.
    objectMove_position = {p.x + shiftCamera_1, 0, p.z + shiftCamera_2};
    MoveStartToObject();
}

void FollowCamera::load(const nlohmann::json& props) {
    const char* me = "FollowCamera";
    driveprops::text(props, me, "sceneControl", sceneControlPath_);
    driveprops::number(props, me, "x_diff", x_diff);
    driveprops::number(props, me, "y_diff", y_diff);
    driveprops::number(props, me, "z_diff", z_diff);
    driveprops::number(props, me, "x_diff_move", x_diff_move);
    driveprops::number(props, me, "z_diff_move", z_diff_move);
    driveprops::number(props, me, "speed", speed, 0.0f);
    driveprops::boolean(props, me, "swipeCamera", swipeCamera);
    driveprops::vec3(props, me, "menuPosition", menuPosition);
    if (auto it = props.find("refusedAreas"); it != props.end()) {
        // [{"xAbove": 400, "zBelow": -320}, ...]; an area naming no bound would refuse everything.
        std::vector<DragRegion> read;
        // The list is taken whole or not at all: one bad area keeps the current ones. An empty
        // array is valid and lifts every restriction.
        bool ok = it->is_array();
        for (std::size_t i = 0; ok && i < it->size(); ++i) {
            const auto& a = (*it)[i];
            ok = a.is_object() && !a.empty();
            DragRegion r;
            for (auto [key, bound] : {std::pair{"xAbove", &r.xAbove}, {"xBelow", &r.xBelow}, {"zAbove", &r.zAbove},
                                      {"zBelow", &r.zBelow}}) {
                if (!ok || !a.contains(key)) continue;
                ok = a[key].is_number();
                if (ok) *bound = a[key].get<float>();
            }
            // An unknown key rejects the list, because a misspelt bound would otherwise be dropped
            // and leave a region larger than intended.
            for (auto kv = a.begin(); ok && kv != a.end(); ++kv)
                ok = kv.key() == "xAbove" || kv.key() == "xBelow" || kv.key() == "zAbove" || kv.key() == "zBelow";
            read.push_back(r);
        }
        if (ok) refusedAreas = std::move(read);
        else driveprops::badValue(me, "refusedAreas");
    }
}

void FollowCamera::awake() {
    if (!sceneControlPath_.empty())
        if (plat::GameObject* o = plat::findByPath(gameObject(), sceneControlPath_))
            sceneControl = o->getComponent<SceneHub>();
    // Fallback when the path is empty or leads to no hub: the object named SceneControl in the
    // same scene.
    if (!sceneControl)
        if (plat::Scene* s = gameObject()->scene())
            if (plat::GameObject* o = s->find("SceneControl")) sceneControl = o->getComponent<SceneHub>();
}

void FollowCamera::start() {
    // Relies on awake having set the hub. With no camera here or on this object, dragging is off
    // but glides still work.
    mainCamera = sceneControl ? sceneControl->sceneCamera() : nullptr;
    if (!mainCamera) mainCamera = gameObject()->getComponent<plat::Camera>();
    if (!mainCamera) plat::Log::error("FollowCamera: no camera to turn screen points into the map");
}

void FollowCamera::lateUpdate() {
    plat::Transform& t = transform();
    // Returns before the glide is touched, so a pending target is kept until the menu closes.
    if (DataGame::mainMenuMode) {
        t.setLocalPosition(menuPosition);
        return;
    }
    if (!swipeCamera) {
        t.setPosition({x_diff, y_diff, z_diff});
        return;
    }
    const plat::Input& in = plat::Input::get();
    const plat::Vec3 pointer{in.pointerPosition.x, in.pointerPosition.y, 0};
    const plat::Vec3 none{};
    if (in.pointerDown && objectMove_position != none) {
        // A touch drops the glide and starts a drag in the same frame.
        started = false;
        objectMove_position = none;
    }
    if (objectMove_position == none) {
        // Zero here means no drag base yet, so it is seeded from the offsets.
        if (camera_position == none) {
            hit_position = pointer;
            camera_position = {x_diff, y_diff, z_diff};
        }
        // The press fixes both reference points, the finger's and the camera's, that dragStep
        // measures from until the next press.
        if (in.pointerDown) {
            hit_position = pointer;
            camera_position = t.position();
        }
        if (in.pointerHeld) {
            current_position = pointer;
            dragStep();
        }
    } else if (started) {
        t.setPosition(glideStep(t.position(), objectMove_position, speed, plat::Time::deltaTime));
        if (glideArrived(t.position(), objectMove_position)) {
            // The drag base moves along to the target, so later drags do not start from where the
            // camera was before the glide.
            camera_position = objectMove_position;
            started = false;
            objectMove_position = none;
        }
    }
}

void FollowCamera::dragStep() {
    if (sceneControl && sceneControl->mode() == modeGame::openedMenu) return;
    if (GlobalFunctions::checkPushButton() || DataGame::loadMiniGame || !mainCamera) return;
    // Both screen points are converted with the camera where it stands now, so its own shift since
    // the press cancels out of their difference.
    const plat::Vec3 a = mainCamera->screenToWorldPoint({current_position.x, current_position.y, camera_position.y});
    const plat::Vec3 b = mainCamera->screenToWorldPoint({hit_position.x, hit_position.y, camera_position.y});
    const plat::Vec3 p = dragPosition(camera_position, a, b);
    if (!dragAllowed(refusedAreas, p.x, p.z)) return;  // the camera waits at the last allowed place
    // The height comes from y_diff, since dragPosition leaves y at 0.
    transform().setPosition({p.x, y_diff, p.z});
    swipeCamera = true;
}

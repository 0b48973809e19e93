/*
 * Holds the one shared set of hooks and the default conversion from screen to board plane.
 */
#include "Tarnwick/GameHooks.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace Tarnwick {

namespace {
GameHooks g_hooks;
}

GameHooks& GameHooks::get() { return g_hooks; }
void GameHooks::reset() { g_hooks = GameHooks{}; }

plat::Vec3 GameHooks::mainCameraPoint(plat::Vec2f screen) {
    plat::Camera* cam = plat::Camera::main();
    if (!cam) return {screen.x, screen.y, 0};
    // With the camera at z -10 the depth passed is 10, its distance to the plane at z 0.
    const plat::Vec3 w = cam->screenToWorldPoint({screen.x, screen.y, -cam->transform().position().z});
    return {w.x, w.y, 0};
}

}  // namespace Tarnwick

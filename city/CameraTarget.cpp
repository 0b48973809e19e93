/*
 * Turns the held keys into a move over the ground, scaled by frame time so that speed doesn't
 * depend on frame rate.
 */
#include "city/CameraTarget.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"

plat::Vec3 CameraTarget::axes(const plat::Input& in) {
    auto held = [&](const char* a, const char* b) { return in.keyHeld(a) || in.keyHeld(b) ? 1.0f : 0.0f; };
    // Opposite keys held together cancel to 0.
    return {held("Right", "D") - held("Left", "A"), held("Up", "W") - held("Down", "S"), 0};
}

void CameraTarget::update() {
    const plat::Vec3 a = axes(plat::Input::get());
    const float step = kUnitsPerSecond * plat::Time::deltaTime;
    transform().translate({a.x * step, 0, a.y * step});
}

/*
 * Keeps an orthographic camera's view inside a box in x and y, leaving z alone. Each late update
 * reads the camera's position back and clamps it, while SetPosition clamps before it writes.
 */
#include "Tarnwick/MapCamera.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace Tarnwick {

namespace {
// The limits are pulled in by half the view, so its edge and not its middle meets the box: centre
// 0, size 10 and half 3 allow -2 to 2. Crossed limits must return first, as std::clamp needs lo <=
// hi.
float clampAxis(float v, float half, float center, float size) {
    const float lo = center - size / 2 + half, hi = center + size / 2 - half;
    if (lo > hi) return center;
    return std::clamp(v, lo, hi);
}
}  // namespace

plat::Vec3 clampViewInto(plat::Vec3 pos, float halfW, float halfH, const ViewBox& box) {
    return {clampAxis(pos.x, halfW, box.center.x, box.size.x), clampAxis(pos.y, halfH, box.center.y, box.size.y),
            pos.z};
}

void MapCamera::awake() {
    if (!Camera) Camera = gameObject()->getComponent<plat::Camera>();
}

plat::Vec3 MapCamera::clamped(plat::Vec3 pos) const {
    if (!Camera) return pos;
    const auto& in = plat::Input::get();
    const float halfH = Camera->orthographicSize;
    // A screen height of 0 would divide by zero, so the view then counts as square.
    const float halfW = in.screenHeight > 0 ? halfH * static_cast<float>(in.screenWidth) /
                                                  static_cast<float>(in.screenHeight)
                                            : halfH;
    return clampViewInto(pos, halfW, halfH, Bounds);
}

void MapCamera::lateUpdate() {
    if (!Camera) return;
    plat::Transform& t = Camera->transform();
    t.setPosition(clamped(t.position()));
}

void MapCamera::SetPosition(plat::Vec3 pos) {
    if (!Camera) {
        gameObject()->transform.setPosition(pos);
        return;
    }
    Camera->transform().setPosition(clamped(pos));
}

}  // namespace Tarnwick

/*
 * Converts between pixels and world space for perspective and orthographic cameras, and finds
 * cameras in the current scene. Screen to world goes through viewExtent(), which gives offsets in
 * the camera's own space that are then rotated and moved by its transform. World to screen runs
 * the same steps backwards. The overloads without a size use the screen size held by Input.
 */
#include "platform/Camera.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"

namespace plat {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
// A zero height gives a square aspect instead of a division by zero.
float aspectOf(int w, int h) { return h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f; }
}  // namespace

void Camera::viewExtent(float x, float y, int w, int h, float& vx, float& vy) const {
    float nx = w > 0 ? 2.0f * x / static_cast<float>(w) - 1.0f : 0.0f;
    float ny = h > 0 ? 2.0f * y / static_cast<float>(h) - 1.0f : 0.0f;
    float aspect = aspectOf(w, h);
    float half = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDegToRad);
    vx = nx * half * aspect;
    vy = ny * half;
}

Ray Camera::screenPointToRay(float x, float y, int w, int h) const {
    const Transform& t = transform();
    Quat rot = t.rotation();
    float vx, vy;
    viewExtent(x, y, w, h, vx, vy);
    if (orthographic) {
        Vec3 origin = t.position() + rot.rotate(Vec3{vx, vy, nearClipPlane});
        return {origin, rot.rotate(Vec3::forward())};
    }
    Vec3 dirView = Vec3{vx, vy, 1}.normalized();
    Vec3 dir = rot.rotate(dirView);
    // Rays start on the near plane, as the engine's do.
    Vec3 origin = t.position() + dir * (nearClipPlane / dirView.z);
    return {origin, dir};
}

Ray Camera::screenPointToRay(float x, float y) const {
    return screenPointToRay(x, y, Input::get().screenWidth, Input::get().screenHeight);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world, int w, int h) const {
    const Transform& t = transform();
    Vec3 v = t.rotation().inverse().rotate(world - t.position());
    float aspect = aspectOf(w, h);
    float nx, ny;
    if (orthographic) {
        nx = v.x / (orthographicSize * aspect);
        ny = v.y / orthographicSize;
    } else {
        float half = std::tan(fieldOfView * 0.5f * kDegToRad);
        // A point level with the camera has no perspective projection, and dividing by its depth
        // would blow up. Points behind the camera do get through, with a negative z that callers
        // can test.
        if (std::fabs(v.z) < 1e-6f) return {0, 0, v.z};
        nx = v.x / (v.z * half * aspect);
        ny = v.y / (v.z * half);
    }
    return {(nx + 1) * 0.5f * static_cast<float>(w), (ny + 1) * 0.5f * static_cast<float>(h), v.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    return worldToScreenPoint(world, Input::get().screenWidth, Input::get().screenHeight);
}

Vec3 Camera::screenToWorldPoint(const Vec3& s, int w, int h) const {
    const Transform& t = transform();
    float vx, vy;
    viewExtent(s.x, s.y, w, h, vx, vy);
    // Perspective offsets are for depth 1 and grow with distance; orthographic ones are the same
    // at any depth.
    Vec3 view = orthographic ? Vec3{vx, vy, s.z} : Vec3{vx * s.z, vy * s.z, s.z};
    return t.position() + t.rotation().rotate(view);
}

Vec3 Camera::screenToWorldPoint(const Vec3& s) const {
    return screenToWorldPoint(s, Input::get().screenWidth, Input::get().screenHeight);
}

Camera* Camera::main() {
    Scene* s = Scene::current();
    if (!s) return nullptr;
    Camera* best = nullptr;
    // The strict comparison keeps the earlier camera when depths are equal.
    for (Camera* c : s->findObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

Camera* Camera::byName(const std::string& objectName) {
    Scene* s = Scene::current();
    GameObject* o = s ? s->find(objectName) : nullptr;
    return o ? o->getComponent<Camera>() : nullptr;
}

}  // namespace plat

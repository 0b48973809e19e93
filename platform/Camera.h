#pragma once
// A camera: where it looks from (its transform), how it projects, and the
// conversions between screen points (pixels, origin bottom-left) and the
// world. Screen sizes default to the device's.
#include <nlohmann/json_fwd.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SceneInterface.h"

namespace plat {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

class Camera : public ComponentOf<Camera> {
public:
    bool orthographic = false;
    float fieldOfView = 60;  // vertical, degrees
    float orthographicSize = 5;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;  // the enabled camera with the highest depth is the main one
    Color backgroundColor = Color::black();

    static constexpr auto sceneInterface() {
        using C = Camera;
        return std::tuple{prop("orthographic", &C::orthographic),   prop("fieldOfView", &C::fieldOfView),
                          prop("orthographicSize", &C::orthographicSize), prop("nearClipPlane", &C::nearClipPlane),
                          prop("farClipPlane", &C::farClipPlane),   prop("depth", &C::depth),
                          prop("backgroundColor", &C::backgroundColor)};
    }

    Ray screenPointToRay(float x, float y, int screenWidth, int screenHeight) const;
    Ray screenPointToRay(float x, float y) const;
    // x, y in pixels; z the distance in front of the camera along its view axis.
    Vec3 worldToScreenPoint(const Vec3& world, int screenWidth, int screenHeight) const;
    Vec3 worldToScreenPoint(const Vec3& world) const;
    // screen.z is the distance in front of the camera.
    Vec3 screenToWorldPoint(const Vec3& screen, int screenWidth, int screenHeight) const;
    Vec3 screenToWorldPoint(const Vec3& screen) const;

    // The enabled camera with the highest depth in the current scene (the
    // first one of equal depth); null when there is none.
    static Camera* main();
    // The camera on the active object of that name in the current scene.
    static Camera* byName(const std::string& objectName);

private:
    // View-space offsets of a screen point at unit depth (perspective) or at the camera plane (orthographic).
    void viewExtent(float x, float y, int w, int h, float& vx, float& vy) const;
};

}  // namespace plat

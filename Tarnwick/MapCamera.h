#pragma once
// Keeps the minigame camera's view inside a box of the scene. The drag of
// the package's level map is not part of this game; the day cycle switches
// the clamp off while a work game runs.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SceneInterface.h"

namespace plat {
class Camera;
}

namespace Tarnwick {

struct ViewBox {
    plat::Vec3 center{0, 0, 0};
    plat::Vec3 size{0, 0, 0};
};

// The camera position moved so that a view of half sizes (halfW, halfH)
// stays within the box; a box narrower than the view centres it.
plat::Vec3 clampViewInto(plat::Vec3 pos, float halfW, float halfH, const ViewBox& box);

class MapCamera : public plat::ComponentOf<MapCamera> {
public:
    plat::Camera* Camera = nullptr;  // the camera on this object
    ViewBox Bounds;

    static constexpr auto sceneInterface() {
        return std::tuple{plat::propIn("boundsCenter", &MapCamera::Bounds, &ViewBox::center),
                          plat::propIn("boundsSize", &MapCamera::Bounds, &ViewBox::size)};
    }
    void awake() override;
    void lateUpdate() override;
    // Places the camera at pos, within the bounds.
    void SetPosition(plat::Vec3 pos);

private:
    plat::Vec3 clamped(plat::Vec3 pos) const;
};

}  // namespace Tarnwick

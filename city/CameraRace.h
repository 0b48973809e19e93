#pragma once
// Follows a car from above at a fixed offset and an absolute height: the
// race camera and the intro camera.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace plat {
class GameObject;
}

class CameraRace : public plat::ComponentOf<CameraRace> {
public:
    plat::Ref<plat::GameObject> objectFollow;
    float x_extra = 0, y_extra = 0, z_extra = 0;

    // Where the camera stands for a followed object at `followed`.
    plat::Vec3 followPosition(const plat::Vec3& followed) const {
        return {followed.x + x_extra, y_extra, followed.z + z_extra};
    }
    void follow(plat::GameObject* object);

    void load(const nlohmann::json& props) override;
    void update() override;
};

#pragma once
// A camera moved by the arrow keys (or WASD) at 100 units a second.
#include "platform/Component.h"
#include "platform/Math.h"

namespace plat {
class Input;
}

class CameraTarget : public plat::ComponentOf<CameraTarget> {
public:
    static constexpr float kUnitsPerSecond = 100;

    // The keyboard's axes, -1 .. 1: x from left/right, y from down/up.
    static plat::Vec3 axes(const plat::Input& in);
    void update() override;
};

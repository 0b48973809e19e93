#pragma once
// The small copy of a collected item that flies to its target icon.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace plat {
class GameObject;
}

namespace Tarnwick {

class TargetIcon;

class IngredientFlight : public plat::ComponentOf<IngredientFlight> {
public:
    plat::Vec3 from;
    plat::Ref<plat::GameObject> icon;
    float progress = 0;

    // A copy of `item`'s look starts towards `icon`; none without a scene.
    static plat::GameObject* launch(plat::GameObject* item, TargetIcon* icon);
    void start() override;

private:
    plat::Routine fly();
};

}  // namespace Tarnwick

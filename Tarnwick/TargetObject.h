#pragma once
// One target of a level: what to collect and how much of it is reached.
// The level keeps live copies; the asset's records never change while playing.
#include <cstdint>
#include <memory>
#include <string>

#include "Tarnwick/Enums.h"
#include "platform/Ref.h"

namespace plat {
class GameObject;
}

namespace Tarnwick {

class TargetIcon;

class TargetObject {
public:
    Target type = Target::SCORE;
    std::string icon;  // sprite name; also the name ingredient items carry
    int32_t color = 0;
    int32_t targetCount = 0;
    int32_t countCollected = 0;
    plat::Ref<TargetIcon> guiObj;

    bool Done() const { return targetCount - countCollected < 1; }
    // Still to collect; may go below zero only through SCORE.
    int32_t GetCount() const { return targetCount - countCollected; }
    // Counts one event (a destroyed item's object, or a block layer of a
    // cell) against the target; true when it counted.
    bool SetOff(plat::GameObject* obj, int32_t count);
    std::shared_ptr<TargetObject> DeepCopy() const { return std::make_shared<TargetObject>(*this); }
};

}  // namespace Tarnwick

#pragma once
// A label that asks a callback for its text every frame.
#include <functional>
#include <string>

#include "platform/Component.h"

namespace Tarnwick {

class TargetText : public plat::ComponentOf<TargetText> {
public:
    std::function<std::string()> TextUpdate;
    void update() override;
};

}  // namespace Tarnwick

#pragma once
// What a board object shows: a sprite by name with its sorting order and
// tint. The renderer draws it; the board only sets it.
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Tarnwick {

class SpriteView : public plat::ComponentOf<SpriteView> {
public:
    std::string sprite;
    std::string sortingLayer = "Default";
    int32_t sortingOrder = 0;
    plat::Vec3 color{1, 1, 1};
    float alpha = 1;
};

}  // namespace Tarnwick

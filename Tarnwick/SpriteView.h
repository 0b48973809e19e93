#pragma once
// What a board object shows: a sprite by name with its sorting order and
// tint. The platform's sprite renderer draws it; the board only sets it.
#include "platform/Renderer.h"

namespace Tarnwick {

class SpriteView : public plat::ComponentOf<SpriteView, plat::SpriteRenderer> {};

}  // namespace Tarnwick

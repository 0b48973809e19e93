/*
 * Scales the effect distance to pixels and mirrors it into eight signed copy offsets.
 */
#include "platform/ui/Outline.h"

namespace plat {

std::vector<Vec2f> Outline::offsets(float scale) const {
    const float dx = effectDistance.x * scale, dy = effectDistance.y * scale;
    return {{dx, dy}, {-dx, dy}, {dx, -dy}, {-dx, -dy}, {dx, 0}, {-dx, 0}, {0, dy}, {0, -dy}};
}

}  // namespace plat

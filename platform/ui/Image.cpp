/*
 * Clamps the fill to 0..1 and turns NaN into 0, since std::clamp would let NaN through.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>


namespace plat {

void Image::setFillAmount(float f) { fillAmount_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f); }

}  // namespace plat

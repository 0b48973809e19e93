/*
 * Loads a picture's settings on top of the Graphic ones. A type or fill method must match a known
 * name exactly or loading throws, while an absent one keeps its current value.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/PropReaders.h"

namespace plat {

// NaN would pass through the clamp, since its comparisons are all false, so it becomes 0 first.
void Image::setFillAmount(float f) { fillAmount_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f); }

void Image::load(const nlohmann::json& j) {
    Graphic::load(j);
    props::read(j, "sprite", sprite);
    props::read(j, "preserveAspect", preserveAspect);
    // Seeded with the current amount so that a missing key changes nothing, then clamped like a
    // value set by code.
    float fill = fillAmount_;
    props::read(j, "fillAmount", fill);
    setFillAmount(fill);
    std::string t;
    props::read(j, "imageType", t);
    if (t == "simple") type = Type::Simple;
    else if (t == "sliced") type = Type::Sliced;
    else if (t == "tiled") type = Type::Tiled;
    else if (t == "filled") type = Type::Filled;
    else if (!t.empty()) throw std::invalid_argument("unknown image type " + t);
    std::string m;
    props::read(j, "fillMethod", m);
    if (m == "horizontal") fillMethod = FillMethod::Horizontal;
    else if (m == "vertical") fillMethod = FillMethod::Vertical;
    else if (m == "radial90") fillMethod = FillMethod::Radial90;
    else if (m == "radial180") fillMethod = FillMethod::Radial180;
    else if (m == "radial360") fillMethod = FillMethod::Radial360;
    else if (!m.empty()) throw std::invalid_argument("unknown fill method " + m);
}

}  // namespace plat

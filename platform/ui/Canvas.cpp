#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace plat {

void Canvas::awake() {
    // A scene with a UI answers "what is under the pointer" from its first canvas on.
    EventSystem::wireInput(gameObject()->scene());
}

float Canvas::scaleFor(int screenWidth, int screenHeight) const {
    // The logarithms below need positive ratios, so without a full reference size or a real screen
    // the fixed factor answers, or 1 when that is not positive.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    float lw = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    float lh = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending the logarithms gives a weighted geometric mean. Twice the reference width at the
    // same height makes lw 1 and lh 0, so m 0.5 gives about 1.41, m 0 gives 2 and m 1 gives 1.
    return std::exp2(lw + (lh - lw) * m);
}

}  // namespace plat

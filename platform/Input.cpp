/*
 * Holds the one shared Input and tells taps from drags by how far the pointer strays from its
 * press point.
 */
#include "platform/Input.h"

#include <algorithm>

namespace plat {

Input& Input::get() {
    static Input instance;
    return instance;
}

// At 96 dpi or less this is 10 pixels, at 192 dpi 20.
float Input::dragThreshold() const { return 10.0f * std::max(1.0f, screenDpi / 96.0f); }

void Input::beginFrame() {
    if (pointerDown) {
        pressPosition = pointerPosition;
        dragging = false;
    } else if (pointerHeld && !dragging) {
        float dx = pointerPosition.x - pressPosition.x, dy = pointerPosition.y - pressPosition.y;
        // Once set, dragging stays set even if the pointer returns.
        dragging = dx * dx + dy * dy > dragThreshold() * dragThreshold();
    }
}

void Input::endFrame() {
    pointerDown = false;
    pointerUp = false;
    wheelDelta = 0;
    keysDown.clear();
}

void Input::reset() { *this = Input{}; }

}  // namespace plat

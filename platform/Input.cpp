#include "platform/Input.h"

namespace plat {

Input& Input::get() {
    static Input instance;
    return instance;
}

void Input::endFrame() {
    pointerDown = false;
    pointerUp = false;
    wheelDelta = 0;
    keysDown.clear();
}

void Input::reset() { *this = Input{}; }

}  // namespace plat

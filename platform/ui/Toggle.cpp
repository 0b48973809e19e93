/*
 * Changes the switch's state, notifying listeners only when it really differs.
 */
#include "platform/ui/Toggle.h"

namespace plat {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.invoke(gameObject(), on);
}

}  // namespace plat

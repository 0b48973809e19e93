#include "platform/ui/Button.h"

namespace plat {

bool Button::click() {
    if (!isInteractable()) return false;
    if (onAnyPress) onAnyPress(*this);  // first: a press that closes its screen still clicks
    onClick.invoke(gameObject());
    return true;
}

}  // namespace plat

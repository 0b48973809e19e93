#include "platform/ui/Button.h"

#include <nlohmann/json.hpp>

namespace plat {

void Button::load(const nlohmann::json& j) {
    Selectable::load(j);
    if (auto it = j.find("backKey"); it != j.end()) backKey = it->get<bool>();
    if (auto it = j.find("onClick"); it != j.end()) onClick.persistent = detail::readPersistentCalls(*it, "onClick");
}

bool Button::click() {
    if (!isInteractable()) return false;
    if (onAnyPress) onAnyPress(*this);  // first: a press that closes its screen still clicks
    onClick.invoke(gameObject());
    return true;
}

}  // namespace plat

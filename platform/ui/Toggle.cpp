/*
 * Stores the switch's state and notifies only on a real change; load writes isOn_ directly, so
 * listeners are not told of the loaded state.
 */
#include "platform/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include "platform/PropReaders.h"

namespace plat {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.invoke(gameObject(), on);
}

void Toggle::load(const nlohmann::json& j) {
    Selectable::load(j);
    props::read(j, "isOn", isOn_);
    if (auto it = j.find("onValueChanged"); it != j.end())
        onValueChanged.persistent = detail::readPersistentCalls(*it, "onValueChanged");
}

}  // namespace plat

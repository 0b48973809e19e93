/*
 * Hides its object when the ad type has reached its limit, checking on enabling or on SetEnabled,
 * but not before the type counts as set.
 */
#include "Tarnwick/RewardedButton.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"

namespace Tarnwick {

void RewardedButton::load(const nlohmann::json& props) {
    if (auto it = props.find("type"); it != props.end() && it->is_number_integer()) {
        const int32_t t = it->get<int32_t>();
        // A number outside 0 to 2 is ignored and the current type kept.
        if (t >= 0 && t <= 2) type = static_cast<RewardedAdsType>(t);
    }
    if (auto it = props.find("typeSet"); it != props.end() && it->is_boolean()) typeSet = it->get<bool>();
}

void RewardedButton::onEnable() {
    if (typeSet) check();
}

// Also lets every later onEnable run the check.
void RewardedButton::SetEnabled() {
    typeSet = true;
    check();
}

void RewardedButton::check() {
    // An open limit counts this showing as one view.
    if (InitScript::Instance && InitScript::Instance->RewardedReachedLimit(type)) gameObject()->setActive(false);
}

}  // namespace Tarnwick

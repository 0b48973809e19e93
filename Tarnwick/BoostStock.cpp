/*
 * Resolves booster kinds from text and reads their stored stock, both by way of boostKey, so a
 * kind's name doubles as its settings key.
 */
#include "Tarnwick/BoostStock.h"

#include "Tarnwick/InitScript.h"
#include "platform/SettingsStore.h"

namespace Tarnwick {

std::optional<BoostType> boostFromName(const std::string& name) {
    // The loop includes None, so "8" and "None" both resolve to it.
    for (int32_t i = 0; i <= static_cast<int32_t>(BoostType::None); ++i) {
        auto t = static_cast<BoostType>(i);
        std::string key = t == BoostType::None ? "None" : boostKey(t);
        if (name == key || name == std::to_string(i)) return t;
    }
    return std::nullopt;
}

int32_t boostStock(BoostType t) {
    if (t == BoostType::None) return 0;
    return plat::SettingsStore::current().getInt(boostKey(t), 0);
}

int32_t extraLimitFor(LIMIT limitType) { return limitType == LIMIT::TIME ? 30 : 5; }

}  // namespace Tarnwick

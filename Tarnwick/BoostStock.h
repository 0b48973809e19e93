#pragma once
// The booster stock: one integer per kind in the settings store, under the
// kind's name (boostKey). Spending goes through InitScript::SpendBoost.
#include <cstdint>
#include <optional>
#include <string>

#include "Tarnwick/Enums.h"

namespace Tarnwick {

// A kind by its name or by its number as text ("Bomb", "4", "None"); none for anything else.
std::optional<BoostType> boostFromName(const std::string& name);

// The stock of a kind, 0 when nothing is stored.
int32_t boostStock(BoostType t);

// Moves or seconds an immediate booster adds: 5 on a level of moves, 30 on a level of time.
int32_t extraLimitFor(LIMIT limitType);

}  // namespace Tarnwick

#pragma once
// The level's end and pay-out in plain arithmetic.
#include <cstdint>
#include <vector>

#include "Tarnwick/Enums.h"
#include "Tarnwick/WorkFacts.h"

namespace Tarnwick {

// Money a score earns: target / star3 x score in double, whole part, kept
// within 0..target.
int32_t earnedPay(int32_t target, int32_t star3, int32_t score);

enum class LevelEnd { None, PreWin, GameOver };
// The win/lose decision of a work game after a settled turn.
LevelEnd decideLevelEnd(int32_t earned, int32_t target, int32_t limit, bool allTargetsDone);

// What a failed work game costs the player.
std::vector<JobPenalty> jobPenalties(const WorkFacts& facts);

// Items turned striped when the level closes.
int32_t closingStripeCount(LIMIT limitType, int32_t limit, bool workGame);

}  // namespace Tarnwick

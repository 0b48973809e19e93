#pragma once
// The level's end and pay-out in plain arithmetic.
#include <cstdint>
#include <string>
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

// Stars a score reaches against the three thresholds (0 to 3).
int32_t starsOf(int32_t score, int32_t star1, int32_t star2, int32_t star3);

// What the closing screens say: a lost level is told as lost, with why and
// what it cost, and every level's end states its score, stars and pay.
struct LevelEndTexts {
    std::string label;   // while the last specials fire
    std::string banner;  // the closing title
    std::string cost;    // what a lost day took from the player; empty for a win
    std::string score, stars, pay;
};
LevelEndTexts levelEndTexts(bool lost, LIMIT limitType, const std::vector<JobPenalty>& penalties, int32_t score,
                            int32_t stars, int32_t pay, int32_t target);

}  // namespace Tarnwick

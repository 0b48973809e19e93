/*
 * Stateless rules that turn plain numbers into pay, the level's outcome, penalties and the count
 * of closing stripes.
 */
#include "Tarnwick/LevelFlowRules.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick {

// With target 100, star3 400 and score 250 the pay is 62.5, cut to 62. Clamping happens before the
// cast, so a huge score cannot overflow the integer.
int32_t earnedPay(int32_t target, int32_t star3, int32_t score) {
    if (target <= 0) return 0;
    if (star3 <= 0) return score > 0 ? target : 0;  // no bar to reach
    double earned = std::trunc(static_cast<double>(target) / static_cast<double>(star3) * static_cast<double>(score));
    earned = std::clamp(earned, 0.0, static_cast<double>(target));
    return static_cast<int32_t>(earned);
}

LevelEnd decideLevelEnd(int32_t earned, int32_t target, int32_t limit, bool allTargetsDone) {
    if (earned >= target) return LevelEnd::PreWin;
    // With the limit used up, four fifths of the target still wins: for a target of 100, 80 passes
    // and 79 loses. Finished targets no longer matter at this point.
    if (limit <= 0) return static_cast<double>(earned) < 0.8 * static_cast<double>(target) ? LevelEnd::GameOver
                                                                                             : LevelEnd::PreWin;
    return allTargetsDone ? LevelEnd::PreWin : LevelEnd::None;
}

std::vector<JobPenalty> jobPenalties(const WorkFacts& f) {
    std::vector<JobPenalty> out;
    // No daily profit, no penalty. Otherwise the side-job entry comes on top of the one for the
    // line of work.
    if (!(f.profitDay > 0)) return out;
    switch (f.line) {
        case WorkLine::none: out.push_back({"emotions", -20, "", ""}); break;
        case WorkLine::sport: out.push_back({"energy", -20, "", ""}); break;
        case WorkLine::criminal:
            out.push_back({"health", -30, "Today was a bad day! (Health -30)", f.playerName});
            break;
        default: break;
    }
    if (f.sideJob && (f.eventType == SideJobEvent::showBusiness || f.eventType == SideJobEvent::politics))
        out.push_back({"points_popularity", -1, "Today was a bad day! (Popularity -1)", f.playerName});
    return out;
}

int32_t closingStripeCount(LIMIT limitType, int32_t limit, bool workGame) {
    if (limitType == LIMIT::TIME) return workGame ? 1 : 8;
    // With 20 moves left, 15 items are turned, or 2 in a work game; a negative limit gives none.
    return std::min(std::max(limit, 0), workGame ? 2 : 15);
}

}  // namespace Tarnwick

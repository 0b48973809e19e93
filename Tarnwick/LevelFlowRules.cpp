/*
 * Turns a level's score, limit and facts into its pay, its end state, its penalties and the
 * closing words, without touching the board. Results are passed on by the caller: the pay of
 * earnedPay() is what decideLevelEnd() weighs against the target, and the list of jobPenalties()
 * can be handed to levelEndTexts(). No function keeps state, so equal input gives equal output.
 */
#include "Tarnwick/LevelFlowRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Numbers.h"

namespace Tarnwick {

int32_t earnedPay(int32_t target, int32_t star3, int32_t score) {
    // Without a target there is nothing to earn; this also keeps the upper bound of the clamp
    // below from going under zero.
    if (target <= 0) return 0;
    if (star3 <= 0) return score > 0 ? target : 0;  // no bar to reach
    // The third star pays in full, also where target / star3 x star3 comes out
    // a hair under the target in double (4056 / 3300 x 3300).
    if (score >= star3) return target;
    // The product is formed in double, so a large score cannot overflow int32_t. Target 1000,
    // star3 2000 and score 500 give 0.5 x 500 = 250.
    double earned = std::trunc(static_cast<double>(target) / static_cast<double>(star3) * static_cast<double>(score));
    earned = std::clamp(earned, 0.0, static_cast<double>(target));
    return static_cast<int32_t>(earned);
}

LevelEnd decideLevelEnd(int32_t earned, int32_t target, int32_t limit, bool allTargetsDone) {
    // Tested before the limit, so a full pay wins even on the last move.
    if (earned >= target) return LevelEnd::PreWin;
    // With nothing left, 80 percent of the target still passes: for a target of 100, 79 loses and
    // 80 wins.
    if (limit <= 0) return static_cast<double>(earned) < 0.8 * static_cast<double>(target) ? LevelEnd::GameOver
                                                                                             : LevelEnd::PreWin;
    return allTargetsDone ? LevelEnd::PreWin : LevelEnd::None;
}

std::vector<JobPenalty> jobPenalties(const WorkFacts& f) {
    std::vector<JobPenalty> out;
    // A day without profit costs nothing, whatever the line of work.
    if (!(f.profitDay > 0)) return out;
    switch (f.line) {
        case WorkLine::none: out.push_back({"emotions", -20, "", ""}); break;
        case WorkLine::sport: out.push_back({"energy", -20, "", ""}); break;
        case WorkLine::criminal:
            out.push_back({"health", -30, "Today was a bad day! (Health -30)", f.playerName});
            break;
        default: break;
    }
    // Judged apart from the switch, so one day can cost twice: a criminal line with a politics
    // side job returns health and popularity entries.
    if (f.sideJob && (f.eventType == SideJobEvent::showBusiness || f.eventType == SideJobEvent::politics))
        out.push_back({"points_popularity", -1, "Today was a bad day! (Popularity -1)", f.playerName});
    return out;
}

int32_t closingStripeCount(LIMIT limitType, int32_t limit, bool workGame) {
    if (limitType == LIMIT::TIME) return workGame ? 1 : 8;
    // A negative limit counts as 0. With 20 moves left, an ordinary level gives 15 and a work game
    // 2.
    return std::min(std::max(limit, 0), workGame ? 2 : 15);
}

int32_t starsOf(int32_t score, int32_t star1, int32_t star2, int32_t star3) {
    // Checked from the top down so the highest star wins. A threshold of 0 or less is skipped, so
    // it cannot hand out a star.
    if (star3 > 0 && score >= star3) return 3;
    if (star2 > 0 && score >= star2) return 2;
    if (star1 > 0 && score >= star1) return 1;
    return 0;
}

LevelEndTexts levelEndTexts(bool lost, LIMIT limitType, const std::vector<JobPenalty>& penalties, int32_t score,
                            int32_t stars, int32_t pay, int32_t target) {
    LevelEndTexts t;
    t.label = !lost ? "Complete!" : limitType == LIMIT::TIME ? "Out of time!" : "Out of moves!";
    t.banner = lost ? "Work failed" : "Work done!";
    if (lost) {
        static const std::pair<const char*, const char*> names[] = {
            {"emotions", "Mood"}, {"energy", "Energy"}, {"health", "Health"}, {"points_popularity", "Popularity"}};
        for (const JobPenalty& p : penalties) {
            // An indicator outside the table is shown under its own id.
            std::string name = p.indicator;
            for (const auto& [id, shown] : names)
                if (p.indicator == id) name = shown;
            if (!t.cost.empty()) t.cost += ", ";
            t.cost += name + " " + plat::numberText(p.amount);
        }
    }
    t.score = "Score " + plat::numberText(score);
    t.stars = plat::numberText(stars) + (stars == 1 ? " star of 3" : " stars of 3");
    t.pay = "Earned " + plat::numberText(pay) + "$ of " + plat::numberText(target) + "$";
    return t;
}

}  // namespace Tarnwick

// A work game from the board's build to its pay-out.
#include <algorithm>
#include <set>

#include "BoardFixture.h"
#include "Tarnwick/BoardRules.h"
#include "Tarnwick/LevelFlowRules.h"
#include "Tarnwick/SpriteView.h"
#include "platform/Input.h"

using namespace Tarnwick;
using S = GameState;

TEST(PayRule, EarnedPayIsTheWholePartWithinTheTarget) {
    struct Case {
        int32_t target, star3, score, pay;
    };
    // The pay is target * score / star3 without its fraction, held between 0 and the target. 4056
    // * 3299 / 3300 is 4054.77 and pays 4054, while 72 * 950 / 1800 is exactly 38. A negative
    // score or a zero target pays nothing, and the largest int32 score must reach the cap instead
    // of overflowing.
    const Case cases[] = {
        {1000, 3000, 2999, 999}, {1000, 3000, 3000, 1000}, {1000, 3000, 4000, 1000}, {1000, 3000, 2400, 800},
        {1000, 3000, 0, 0},      {1000, 3000, -50, 0},     {0, 3000, 500, 0},        {1000, 3000, 2147483647, 1000},
        {4056, 3300, 3300, 4056}, {4056, 3300, 3299, 4054}, {72, 1800, 1800, 72},    {72, 1800, 950, 38},
    };
    for (const auto& c : cases) EXPECT_EQ(earnedPay(c.target, c.star3, c.score), c.pay) << c.score;
}

TEST(PayRule, LevelEndDecision) {
    struct Case {
        int32_t earned, limit;
        bool targetsDone;
        LevelEnd end;
    };
    // Earning the full target wins at once, even with moves left. When the limit is used up, 80
    // percent decides: 800 of 1000 passes and 799 fails, even with the targets done. Before that,
    // finished targets win at any of the listed pay levels, and otherwise play goes on. A limit
    // below zero counts as used up.
    const Case cases[] = {
        {1000, 5, false, LevelEnd::PreWin}, {800, 0, false, LevelEnd::PreWin}, {799, 0, false, LevelEnd::GameOver},
        {799, -1, true, LevelEnd::GameOver}, {500, 3, true, LevelEnd::PreWin}, {500, 3, false, LevelEnd::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decideLevelEnd(c.earned, 1000, c.limit, c.targetsDone), c.end) << c.earned << " at " << c.limit;
}

TEST(PayRule, PenaltiesOfALostWorkGame) {
    using L = WorkLine;
    using E = SideJobEvent;
    struct Case {
        WorkFacts facts;
        std::vector<JobPenalty> expected;
    };
    const JobPenalty mood{"emotions", -20, "", ""}, energy{"energy", -20, "", ""};
    const JobPenalty health{"health", -30, "Today was a bad day! (Health -30)", "Ann"};
    const JobPenalty fame{"points_popularity", -1, "Today was a bad day! (Popularity -1)", "Ann"};
    // The line of work picks the first penalty and a side job in politics or show business adds
    // the popularity loss after it. The lists are compared as vectors, so that order is part of
    // the rule.
    const std::vector<Case> cases = {
        {{100, L::none, false, E::none, "Ann"}, {mood}},
        {{100, L::sport, false, E::none, "Ann"}, {energy}},
        {{100, L::criminal, false, E::none, "Ann"}, {health}},
        {{100, L::other, false, E::none, "Ann"}, {}},
        {{0, L::none, true, E::politics, "Ann"}, {}},  // no pay a day, no penalty
        {{100, L::other, true, E::showBusiness, "Ann"}, {fame}},
        {{100, L::none, true, E::politics, "Ann"}, {mood, fame}},
        {{100, L::none, true, E::other, "Ann"}, {mood}},
    };
    for (const auto& c : cases) EXPECT_EQ(jobPenalties(c.facts), c.expected) << int(c.facts.line);
}

TEST(PayRule, ClosingStripesAndStateChanges) {
    // Moves left become stripes, but five of them give only two. A negative limit gives none, and
    // a time limit gives one stripe, not a number taken from the seconds.
    EXPECT_EQ(closingStripeCount(LIMIT::MOVES, 5, true), 2);
    EXPECT_EQ(closingStripeCount(LIMIT::MOVES, 1, true), 1);
    EXPECT_EQ(closingStripeCount(LIMIT::MOVES, -2, true), 0);
    EXPECT_EQ(closingStripeCount(LIMIT::TIME, 40, true), 1);
    struct Case {
        S from, to;
        bool ok;
    };
    // Win can be left for a new level's WaitForPopup but not for another ending, which keeps a
    // level from paying twice. GameOver may go on to Win because a lost game closes there too, and
    // PreWinAnimations refuses Playing so that a late entrance cannot restart a finished level.
    const Case cases[] = {
        {S::Playing, S::GameOver, true},           {S::RegenLevel, S::GameOver, false},
        {S::Playing, S::PreWinAnimations, true},   {S::WaitForPopup, S::PreWinAnimations, true},
        {S::Win, S::PreWinAnimations, false},      {S::Map, S::Win, false},
        {S::GameOver, S::Win, true},               {S::PreWinAnimations, S::Playing, false},
        {S::Win, S::WaitForPopup, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelManager::stateChangeAllowed(c.from, c.to), c.ok) << int(c.from) << "->" << int(c.to);
}

namespace {

// Replaces the game's hooks with recorders, so a test can check the sequence of states, the pays
// and the penalties of a run. Time for the limit comes from the clock member, which moves only
// when a test adds to it: letting the scene run does not by itself use up a time limit.
class LevelFlowTest : public BoardTest {
protected:
    std::vector<S> trace;
    std::vector<double> pays;
    std::vector<JobPenalty> penalties;
    double clock = 0;

    void SetUp() override {
        BoardTest::SetUp();
        auto& h = GameHooks::get();
        h.checkAdsEvents = [this](S s) { trace.push_back(s); };
        h.finishMiniGame = [this](double pay, bool workDone, int32_t target) {
            EXPECT_TRUE(workDone);
            EXPECT_EQ(target, lm->ScoreTargetMiniGame);
            pays.push_back(pay);
        };
        // A paid job with no line of work and no side job event leads to exactly one penalty, the
        // mood loss, which the lost game below counts on.
        h.workFacts = [] { return WorkFacts{120, WorkLine::none, false, SideJobEvent::none, "Ann"}; };
        h.applyPenalty = [this](const JobPenalty& p) { penalties.push_back(p); };
        h.sceneClock = [this] { return clock; };
        lm->installBoardFlow();
    }
    // The day cycle's side: level number, load, target, build.
    void startWork(int32_t level, int32_t target) {
        // The level number must be stored before LoadLevel reads it, and the pay target is set
        // before WaitForPopup starts the build. The helper returns void because the ASSERT macros
        // need that.
        plat::SettingsStore::current().setInt("OpenLevel", level);
        ASSERT_TRUE(lm->LoadLevel());
        lm->ScoreTargetMiniGame = target;
        lm->setGameStatus(S::WaitForPopup);
        // Playing alone is not enough: the wait also lasts until dragging is open, so tests begin
        // on a board that has come to rest.
        ASSERT_TRUE(scene.runUntil([&] { return lm->gameStatus() == S::Playing && !lm->DragBlocked(); }, 3, 0.02f));
    }
    // Runs the scene until Win and returns false if the given seconds pass first, so callers can
    // assert on the result.
    bool runToWin(double seconds = 15) {
        return scene.runUntil([&] { return lm->gameStatus() == S::Win; }, seconds, 0.02f);
    }
};

}  // namespace

TEST_F(LevelFlowTest, StateTraceFromTheMapToTheWinPaysOnce) {
    EXPECT_EQ(lm->gameStatus(), S::Map);
    startWork(1, 1000);
    // A score equal to star3 earns the whole target, so the check ends the level although moves
    // are left.
    LevelManager::Score = lm->star3;
    lm->CheckWinLose();
    ASSERT_TRUE(runToWin());
    // The starting state Map is not in the trace, since only states entered through a change are
    // reported.
    EXPECT_EQ(trace, (std::vector<S>{S::WaitForPopup, S::Playing, S::PreWinAnimations, S::Win}));
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_EQ(pays[0], 1000.0);
    EXPECT_TRUE(penalties.empty());
    EXPECT_EQ(plat::SettingsStore::current().getInt("Score1", 0), LevelManager::Score) << "best score of the level";
    // Nothing enters the end states again, and nothing pays twice.
    lm->setGameStatus(S::GameOver);
    lm->setGameStatus(S::Win);
    lm->CheckWinLose();
    settle(1);
    EXPECT_EQ(lm->gameStatus(), S::Win);
    EXPECT_EQ(pays.size(), 1u);
}

TEST_F(LevelFlowTest, EightyPercentIsGoodWorkAndOnePointLessCostsThePlayer) {
    struct Case {
        int32_t score;
        S decided;
        std::size_t penalties;
        double pay;
    };
    // With star3 at 3000, a score of 2400 earns 800, exactly 80 percent, while 2399 earns 799.67,
    // cut to 799, and loses. The lost game still pays its 799 but also brings the penalty.
    const Case cases[] = {{2400, S::PreWinAnimations, 0, 800}, {2399, S::GameOver, 1, 799}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        pays.clear();
        penalties.clear();
        startWork(1, 1000);
        // Set after startWork because loading brings the level's own star values. The limit of 0
        // forces a decision now, as a partial pay with moves left would let play continue.
        lm->star3 = 3000;
        lm->Limit = 0;
        LevelManager::Score = c.score;
        lm->CheckWinLose();
        EXPECT_EQ(lm->gameStatus(), c.decided);
        EXPECT_EQ(penalties.size(), c.penalties);
        ASSERT_TRUE(runToWin()) << "a lost work game still closes in the win state";
        ASSERT_EQ(pays.size(), 1u);
        EXPECT_EQ(pays[0], c.pay);
    }
}

TEST_F(LevelFlowTest, MovesLeftTurnIntoClosingStripes) {
    struct Case {
        int32_t level, limit;
        int striped;
        int32_t limitAfter;
    };
    // Level 51 is limited by time.
    const Case cases[] = {{1, 5, 2, 3}, {1, 1, 1, 0}, {51, 40, 1, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " limit " + std::to_string(c.limit));
        startWork(c.level, 1000);
        lm->Limit = c.limit;
        LevelManager::Score = lm->star3;
        lm->CheckWinLose();
        // Past the picks, before the first special is fired.
        settle(0.36);
        int striped = 0;
        // A picked item may still be changing, with the stripe only in nextType, so both fields
        // are checked. The || makes an item with both count once.
        for (Item* it : lm->GetItems()) striped += isStriped(it->currentType) || isStriped(it->nextType);
        EXPECT_EQ(striped, c.striped);
        if (lm->limitType == LIMIT::MOVES) {
            EXPECT_EQ(lm->Limit, c.limitAfter);
        }
        ASSERT_TRUE(runToWin());
        EXPECT_EQ(lm->Limit, c.limitAfter);
    }
}

TEST_F(LevelFlowTest, ASkippedGamePaysTheWholeTarget) {
    plat::SettingsStore::current().setInt("OpenLevel", 1);
    ASSERT_TRUE(lm->LoadLevel());
    lm->ScoreTargetMiniGame = 700;
    lm->setGameStatus(S::WaitForPopup);
    LevelManager::Score = lm->star3;
    // The change straight from WaitForPopup stands for a skip, and the entrance still under way
    // must not bring Playing back.
    lm->setGameStatus(S::PreWinAnimations);  // before the entrance has ended
    ASSERT_TRUE(runToWin());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), S::Playing), 0) << "the late entrance does not restart play";
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_EQ(pays[0], 700.0);
}

TEST_F(LevelFlowTest, TimeFallsOnePerSceneSecondAlsoOnTheSecondLevel) {
    // The second round starts with the clock at 3.5 instead of 0. It must count from its own
    // start: if the leftover half second carried over, the final half would complete a fourth
    // second.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("level in a row: " + std::to_string(round + 1));
        startWork(51, 1000000);
        int32_t start = lm->Limit;
        for (int s = 1; s <= 3; ++s) {
            clock += 1;
            settle(0.05);
            EXPECT_EQ(lm->Limit, start - s);
        }
        clock += 0.5;
        settle(0.5);
        EXPECT_EQ(lm->Limit, start - 3) << "half a second takes nothing";
    }
    lm->setGameStatus(S::BlockedGame);
    clock += 2;
    settle(0.05);
    EXPECT_NE(lm->Limit, 0);
    // The value is read after the state change has had a step, so the next second is measured
    // entirely within the blocked state.
    int32_t held = lm->Limit;
    clock += 1;
    settle(0.05);
    EXPECT_EQ(lm->Limit, held) << "only a played level loses time";
}

TEST_F(LevelFlowTest, EffectPoolLendsTwentyAndTakesThemBackAfterASecond) {
    ASSERT_EQ(lm->itemExplPool.size(), 20u);
    std::vector<plat::GameObject*> lent;
    for (int i = 0; i < 20; ++i) lent.push_back(lm->GetExplFromPool());
    EXPECT_EQ(std::count(lent.begin(), lent.end(), nullptr), 0);
    // A set drops duplicates, so a size of 20 proves that no object was lent twice.
    EXPECT_EQ(std::set<plat::GameObject*>(lent.begin(), lent.end()).size(), 20u);
    EXPECT_EQ(lm->GetExplFromPool(), nullptr) << "all in use";
    settle(1.1);
    // Nothing is handed back by the test: after about a second the effects are free again by
    // themselves, and the first one lent is the first to be reused.
    EXPECT_EQ(lm->GetExplFromPool(), lent[0]);
}

TEST_F(LevelFlowTest, DebugKeysActOnlyWhilePlaying) {
    startWork(1, 1000000);
    lm->setGameStatus(S::BlockedGame);
    auto& in = plat::Input::get();
    int32_t limit = lm->Limit;
    // The key is pressed in the blocked state first, so an unchanged limit there can be told apart
    // from the effect during play.
    in.keysDown.insert("L");
    scene.step(0.02f);
    EXPECT_EQ(lm->Limit, limit) << "not while the level waits";
    lm->setGameStatus(S::Playing);
    in.keysDown.insert("L");
    scene.step(0.02f);
    // The input object is shared beyond this test, so the key is released before the checks.
    in.keysDown.clear();
#ifdef NDEBUG
    EXPECT_EQ(lm->Limit, limit) << "a release build has no debug keys";
#else
    // In a debug build the key cuts the limit to a single move.
    EXPECT_EQ(lm->Limit, 1);
#endif
}

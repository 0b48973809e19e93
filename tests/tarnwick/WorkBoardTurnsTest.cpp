// One turn at a time: a drag that ends between items leaves nothing behind to
// swap later, and a cascade never runs over another one nor past the level's
// pay-out into the next work day.
#include "Tarnwick/CascadeRules.h"
#include "WorkBoardWorld.h"

using namespace Tarnwick;

class WorkBoardTurns : public WorkBoardWorld {
protected:
    // Steps frame by frame until `done`, failing on any frame where a cascade
    // runs with the board open to the pointer.
    bool runGuarded(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            if (done()) return true;
            harness.stepFrames(1);
            EXPECT_FALSE(lm->cascadeRunning() && !lm->DragBlocked()) << "the board was open to input under a running cascade";
        }
        return done();
    }
    int32_t thrivingCells() const {
        int32_t n = 0;
        for (const auto& s : lm->squaresArray)
            if (s && s->type == SquareTypes::THRIVING) ++n;
        return n;
    }
};

TEST_F(WorkBoardTurns, APressReleasedBetweenItemsLeavesNoDragToSwapLater) {
    startDay(1);
    ASSERT_TRUE(boardReady());
    const int32_t moves = lm->Limit;
    // A press just inside an item's right edge, let go in the gap before its neighbour:
    // too short a way to count as a drag, and the pointer is over no item when it lifts.
    Item* pressed = lm->GetSquare(3, 3)->itemPtr();
    ASSERT_TRUE(pressed);
    const plat::Vec3 at = pressed->transform().position();
    const float half = 0.5f * pressed->transform().lossyScale().x;          // the hit area's half width
    const float gap = 0.5f * lm->squareWidth * lm->GameField->transform.lossyScale().x;  // half the pitch
    ASSERT_LT(half, gap) << "the items have gaps between them";
    const plat::Vec3 press = at + plat::Vec3{half - 0.05f, 0, 0}, release = at + plat::Vec3{half + 0.04f, 0, 0};
    ASSERT_LT(release.x - at.x, gap);
    drag(screenOf(press), screenOf(release), 2);
    ASSERT_TRUE(lm->itemAtPoint(release) == nullptr) << "let go in the gap";
    EXPECT_FALSE(pressed->dragThis) << "a release ends every drag";
    EXPECT_EQ(lm->moveID, 0);

    // A real move, and while its cascade runs the pointer is held down off the board.
    Move m = hintedMove();
    ASSERT_TRUE(m.mover && m.other);
    drag(screenOf(m.mover), screenOf(m.other));
    ASSERT_TRUE(runGuarded([&] { return lm->cascadeRunning(); }, 2));
    auto& in = plat::Input::get();
    in.pointerPosition = screenOf(at + plat::Vec3{20, 1, 0});
    in.pointerDown = in.pointerHeld = true;
    harness.stepFrames(1);
    for (int i = 0; i < 20 && lm->cascadeRunning(); ++i) {
        in.pointerHeld = true;
        harness.stepFrames(1);
        EXPECT_FALSE(lm->cascadeRunning() && !lm->DragBlocked()) << "the board was open to input under a running cascade";
    }
    in.pointerHeld = false;
    in.pointerUp = true;
    harness.stepFrames(1);

    ASSERT_TRUE(runGuarded([&] { return lm->gameStatus() == GameState::Playing && !lm->DragBlocked() &&
                                        !lm->cascadeRunning() && !lm->anyItemFalling(); },
                           10));
    EXPECT_EQ(lm->moveID, 1) << "one swap, the one the player made";
    EXPECT_EQ(lm->Limit, moves - 1) << "one move charged";
    for (Item* it : lm->GetItems()) EXPECT_FALSE(it->dragThis);
}

TEST_F(WorkBoardTurns, ATimeLevelEndedMidCascadeLeavesTheNextDayUntouched) {
    std::vector<double> pays;
    GameHooks::get().finishMiniGame = [&](double pay, bool, int32_t) { pays.push_back(pay); };
    // The scene's one-second clock, moved on by hand.
    double clock = 0;
    GameHooks::get().sceneClock = [&] { return clock; };
    startDay(51);
    ASSERT_EQ(lm->limitType, LIMIT::TIME);
    ASSERT_TRUE(boardReady());
    // The last second ticks while the player's move is being cleared.
    Move m = hintedMove();
    ASSERT_TRUE(m.mover && m.other);
    lm->Limit = 1;
    drag(screenOf(m.mover), screenOf(m.other));
    ASSERT_TRUE(runUntil([&] { return lm->cascadeRunning() && !lm->anyItemFalling(); }, 2));
    clock += 1;
    harness.stepFrames(1);
    ASSERT_NE(lm->gameStatus(), GameState::Playing) << "time ran out";
    ASSERT_TRUE(lm->cascadeRunning()) << "mid-cascade, as the case needs";
    // The closing sequence runs its own turns; each one waits for the one before.
    ASSERT_TRUE(runGuarded([&] { return lm->gameStatus() == GameState::Win; }, 30));
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_FALSE(lm->cascadeRunning()) << "nothing of the level runs on after its pay-out";
    EXPECT_FALSE(lm->timeCountdownRunning());
    // The day cycle hides the board once the level has paid.
    level->setActive(false);
    cam->setEnabled(false);
    harness.stepSeconds(0.5);

    startDay(10);
    ASSERT_EQ(thrivingCells(), 2) << "level 10 is laid out with two thriving cells";
    for (int frame = 0; lm->gameStatus() != GameState::Playing || frame < 120; ++frame) {
        ASSERT_LT(frame, 600) << "the new level never started";
        harness.stepFrames(1);
        ASSERT_EQ(LevelManager::Score, 0) << "nothing scores before the first move (frame " << frame << ")";
        ASSERT_EQ(thrivingCells(), 2) << "nothing spreads before the first move (frame " << frame << ")";
        ASSERT_FALSE(lm->cascadeRunning()) << "no cascade before the first move (frame " << frame << ")";
        if (lm->gameStatus() == GameState::Playing) {
            ASSERT_FALSE(hasReadyLine(lm->snapshot())) << "frame " << frame;
        }
    }
}

// The cascade on a real board: waves, falls, slides, refills, the end of a
// turn and the colour-bomb sweep, with zero-length clips.
#include <algorithm>

#include "BoardFixture.h"
#include "Tarnwick/CascadeRules.h"

using namespace Tarnwick;
using I = ItemsTypes;

namespace {

// Runs the installed cascade on a board built from level text. A test lays colours on it, then
// either swaps an item or blocks dragging and calls FindMatches itself, and advances the clock;
// DragBlocked turning false is the sign that the turn has ended. In the level texts 00 is a hole,
// 14 a solid cell and 17 a thriving one.
class CascadeTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        lm->installBoardFlow();
        lm->ScoreTargetMiniGame = 1000;  // far below the third star: no level end gets in the way
    }
    // Lays colours row by row; '.' leaves the cell empty.
    void fill(const std::vector<std::string>& rows) {
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[static_cast<std::size_t>(r)].size()); ++c) {
                // One character stands for one cell, so '3' becomes colour 3 and no colour above 9
                // can be written.
                char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (ch != '.') put(c, r, ch - '0');
            }
    }
    int count(SquareTypes t) {
        int n = 0;
        // Adds 0 or 1 per entry; a null square is passed over before its type is read.
        for (auto& s : lm->squaresArray) n += s && s->type == t;
        return n;
    }
    // The entrance of a built board starts play; a tiny test board without
    // moves would then regenerate under the test's feet.
    void hold() { lm->setGameStatus(GameState::BlockedGame); }
    // Squares that refuse items are left out, so a board with such cells can still count as full.
    bool full() {
        for (auto& s : lm->squaresArray)
            if (s && s->CanGoInto() && !s->itemPtr()) return false;
        return true;
    }
};

}  // namespace

TEST_F(CascadeTest, SwapsClearTheirLinesAndLeaveTheRightSpecial) {
    struct Case {
        const char* name;
        const char* level;
        std::vector<std::string> colours;
        int moverCol, moverRow;
        plat::Vec3 delta;  // press point minus pointer
        int specialCol, specialRow;  // -1: no special anywhere
        I special;
    };
    const char* wide = "MODE 0\nSIZE 4/3\nLIMIT 0/10\nCOLOR LIMIT 6\nSTARS 1/2/1000000\n10 10 10 10\n10 10 10 10\n10 10 10 10\n";
    const char* tall = "MODE 0\nSIZE 3/4\nLIMIT 0/10\nCOLOR LIMIT 6\nSTARS 1/2/1000000\n10 10 10\n10 10 10\n10 10 10\n10 10 10\n";
    const std::vector<Case> cases = {
        {"three in a row", wide, {"0012", "2304", "5132"}, 2, 1, {0, -1, 0}, -1, -1, I::NONE},
        {"four by a vertical swap", wide, {"0010", "2304", "5132"}, 2, 1, {0, -1, 0}, 2, 0, I::VERTICAL_STRIPPED},
        // The whole column goes, so the new special falls to the bottom.
        {"four by a sideways swap", tall, {"203", "104", "052", "301"}, 0, 2, {-1, 0, 0}, 1, 3,
         I::HORIZONTAL_STRIPPED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one manager and Score is static, so both counters are put back before
        // the next swap is judged.
        LevelManager::Score = 0;
        lm->Limit = 10;
        build(c.level);
        fill(c.colours);
        lm->setGameStatus(GameState::Playing);
        // The delta points away from the pointer, so {0, -1, 0} moves the item up: the 0 at (2,1)
        // goes to (2,0) and turns the top row 0010 into 0000. Likewise {-1, 0, 0} moves the 0 at
        // (0,2) right to (1,2), which completes column 1 with four.
        sq(c.moverCol, c.moverRow)->itemPtr()->SwitchDirection(c.delta);
        // A short wait, long enough for the turn to start. If dragging were not blocked yet, the
        // runUntil below would return at once and the board would be judged before anything was
        // cleared.
        settle(0.1);
        EXPECT_TRUE(lm->DragBlocked()) << "the board is busy while it resolves";
        // Judged as the turn ends, before a small board may run out of moves.
        ASSERT_TRUE(scene.runUntil([&] { return !lm->DragBlocked(); }, 4.0, 0.02f));
        EXPECT_EQ(lm->Limit, 9);
        // A lower bound, since the line of three alone is worth 30 and refills may happen to form
        // further lines.
        EXPECT_GE(LevelManager::Score, 30);
        EXPECT_TRUE(full());
        EXPECT_FALSE(hasReadyLine(lm->snapshot()));
        int specials = 0;
        for (Item* it : lm->GetItems()) specials += !it->isPlain();
        if (c.specialCol < 0) {
            EXPECT_EQ(specials, 0);
        } else {
            EXPECT_EQ(specials, 1);
            Item* s = sq(c.specialCol, c.specialRow)->itemPtr();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->currentType, c.special);
            EXPECT_EQ(s->COLOR, 0) << "the special keeps the line's colour";
        }
    }
}

// The column has a hole at row 2. The item at row 1 passes it and lands at row 4, and the one from
// row 0 stops above it at row 3. The scene is not advanced between the call and the checks, so the
// new squares must be set by LogicalFall itself.
TEST_F(CascadeTest, ItemsFallToTheBottomInOrderWithoutTheClock) {
    build("MODE 0\nSIZE 1/5\nLIMIT 0/10\nSTARS 1/2/1000000\n10\n10\n00\n10\n10\n");
    Item* top = put(0, 0, 1);
    Item* second = put(0, 1, 2);
    lm->LogicalFall();
    EXPECT_EQ(top->square.get(), sq(0, 3)) << "through the hole, stacked on the one below";
    EXPECT_EQ(second->square.get(), sq(0, 4));
    EXPECT_EQ(sq(0, 0)->itemPtr(), nullptr);
}

TEST_F(CascadeTest, SlidesTryLowerRightBeforeLowerLeft) {
    struct Case {
        bool rightTaken;
        int col;
    };
    for (const Case c : {Case{false, 2}, Case{true, 0}}) {
        build("MODE 0\nSIZE 3/2\nLIMIT 0/10\nSTARS 1/2/1000000\n10 10 10\n10 14 10\n");
        Item* it = put(1, 0, 3);
        if (c.rightTaken) put(2, 1, 4);
        EXPECT_TRUE(it->GetNearEmptySquares());
        // A move changes three links, and each is checked: the item's square, the new square's
        // item and the old square, which must be empty.
        EXPECT_EQ(it->square.get(), sq(c.col, 1)) << "right taken: " << c.rightTaken;
        EXPECT_EQ(sq(c.col, 1)->itemPtr(), it);
        EXPECT_EQ(sq(1, 0)->itemPtr(), nullptr);
    }
    // The board of the second case is still in place, so (2,1) is already taken and only the left
    // side needs filling.
    put(1, 0, 5);
    put(0, 1, 5);
    EXPECT_FALSE(sq(1, 0)->itemPtr()->GetNearEmptySquares()) << "both cells below-beside are taken";
}

TEST_F(CascadeTest, TurnFillsTheCellsUnderASolidOnlyBySlides) {
    build("MODE 0\nSIZE 3/3\nLIMIT 0/10\nCOLOR LIMIT 6\nSTARS 1/2/1000000\n10 14 10\n10 10 10\n10 10 10\n");
    lm->GenerateNewItems(true);
    EXPECT_EQ(sq(1, 1)->itemPtr(), nullptr) << "no refill below the solid";
    EXPECT_EQ(sq(1, 2)->itemPtr(), nullptr);
    EXPECT_NE(sq(0, 2)->itemPtr(), nullptr);
    lm->setGameStatus(GameState::Playing);
    // No swap starts this turn, so the test blocks dragging itself; otherwise the check that the
    // turn has released it would prove nothing.
    lm->setDragBlocked(true);
    lm->FindMatches();
    settle(6);
    EXPECT_FALSE(lm->DragBlocked());
    EXPECT_TRUE(full()) << "the slides and refills of the turn filled the column under the solid";
}

TEST_F(CascadeTest, ThrivingSpreadsOneCellPerTurnUnlessOneWasBroken) {
    build("MODE 0\nSIZE 3/2\nLIMIT 0/10\nCOLOR LIMIT 6\nSTARS 1/2/1000000\n17 10 10\n10 10 10\n");
    fill({".01", "234"});
    hold();
    // Plays one turn without a swap. An ASSERT inside the lambda leaves only the lambda, so the
    // checks after the call still run.
    auto turn = [&](bool broken) {
        lm->setDragBlocked(true);
        lm->FindMatches();
        settle(0.05);
        // Raised while the turn is under way, as a layer broken by the cascade would do. The end
        // of the turn holds back the spread and puts the flag back to false, so the next turn can
        // spread again.
        lm->thrivingBlockDestroyed = broken;
        ASSERT_TRUE(scene.runUntil([&] { return !lm->DragBlocked(); }, 3.0, 0.02f));
    };
    turn(false);
    EXPECT_EQ(count(SquareTypes::THRIVING), 2);
    EXPECT_EQ(sq(0, 1)->type, SquareTypes::THRIVING) << "the cell below goes first";
    EXPECT_EQ(sq(0, 1)->itemPtr(), nullptr);
    turn(true);
    EXPECT_EQ(count(SquareTypes::THRIVING), 2) << "a broken thriving layer holds the spread for the turn";
    EXPECT_FALSE(lm->thrivingBlockDestroyed);
    turn(false);
    EXPECT_EQ(count(SquareTypes::THRIVING), 3);
}

TEST_F(CascadeTest, ColourBombSweepTimesAndTheSideThatStartsTheCascade) {
    struct Case {
        int col;
        double seconds;
    };
    // The times fit 0.3 seconds per column, with one extra step on the right side. From column 0
    // the eight columns to the right give 9 * 0.3 = 2.7, and from column 8 the eight to the left
    // give 2.4. Column 4 has four on both sides, so the right one ends last, at 1.5.
    const Case cases[] = {{0, 2.7}, {4, 1.5}, {6, 1.8}, {8, 2.4}};
    for (const auto& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.col));
        build("MODE 0\nSIZE 9/2\nLIMIT 0/10\nCOLOR LIMIT 6\nSTARS 1/2/1000000\n10 10 10 10 10 10 10 10 10\n"
              "10 10 10 10 10 10 10 10 10\n");
        fill({"012345012", "234501234"});
        hold();
        std::vector<double> calls;
        // The recorder takes the place of the hook's former target, so the time of the call is
        // noted and the emptied board can be checked without a refill.
        lm->onFindMatches = [&] { calls.push_back(plat::Time::time); };
        // Held as a reference that can be tested, not as a bare pointer, because the item may be
        // gone when it is looked at.
        auto far = sq(c.col == 0 ? 8 : 0, 0)->itemPtr()->ref<Item>();
        double t0 = plat::Time::time;
        lm->DestroyDoubleBomb(c.col);
        EXPECT_TRUE(sq(c.col, 0)->itemPtr() == nullptr) << "the first column goes at once";
        settle(0.25);
        EXPECT_TRUE(far && !far->destroying) << "the far end is still waiting";
        // Together with the wait above, this ends 0.45 seconds after the expected call, so a
        // second call from the shorter side would have been recorded too.
        settle(c.seconds + 0.2);
        ASSERT_EQ(calls.size(), 1u) << "only the longer side starts the cascade";
        EXPECT_NEAR(calls[0] - t0, c.seconds, 0.03);
        EXPECT_TRUE(lm->GetItems().empty());
        settle(1);
    }
}

TEST_F(CascadeTest, ADestroyClipThatNeverReportsEndsAfterABoundedWait) {
    build("MODE 0\nSIZE 3/1\nLIMIT 0/10\nCOLOR LIMIT 6\nSTARS 1/2/1000000\n10 10 10\n");
    fill({"000"});
    for (Item* it : lm->GetItems()) it->anim()->setEnabled(false);  // its events never fire
    hold();
    lm->setDragBlocked(true);
    lm->FindMatches();
    settle(1.0);
    EXPECT_TRUE(lm->DragBlocked()) << "still waiting for the clips";
    // The wait is derived from the item's own timeout, so it follows that constant if it changes;
    // the extra two seconds leave room for the refill and the end of the turn.
    EXPECT_TRUE(scene.runUntil([&] { return !lm->DragBlocked(); }, Item::destroyReportTimeout + 2.0, 0.02f))
        << "the board is playable again";
    EXPECT_TRUE(plat::Log::contains("got no end of its destroy animation"));
    // Three items at 10 each: ending by timeout still scores every item, and none of them twice.
    EXPECT_EQ(LevelManager::Score, 30);
    EXPECT_TRUE(full());
}

// The move search on minimal boards, the hint cadence and the regeneration.
#include <algorithm>

#include "BoardFixture.h"
#include "SnapshotBoard.h"
#include "Tarnwick/AI.h"
#include "Tarnwick/CascadeRules.h"
#include "Tarnwick/MoveSearch.h"

using namespace Tarnwick;

// Each case is a board given as text rows, top row first, with the single move findMove should
// report on it. In the first, the 0 at column 2, row 1 steps up (dRow -1) onto the 1 above it and
// completes 0 0 0 in the top row.
TEST(MoveSearch, EachPatternOnItsSmallestBoard) {
    struct Case {
        std::vector<std::string> rows;
        int pattern;
        int moverCol, moverRow, dCol, dRow;
    };
    // '1' fills; the 0s are the line and its mover.
    const std::vector<Case> cases = {
        {{"0 0 1", "1 2 0"}, 1, 2, 1, 0, -1},
        {{"1 2 0", "0 0 1"}, 2, 2, 0, 0, 1},
        {{"1 0 0", "0 2 1"}, 3, 0, 1, 0, -1},
        {{"0 2 1", "1 0 0"}, 4, 0, 0, 0, 1},
        {{"0 1", "0 2", "1 0"}, 5, 1, 2, -1, 0},
        {{"1 0", "0 2", "0 1"}, 6, 1, 0, -1, 0},
        {{"1 0", "2 0", "0 1"}, 7, 0, 2, 1, 0},
        {{"0 1", "2 0", "1 0"}, 8, 0, 0, 1, 0},
        {{"0 1 0 0"}, 9, 0, 0, 1, 0},
        {{"0 0 1 0"}, 10, 3, 0, -1, 0},
        {{"0", "1", "0", "0"}, 11, 0, 0, 0, 1},
        {{"0", "0", "1", "0"}, 12, 0, 3, 0, -1},
        {{"1 0 1", "0 2 1", "1 0 1"}, 13, 0, 1, 1, 0},
        {{"1 0 1", "2 3 2", "1 0 1"}, -1, 0, 0, 0, 0},  // no line can be made
    };
    for (const auto& c : cases) {
        auto b = board(c.rows);
        auto m = findMove(b, 6);
        // A pattern of -1 marks the board where findMove must come back empty, so the field checks
        // below are skipped for it.
        if (c.pattern < 0) {
            EXPECT_FALSE(m) << "pattern " << c.pattern;
            continue;
        }
        // Has to be an ASSERT: the lines below read through m, which would be invalid without a
        // move.
        ASSERT_TRUE(m) << "pattern " << c.pattern;
        EXPECT_EQ(m->pattern, c.pattern);
        EXPECT_EQ(m->color, 0) << "pattern " << c.pattern;
        EXPECT_EQ(m->mover, b.index(c.moverCol, c.moverRow)) << "pattern " << c.pattern;
        EXPECT_EQ(m->dCol, c.dCol) << "pattern " << c.pattern;
        EXPECT_EQ(m->dRow, c.dRow) << "pattern " << c.pattern;
        EXPECT_EQ(m->items.size(), 3u);
    }
}

// A w after the digit puts that cell under wire. Wire pins the item in it, so such an item can
// neither step out nor be replaced by a swap, yet it still counts as part of a line.
TEST(MoveSearch, WireCellsHoldTheMoverButNotTheLine) {
    EXPECT_FALSE(findMove(board({"0 0 1", "1 2 0w"}), 6)) << "the mover stands on wire";
    EXPECT_TRUE(findMove(board({"0w 0w 1", "1 2 0"}), 6)) << "the line may stand on wire";
    EXPECT_FALSE(findMove(board({"0 0 1w", "1 2 0"}), 6)) << "nothing is swapped into a wire cell";
    EXPECT_FALSE(findMove(board({"1 0 1", "0w 2 3", "1 0 1"}), 6)) << "middle mover on wire";
}

// The centre cell of a plus of zeros can be filled from four sides, so more than one mover is
// valid. The test therefore checks pattern and target here, not which side piece was chosen.
TEST(MoveSearch, MiddlePatternWithMoreThanThreeAlikeAround) {
    // The target has its colour on all four sides (and is the only move):
    // stepping either side piece in completes the column.
    auto four = board({"2 0 2", "0 1 0", "2 0 2"});
    auto m = findMove(four, 6);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->pattern, 13);
    EXPECT_EQ(m->target, four.index(1, 1));
    // With the side pieces on wire, a vertical one steps in instead.
    auto wired = findMove(board({"2 0 2", "0w 1 0w", "2 0 2"}), 6);
    ASSERT_TRUE(wired);
    // Either vertical zero completes the middle row, since the two wired zeros may still serve as
    // its ends. Indices from the first board fit here because both boards are 3 by 3.
    EXPECT_TRUE(wired->mover == four.index(1, 2) || wired->mover == four.index(1, 0));
}

namespace {

// Adds the running board flow to the plain fixture, so that setting the status to Playing starts
// the move search and its timers.
class MoveFlowTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        lm->installBoardFlow();
        lm->ScoreTargetMiniGame = 1000;
        scene.step(0.02f);
    }
    // Each character is one colour digit with no spaces between, so "120" puts colours 1, 2 and 0
    // in columns 0 to 2. The cells must exist already, so build comes first.
    void put_rows(const std::vector<std::string>& rows) {
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[static_cast<std::size_t>(r)].size()); ++c)
                put(c, r, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] - '0');
    }
};

}  // namespace

// Times add up from the start of play: nothing at 1.9 s, one hint by 2.2 s, two by 4.3 s and four
// by 8.5 s, which fits hints near 2, 4, 6 and 8 seconds.
TEST_F(MoveFlowTest, HintPlaysOneSecondAfterTheFindAndEveryTwoSecondsAfter) {
    build("MODE 0\nSIZE 3/3\nLIMIT 0/10\nCOLOR LIMIT 6\nSTARS 1/2/1000000\n10 10 10\n10 10 10\n10 10 10\n");
    put_rows({"001", "120", "345"});
    lm->setGameStatus(GameState::Playing);  // starts the search
    AI* ai = AI::THIS;
    ASSERT_NE(ai, nullptr);
    settle(1.9);
    EXPECT_EQ(ai->tipsShown, 0) << "1 s to search, 1 s before the hint";
    settle(0.3);
    EXPECT_EQ(ai->tipsShown, 1);
    ASSERT_TRUE(ai->tipItem);
    // The hinted item is the 0 at the end of the middle row: one step up completes 0 0 0 in the
    // top row.
    EXPECT_EQ(ai->tipItem.get(), sq(2, 1)->itemPtr());
    settle(2.1);
    EXPECT_EQ(ai->tipsShown, 2) << "again about two seconds later";
    settle(4.2);
    EXPECT_EQ(ai->tipsShown, 4);
    EXPECT_EQ(lm->gameStatus(), GameState::Playing) << "a board with a move is not regenerated";
}

TEST_F(MoveFlowTest, NoMoveLeftRegeneratesPlainItemsAndKeepsSpecials) {
    build("MODE 0\nSIZE 4/4\nLIMIT 0/10\nCOLOR LIMIT 6\nSTARS 1/2/1000000\n10 10 10 10\n10 10 10 10\n10 10 10 10\n"
          "10 10 10 10\n");
    put_rows({"0123", "4501", "2345", "0123"});
    Item* special = sq(1, 1)->itemPtr();
    special->currentType = ItemsTypes::PACKAGE;
    // Refs turn empty when their object is destroyed, which a raw pointer cannot show. They let
    // the test tell later which of the two items survived.
    auto keep = special->ref<Item>();
    auto plain = sq(0, 0)->itemPtr()->ref<Item>();
    plat::GameObject* note = scene.createObject("NoMoreMatches", scene.createObject("CanvasMiniGame"));
    note->setActive(false);
    lm->setGameStatus(GameState::Playing);
    // Just over the one second the search takes, so the status is read while the board is still
    // regenerating.
    settle(1.2);
    EXPECT_EQ(lm->gameStatus(), GameState::RegenLevel);
    EXPECT_TRUE(note->activeSelf()) << "the board says it has no moves";
    ASSERT_TRUE(scene.runUntil([&] { return lm->gameStatus() == GameState::Playing; }, 3.0, 0.02f));
    EXPECT_FALSE(note->activeSelf());
    settle(1.0);  // the faded items go
    EXPECT_FALSE(plain) << "plain items fade out";
    ASSERT_TRUE(keep) << "specials stay";
    EXPECT_EQ(sq(1, 1)->itemPtr(), keep.get());
    // The 5 comes from column 1 of row "4501": the special keeps its colour as well as its cell.
    EXPECT_EQ(keep->COLOR, 5);
    EXPECT_EQ(lm->GetItems().size(), 16u);
    EXPECT_FALSE(hasReadyLine(lm->snapshot()));
    EXPECT_FALSE(lm->DragBlocked());
}

// Runs many seeds because a ready line left by chance would show up on only some boards.
TEST_F(MoveFlowTest, NoReadyLineAfterRegenerationOverManySeeds) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        plat::Random::global().seed(seed);
        // Cycles through 3 to 6 colours: seed 4 gives 3 and seed 7 gives 6. Fewer colours make
        // accidental lines more likely.
        int32_t colours = 3 + static_cast<int32_t>(seed % 4);
        build("MODE 0\nSIZE 9/9\nLIMIT 0/10\nCOLOR LIMIT " + std::to_string(colours) + "\nSTARS 1/2/1000000\n" +
              [] {
                  std::string rows;
                  for (int r = 0; r < 9; ++r) rows += "10 10 10 10 10 10 10 10 10\n";
                  return rows;
              }());
        // build leaves the cells empty, so this call has to fill the whole board itself: 9 by 9
        // gives the 81 items expected below.
        lm->ReGenLevel();
        settle(0.2);
        EXPECT_EQ(lm->GetItems().size(), 81u);
        EXPECT_FALSE(hasReadyLine(lm->snapshot()));
        EXPECT_FALSE(lm->DragBlocked());
    }
}

// Three of the four items are each ruled out for a different reason: already special, about to
// become special, and being destroyed. Only the last one stays eligible, whether one item or three
// are asked for.
TEST_F(MoveFlowTest, RandomPicksSkipSpecialsMarkedAndDestroyedItems) {
    build("MODE 0\nSIZE 4/1\nLIMIT 0/10\nCOLOR LIMIT 6\nSTARS 1/2/1000000\n10 10 10 10\n");
    put_rows({"0123"});
    sq(0, 0)->itemPtr()->currentType = ItemsTypes::VERTICAL_STRIPPED;
    sq(1, 0)->itemPtr()->nextType = ItemsTypes::PACKAGE;
    sq(2, 0)->itemPtr()->DestroyItem(false);
    Item* only = sq(3, 0)->itemPtr();
    for (int32_t ask : {1, 3}) {
        auto picks = lm->GetRandomItems(ask);
        ASSERT_EQ(picks.size(), 1u) << "never more than are eligible";
        EXPECT_EQ(picks[0], only);
    }
    // Counts by currentType: the item that merely has a nextType is not among the extras yet.
    auto extra = lm->GetAllExtaItems();
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_EQ(extra[0], sq(0, 0)->itemPtr());
}

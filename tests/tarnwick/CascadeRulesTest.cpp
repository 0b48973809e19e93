// Matching decisions on still boards: no scene, no clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "SnapshotBoard.h"
#include "Tarnwick/CascadeRules.h"
#include "Tarnwick/CombineManager.h"
#include "platform/Random.h"

using namespace Tarnwick;
using I = ItemsTypes;

namespace {

int32_t cell(const BoardSnapshot& b, int32_t c, int32_t r) { return b.index(c, r); }

// Works on a copy, so the caller's run keeps its order; comparing sorted copies leaves the order
// of cells within a run free.
std::vector<int32_t> sorted(std::vector<int32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

// The table fixes the precedence of the extents. Five in one direction gives a bomb even where
// runs cross (5x3), three or more both ways gives a package (also 4x3), and a straight four gives
// a stripe. A straight three and a 2x2 give nothing.
TEST(CombineRule, SpecialByExtent) {
    struct Case {
        int32_t h, v;
        I expected;
    };
    // The stripe follows the swap and not the line: after a sideways swap, 4x1 and 1x4 both come
    // out horizontal.
    const Case cases[] = {
        {3, 1, I::NONE},    {1, 3, I::NONE},    {4, 1, I::HORIZONTAL_STRIPPED}, {1, 4, I::HORIZONTAL_STRIPPED},
        {5, 1, I::BOMB},    {1, 5, I::BOMB},    {5, 3, I::BOMB},                {3, 3, I::PACKAGE},
        {4, 3, I::PACKAGE}, {2, 2, I::NONE},
    };
    SwapMemory sideways;  // a swap along the row
    sideways.dragged = 0;
    sideways.moveDirection = {1.2f, 0, 0};
    for (const auto& c : cases)
        EXPECT_EQ(CombineManager::SetNextItemType(c.h, c.v, sideways), c.expected) << c.h << "x" << c.v;

    SwapMemory upwards;
    upwards.dragged = 0;
    upwards.moveDirection = {0, -1.2f, 0};
    // The same 4x1 extent gave a horizontal stripe above; only the direction of the swap differs.
    EXPECT_EQ(CombineManager::SetNextItemType(4, 1, upwards), I::VERTICAL_STRIPPED);
    // Without a swap (a later wave) the orientation is drawn: both turn up.
    plat::Random::global().seed(3);
    bool sawH = false, sawV = false;
    // The seed is fixed, so these forty draws repeat from run to run and the check below cannot
    // pass or fail by chance.
    for (int i = 0; i < 40; ++i) {
        I t = CombineManager::SetNextItemType(1, 4, SwapMemory{});
        sawH = sawH || t == I::HORIZONTAL_STRIPPED;
        sawV = sawV || t == I::VERTICAL_STRIPPED;
    }
    EXPECT_TRUE(sawH && sawV);
}

TEST(CombineRule, DestroySetsOfStraightAndCrossingRuns) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::size_t sets;
        I special;             // of the first set
        std::size_t entries;   // of the first set, the crossing cell counted twice
    };
    // A cell where two runs cross is entered once for each run: the L has five cells but 3 + 3 = 6
    // entries, and the row of five over a column has seven cells but 5 + 3 = 8. A bomb or an
    // ingredient splits its line and leaves only two equal items side by side, so those cases give
    // no set.
    const std::vector<Case> cases = {
        {"row of three", {"0 0 0 1", "1 2 3 2"}, 1, I::NONE, 3},
        {"column of three", {"0 1", "0 2", "0 1", "3 2"}, 1, I::NONE, 3},
        {"L", {"0 1 2", "0 2 1", "0 0 0"}, 1, I::PACKAGE, 6},
        {"T", {"0 0 0", "1 0 1", "2 0 2"}, 1, I::PACKAGE, 6},
        {"plus", {"1 0 1", "0 0 0", "2 0 2"}, 1, I::PACKAGE, 6},
        {"row of five over a column", {"0 0 0 0 0", "1 2 0 2 1", "2 1 0 1 2"}, 1, I::BOMB, 8},
        {"two apart", {"0 0 0 1", "1 2 3 4", "2 2 2 1"}, 2, I::NONE, 3},
        {"a bomb breaks the row", {"0 B 0 0", "1 2 3 2"}, 0, I::NONE, 0},
        {"an ingredient breaks the column", {"0 1", "I 2", "0 1", "0 2"}, 0, I::NONE, 0},
    };
    for (const auto& c : cases) {
        plat::Random::global().seed(1);
        CombineManager m;
        auto sets = m.GetCombine(board(c.rows), SwapMemory{});
        ASSERT_EQ(sets.size(), c.sets) << c.name;
        // The size was checked just above, so an empty result here is an expected one, and sets[0]
        // must not be read.
        if (sets.empty()) continue;
        EXPECT_EQ(sets[0].nextType, c.special) << c.name;
        EXPECT_EQ(sets[0].items.size(), c.entries) << c.name;
        if (c.special == I::NONE) {
            EXPECT_EQ(sets[0].specialCell, -1) << c.name;
        }
    }
}

// The snapshot shows the board after the swap, so dragged and switched name the cells where the
// two items ended up, and draggedColor matches the board at the dragged cell. The special lands on
// the one of them that lies in the set.
TEST(CombineRule, TheSpecialGoesToTheSwappedItemInTheSet) {
    // A row of four on top; the dragged item came into (1,0) from below.
    auto b = board({"0 0 0 0 1", "1 2 3 2 3"});
    struct Case {
        const char* name;
        int32_t dragged, draggedColor, switched;
        int32_t expected;  // -1: any member
    };
    const Case cases[] = {
        {"dragged item in the set", cell(b, 1, 0), 0, cell(b, 1, 1), cell(b, 1, 0)},
        {"dragged item elsewhere, the other one in the set", cell(b, 1, 1), 2, cell(b, 2, 0), cell(b, 2, 0)},
        {"neither in the set", cell(b, 4, 0), 1, cell(b, 4, 1), -1},
    };
    for (const auto& c : cases) {
        SwapMemory mem;
        mem.dragged = c.dragged;
        mem.draggedColor = c.draggedColor;
        mem.switched = c.switched;
        mem.moveDirection = {0, 1.2f, 0};
        // Several seeds show that a named cell is not just a lucky draw, and that a free choice
        // still stays inside the set.
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            plat::Random::global().seed(seed);
            CombineManager m;
            auto sets = m.GetCombine(b, mem);
            ASSERT_EQ(sets.size(), 1u) << c.name;
            EXPECT_EQ(sets[0].nextType, I::VERTICAL_STRIPPED) << c.name;
            if (c.expected >= 0) {
                EXPECT_EQ(sets[0].specialCell, c.expected) << c.name;
            } else {
                const auto& items = sets[0].items;
                EXPECT_NE(std::find(items.begin(), items.end(), sets[0].specialCell), items.end()) << c.name;
            }
        }
    }
}

// Columns are searched from the left. In column 0 only (0,1) belongs to a run, the row of three,
// which also takes in (1,1) and (2,1). Column 1 then yields its own run from (1,0) down and
// includes (1,1) again, so a counted cell can still join another run. No run is reported twice,
// which leaves two.
TEST(RunFinder, VerticalRunWinsAndCountedCellsStartNothing) {
    // Column 1 holds a run of three and crosses the row of three at (1,1).
    auto b = board({"2 0 3", "0 0 0", "1 0 2"});
    auto runs = findRuns(b);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(sorted(runs[0]), sorted({cell(b, 0, 1), cell(b, 1, 1), cell(b, 2, 1)}))
        << "column 0 is searched first; its cell in row 1 starts the row";
    EXPECT_EQ(sorted(runs[1]), sorted({cell(b, 1, 0), cell(b, 1, 1), cell(b, 1, 2)}));

    std::vector<char> counted;
    auto through = runThrough(b, 1, 1, FindSeparating::NONE, 3, false, counted);
    EXPECT_EQ(sorted(through), sorted({cell(b, 1, 0), cell(b, 1, 1), cell(b, 1, 2)})) << "the column first";
    EXPECT_EQ(runThrough(b, 1, 1, FindSeparating::HORIZONTAL, 3, false, counted).size(), 3u);
    EXPECT_TRUE(findRuns(board({"0 0 B 0"})).empty());
}

TEST(RunFinder, WhileItemsFallOnlyNewOnesCount) {
    auto b = board({"1 1j 1j 1j", "2 3 2 3"});
    // The j suffix marks a new item. With the last argument true only those count, which gives
    // three; the default call below counts all four.
    auto runs = findRuns(b, FindSeparating::NONE, 3, true);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].size(), 3u) << "the old item at the left is not counted";
    EXPECT_EQ(findRuns(b).at(0).size(), 4u);
    EXPECT_TRUE(hasReadyLine(b));
    // Swapping the two items of column 2 would complete both rows, but a ready line is one that
    // already stands on the board, not one that a move could make.
    EXPECT_FALSE(hasReadyLine(board({"1 1 2", "2 2 1"})));
}

// Column 0 has three empty cells above its hole and column 2 has four. A falling fill creates
// nothing below a cell that blocks the way, so column 1 gets none. Without falling, its two empty
// cells in rows 1 and 3 are filled, while S and U themselves take no item.
TEST(Refill, NothingIsCreatedUnderSolidCells) {
    auto b = board({". S .", ". . .", ". U .", "# . ."});
    auto falling = refillCells(b, true);
    auto col = [&](const std::vector<int32_t>& v, int32_t c) {
        return std::count_if(v.begin(), v.end(), [&](int32_t i) { return b.colOf(i) == c; });
    };
    EXPECT_EQ(col(falling, 0), 3) << "the hole is skipped";
    EXPECT_EQ(col(falling, 1), 0) << "under the solid and the undestroyable cell";
    EXPECT_EQ(col(falling, 2), 4);
    EXPECT_EQ(falling.front(), cell(b, 0, 2)) << "columns from the left, rows from the bottom";
    auto filled = refillCells(b, false);
    EXPECT_EQ(col(filled, 1), 2) << "a fill without falling reaches under solids";
}

TEST(Thriving, SpreadsIntoTheFirstPlainNeighbour) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int32_t col, row;  // -1: nowhere
    };
    // The first cases close the directions one by one: U blocks the cell below, then S the one
    // above. In the last case two thriving cells share column 0, and only the lower one, at (0,1),
    // touches the expected target (0,2).
    const std::vector<Case> cases = {
        {"below first", {"1 T 2", "3 4 5"}, 1, 1},
        {"then above", {"1 2 3", "4 T 5", "6 U 6"}, 1, 0},
        {"then left", {"1 S 3", "4 T 5", "6 U 6"}, 0, 1},
        {"no special is overgrown", {"1s S 3p", "4s T 5s", "6 U 6"}, -1, -1},
        {"no block cell is overgrown", {"1b T 3b", "2b 4b 5b"}, -1, -1},
        {"the lower thriving cell of a column goes first", {"T 2", "T 3", "4 5"}, 0, 2},
    };
    for (const auto& c : cases) {
        auto b = board(c.rows);
        auto t = thrivingSpreadTarget(b);
        if (c.col < 0) {
            EXPECT_FALSE(t) << c.name;
        } else {
            ASSERT_TRUE(t) << c.name;
            EXPECT_EQ(*t, b.index(c.col, c.row)) << c.name;
        }
    }
}

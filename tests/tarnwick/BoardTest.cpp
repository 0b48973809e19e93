/*
 * Checks the pure layout rules on plain numbers, then cells, items and the level manager on small
 * boards written as level text. The fixture's build parses the text and makes the cells without
 * items, so a test puts down just the items it needs, then triggers one fall, break or overgrowth.
 * Results are read from the cells and from the static LevelManager::Score, whose expected totals
 * count from zero in a fresh fixture.
 */
#include "BoardFixture.h"
#include "Tarnwick/BoardRules.h"
#include "Tarnwick/SpriteView.h"
#include "platform/Physics2D.h"

using namespace Tarnwick;

TEST(BoardRules, FieldPositions) {
    struct Case {
        int cols, rows;
        bool tablet;
        float x, y;
    };
    // Against the 9x9 entry, a tenth column moves x from -1 to -1.5 and having five rows moves y
    // from -1 to -2; the tablet flag then lowers that same 9x5 board by another 0.3, to -2.3.
    const Case cases[] = {{9, 9, false, -1, -1}, {10, 9, false, -1.5f, -1}, {9, 5, false, -1, -2.0f},
                          {9, 5, true, -1, -2.3f}, {8, 4, false, 0, -3.0f}};
    for (const auto& c : cases) {
        plat::Vec3 p = fieldPosition(c.cols, c.rows, true, c.tablet);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.cols << "x" << c.rows;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.cols << "x" << c.rows;
    }
    EXPECT_TRUE(chessColor(0, 0, 8)) << "even width starts with the second sprite";
    EXPECT_FALSE(chessColor(0, 0, 9));
}

TEST(BoardRules, OutlineOfAFullThreeByThreeBoardHasTwelvePieces) {
    auto full = [](int32_t, int32_t) { return SquareTypes::EMPTY; };
    auto pieces = boardOutline(full, 3, 3);
    // Eight corner pieces out of twelve leave four of other sprites, as many as the board has
    // sides.
    EXPECT_EQ(pieces.size(), 12u);
    EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(), [](auto& p) { return p.sprite == 3; }), 8)
        << "each corner is visited twice and draws an outer corner each time";
}

TEST_F(BoardTest, TwoDigitTokensMakeTheirCells) {
    // The first digit of a token sets the cell and its block layers, the second the obstacle on
    // top: 54 is a double block plus one solid layer, hence three layers.
    build("MODE 0\nSIZE 4/1\nLIMIT 0/10\nSTARS 1/2/3\n25 23 54 07\n");
    EXPECT_EQ(sq(0, 0)->type, SquareTypes::BLOCK) << "5 is no obstacle digit";
    EXPECT_EQ(sq(0, 0)->block.size(), 1u);
    EXPECT_EQ(sq(1, 0)->type, SquareTypes::WIREBLOCK);
    EXPECT_EQ(sq(1, 0)->block.size(), 2u) << "the block layer stays under the wire";
    EXPECT_EQ(sq(2, 0)->type, SquareTypes::SOLIDBLOCK);
    EXPECT_EQ(sq(2, 0)->block.size(), 3u);
    EXPECT_EQ(sq(3, 0)->type, SquareTypes::NONE) << "a hole gets no obstacle";
    EXPECT_FALSE(sq(3, 0)->gameObject()->getComponent<SpriteView>()->enabled());
    EXPECT_EQ(lm->TargetBlocks(), 4) << "one per block digit 2, two per 5";
}

TEST_F(BoardTest, LookupsRejectOffGridAndClampWhenSafe) {
    build("MODE 0\nSIZE 3/3\nLIMIT 0/10\nSTARS 1/2/3\n10 10 10\n10 10 10\n10 10 10\n");
    EXPECT_EQ(lm->GetSquare(-1, 0), nullptr);
    EXPECT_EQ(lm->GetSquare(0, -1), nullptr);
    EXPECT_EQ(lm->GetSquare(3, 0), nullptr);
    // With the safe flag, column -1 becomes 0 and row 5 becomes 2, the last row.
    EXPECT_EQ(lm->GetSquare(-1, 5, true), sq(0, 2));
    EXPECT_EQ(sq(0, 0)->GetNeighborLeft(), nullptr);
    EXPECT_EQ(sq(0, 0)->GetNeighborLeft(true), sq(0, 0));
    Item* corner = put(0, 0, 1);
    auto around = lm->GetItemsAround(sq(0, 0));
    // The three by three block around (0, 0) runs from -1 to 1 both ways. Clamping sends (-1, -1),
    // (0, -1), (-1, 0) and (0, 0) to the corner, so its item is listed four times and callers must
    // expect duplicates.
    EXPECT_EQ(std::count(around.begin(), around.end(), corner), 4);
}

TEST_F(BoardTest, ItemsFallThroughHolesAndStopAboveSolidCells) {
    build("MODE 0\nSIZE 3/4\nLIMIT 0/10\nSTARS 1/2/3\n10 10 10\n10 00 14\n10 00 10\n10 10 10\n");
    // Below (1, 0) lie two holes and then a normal cell, so the item lands in row 3. Below (2, 0)
    // is a solid cell, which holds the item where it is.
    Item* overHole = put(1, 0, 0);
    Item* overSolid = put(2, 0, 1);
    sq(1, 0)->FallOut();
    sq(2, 0)->FallOut();
    EXPECT_EQ(overHole->square.get(), sq(1, 3));
    EXPECT_EQ(sq(1, 3)->itemPtr(), overHole);
    EXPECT_EQ(sq(1, 0)->itemPtr(), nullptr);
    EXPECT_EQ(overSolid->square.get(), sq(2, 0));
    // The solid cell is at row 1, two rows up, so the search goes past the empty cell in between.
    EXPECT_TRUE(sq(2, 3)->IsHaveSolidAbove());
    EXPECT_FALSE(sq(0, 3)->IsHaveSolidAbove());
}

TEST_F(BoardTest, ItemOverOnlyHolesStays) {
    build("MODE 0\nSIZE 1/3\nLIMIT 0/10\nSTARS 1/2/3\n10\n00\n00\n");
    Item* it = put(0, 0, 0);
    // With no cell below that could hold the item, FallOut must leave both the item and its cell
    // as they were.
    sq(0, 0)->FallOut();
    EXPECT_EQ(it->square.get(), sq(0, 0));
}

TEST_F(BoardTest, DoubleBlockBreaksLayerByLayerForAHundredEach) {
    build("MODE 3\nSIZE 2/1\nLIMIT 0/10\nSTARS 1/2/3\n50 16\n");
    Square* s = sq(0, 0);
    ASSERT_EQ(s->block.size(), 2u);
    s->DestroyBlock();
    EXPECT_EQ(s->type, SquareTypes::BLOCK);
    EXPECT_EQ(s->block.size(), 1u);
    EXPECT_EQ(LevelManager::Score, 100);
    s->DestroyBlock();
    EXPECT_EQ(s->type, SquareTypes::EMPTY);
    EXPECT_EQ(LevelManager::Score, 200);
    EXPECT_EQ(sq(1, 0)->type, SquareTypes::UNDESTROYABLE) << "an undestroyable neighbour stays";
    s->DestroyBlock();
    EXPECT_EQ(LevelManager::Score, 200) << "nothing left to break";
}

TEST_F(BoardTest, SolidNeighbourBreaksWithTheItemsCell) {
    build("MODE 0\nSIZE 2/1\nLIMIT 0/10\nSTARS 1/2/3\n10 14\n");
    // The cell hit here has no block of its own, so the whole score comes from the solid
    // neighbour.
    sq(0, 0)->DestroyBlock();
    EXPECT_EQ(sq(1, 0)->type, SquareTypes::EMPTY);
    EXPECT_EQ(LevelManager::Score, lm->scoreForSolidBlock);
}

// A broken obstacle flies off: pushed up and sideways, then falling, until it is removed.
TEST_F(BoardTest, ABrokenLayerIsKnockedUpAndFallsAway) {
    build("MODE 0\nSIZE 2/1\nLIMIT 0/10\nSTARS 1/2/3\n10 14\n");
    ASSERT_FALSE(sq(1, 0)->block.empty());
    plat::GameObject* layer = sq(1, 0)->block.back().get();
    // The raw pointer is good only while the layer exists. It is last read after 51 steps, about
    // 1.02 seconds; after 81 steps, 1.62 seconds, only this reference is consulted.
    auto gone = layer->ref();
    const plat::Vec3 start = layer->transform.position();
    sq(0, 0)->DestroyBlock();
    auto* body = layer->getComponent<plat::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    scene.step(0.02f);
    EXPECT_GT(body->velocity.y, 1.0f) << "pushed upwards";
    float top = start.y;
    for (int i = 0; i < 25; ++i) {
        scene.step(0.02f);
        top = std::max(top, layer->transform.position().y);
    }
    EXPECT_GT(top, start.y) << "it rose first";
    for (int i = 0; i < 25; ++i) scene.step(0.02f);
    EXPECT_LT(layer->transform.position().y, start.y) << "then fell";
    for (int i = 0; i < 30; ++i) scene.step(0.02f);
    EXPECT_FALSE(gone) << "removed after a second and a half";
}

TEST_F(BoardTest, ThrivingLayerRemovesTheItemAndClearsTheCell) {
    build("MODE 0\nSIZE 2/1\nLIMIT 0/10\nSTARS 1/2/3\n10 10\n");
    Item* it = put(1, 0, 2);
    lm->CreateObstacles(1, 0, sq(1, 0)->gameObject(), SquareTypes::THRIVING);
    EXPECT_EQ(sq(1, 0)->type, SquareTypes::THRIVING);
    EXPECT_EQ(sq(1, 0)->itemPtr(), nullptr);
    // The item has left its cell but its object lasts until the next step, so a reference can
    // still be taken here.
    auto ref = it->ref<Item>();
    scene.step(0.02f);
    EXPECT_FALSE(ref) << "the item object is gone";
    EXPECT_EQ(LevelManager::Score, 0) << "overgrowing scores nothing";
}

TEST_F(BoardTest, NewLevelBuildsAFullBoardAndPlaysAfterTheEntrance) {
    plat::SettingsStore::current().setInt("OpenLevel", 2);
    ASSERT_TRUE(lm->LoadLevel());
    lm->setGameStatus(GameState::WaitForPopup);
    // Read before any step: the field's scale is set within the status change itself.
    EXPECT_EQ(lm->GameField->transform.localScale().x, 2.35f);
    settle(0.1);
    EXPECT_EQ(lm->gameStatus(), GameState::Playing) << "zero-length entrance ends at once";
    EXPECT_EQ(lm->GetItems().size(), 60u) << "8x8 minus four corner holes";
    for (Item* it : lm->GetItems()) {
        EXPECT_GE(it->COLOR, 0);
        EXPECT_LT(it->COLOR, lm->colorLimit);
    }
}

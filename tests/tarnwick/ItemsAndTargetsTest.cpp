/*
 * Pins down which swaps count, what two specials make together, what the counters show, and how
 * items feed the level's targets. The swap, combination and limit rules are plain functions, so
 * tables of inputs and results cover them without a board. The BoardTest cases build a tiny board
 * from a text layout, place items by column and row, trigger one action and let the scene run
 * before reading the outcome. They work on the shared level manager, the static score and the
 * settings store, so each case sets the values it depends on first.
 */
#include "BoardFixture.h"
#include "Tarnwick/BoardRules.h"
#include "Tarnwick/Counter_.h"
#include "Tarnwick/TargetObject.h"

using namespace Tarnwick;
using I = ItemsTypes;

TEST(SwapRule, AcceptAndReject) {
    struct Case {
        int A, B;
        I dragged, other;
        bool hand, accepted;
    };
    // A and B stand for what the swap would match on either side, and a 3 on one side is enough.
    // The order of the rules shows in the ingredient rows: an ingredient without a line is refused
    // even with the Hand, and it also cancels the colour bomb's right to act.
    const Case cases[] = {
        {0, 0, I::NONE, I::NONE, false, false},
        {0, 0, I::NONE, I::NONE, true, true},        // the Hand keeps any swap
        {3, 0, I::NONE, I::NONE, false, true},
        {0, 3, I::NONE, I::NONE, false, true},
        {0, 0, I::BOMB, I::NONE, false, true},       // a colour bomb always acts
        {0, 0, I::BOMB, I::INGREDIENT, false, false},
        {0, 0, I::INGREDIENT, I::INGREDIENT, true, false},
        {3, 0, I::INGREDIENT, I::NONE, false, true},
        {0, 0, I::INGREDIENT, I::NONE, true, false},  // the Hand does not save a lineless ingredient swap
        {0, 0, I::PACKAGE, I::VERTICAL_STRIPPED, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decideSwap(c.A, c.B, c.dragged, c.other, c.hand).accepted, c.accepted)
            << c.A << "/" << c.B << " " << int(c.dragged) << "+" << int(c.other) << " hand " << c.hand;
    // The axis of the drag picks the stripe and its sign does not matter: movement along x gives a
    // horizontal stripe, and a negative y still gives a vertical one.
    EXPECT_EQ(strippedAlong({1.2f, 0, 0}), I::HORIZONTAL_STRIPPED);
    EXPECT_EQ(strippedAlong({0, -1.2f, 0}), I::VERTICAL_STRIPPED);
}

TEST(SwapRule, CombinationTable) {
    struct Case {
        I a, b;
        ComboKind kind;
    };
    // Two stripes combine whatever their directions, and a bomb pairs even with a plain item. An
    // ingredient turns any listed pair into None, the bomb's included, in line with the swap rule
    // refusing bomb plus ingredient.
    const Case cases[] = {
        {I::VERTICAL_STRIPPED, I::HORIZONTAL_STRIPPED, ComboKind::StripedStriped},
        {I::HORIZONTAL_STRIPPED, I::PACKAGE, ComboKind::StripedPackage},
        {I::PACKAGE, I::PACKAGE, ComboKind::PackagePackage},
        {I::BOMB, I::NONE, ComboKind::BombPlain},
        {I::BOMB, I::VERTICAL_STRIPPED, ComboKind::BombStriped},
        {I::BOMB, I::PACKAGE, ComboKind::BombPackage},
        {I::BOMB, I::BOMB, ComboKind::BombBomb},
        {I::BOMB, I::INGREDIENT, ComboKind::None},
        {I::PACKAGE, I::INGREDIENT, ComboKind::None},
        {I::NONE, I::NONE, ComboKind::None},
    };
    for (const auto& c : cases) EXPECT_EQ(comboOf(c.a, c.b), c.kind) << int(c.a) << "+" << int(c.b);
}

TEST(LimitCounter, TimeAndMovesLook) {
    // 75 seconds split into 1 minute and 15 seconds, both padded to two digits. This is above the
    // warning range, so the text stays white even during play.
    auto t = limitLook(LIMIT::TIME, 75, true);
    EXPECT_EQ(t.text, "01:15");
    EXPECT_FLOAT_EQ(t.scale, 0.68f);
    EXPECT_EQ(t.color, plat::Color::white());
    auto late = limitLook(LIMIT::TIME, 30, true);
    EXPECT_EQ(late.text, "00:30");
    EXPECT_EQ(late.color, (plat::Color{0.84705883f, 0, 0, 1}));
    EXPECT_EQ(late.outline, plat::Color::white());
    EXPECT_EQ(limitLook(LIMIT::TIME, 30, false).color, plat::Color::white()) << "red only while playing";
    EXPECT_EQ(limitLook(LIMIT::MOVES, 6, true).text, "6");
    // The red warning belongs to time limits: five moves left while playing must not recolour the
    // text.
    EXPECT_FALSE(limitLook(LIMIT::MOVES, 5, true).recolor);
}

TEST_F(BoardTest, ScoreCounterTexts) {
    struct Case {
        int32_t target, star3, score;
        const char* text;
    };
    // The score counter shows money earned, not points. 500 / 2000 * 2500 is 625 but stops at the
    // target of 500, and 1000 / 3000 * 2999 is 999.67 and loses its fraction. In the first row
    // 4056 / 3300 has no exact binary value, yet a full score must still show the whole 4056.
    const Case cases[] = {{4056, 3300, 3300, "4056$"}, {500, 2000, 2500, "500$"}, {1000, 3000, 2999, "999$"},
                          {1000, 3000, 0, "0$"}};
    for (const auto& c : cases) {
        lm->ScoreTargetMiniGame = c.target;
        lm->star3 = c.star3;
        LevelManager::Score = c.score;
        EXPECT_EQ(Counter_::textFor("Score", *lm, 1), c.text);
    }
    // The target is still 1000 from the last row of the table, so reordering the rows changes this
    // expectation.
    EXPECT_EQ(Counter_::textFor("ScoreTarget", *lm, 1), "1000$");
    plat::SettingsStore::current().setInt("OpenLevel", 12);
    // The best score is stored per level, under "Score" followed by the level number.
    plat::SettingsStore::current().setInt("Score12", 4321);
    EXPECT_EQ(Counter_::textFor("BestScore", *lm, 12), "Best score:4321");
}

TEST_F(BoardTest, CollectTargetIsDoneAtTheTenthAndCountsNoEleventh) {
    build("MODE 1\nSIZE 3/1\nLIMIT 0/10\nSTARS 1/2/3\n10 10 10\n");
    auto collect = std::make_shared<TargetObject>();
    collect->type = Target::COLLECT;
    collect->color = 2;
    collect->targetCount = 10;
    auto score = std::make_shared<TargetObject>();
    score->type = Target::SCORE;
    score->targetCount = 50;
    lm->targetObject = {collect, score};
    Item* it = put(0, 0, 2);
    for (int i = 0; i < 11; ++i) {
        lm->PopupScore(10, {}, 2);
        lm->CheckCollectedTarget(it->gameObject());
        // The index starts at 0, so the tenth item is i == 9. The eleventh pass checks that the
        // target stays done and, with the counts below, that it does not run past ten.
        EXPECT_EQ(collect->Done(), i >= 9) << "item " << i + 1;
    }
    EXPECT_EQ(collect->countCollected, 10);
    EXPECT_EQ(collect->GetCount(), 0);
    EXPECT_TRUE(score->Done()) << "the same events count for the score target too";
    it->SetColor(1);
    // The copy keeps the type, colour and goal but also the ten already collected, so its count
    // has to be reset before the colour check means anything.
    auto other = std::make_shared<TargetObject>(*collect);
    other->countCollected = 0;
    lm->targetObject = {other};
    lm->CheckCollectedTarget(it->gameObject());
    EXPECT_EQ(other->countCollected, 0) << "another colour does not count";
}

TEST_F(BoardTest, OneItemCountsForSeveralTargets) {
    build("MODE 1\nSIZE 1/1\nLIMIT 0/10\nSTARS 1/2/3\n10\n");
    auto a = std::make_shared<TargetObject>();
    a->type = Target::COLLECT;
    a->color = 3;
    a->targetCount = 5;
    // The copy makes a second, separate target with the same colour, so a loop that stopped at the
    // first match would leave b at 0.
    auto b = std::make_shared<TargetObject>(*a);
    lm->targetObject = {a, b};
    Item* it = put(0, 0, 3);
    it->DestroyItem(true);
    settle(0.2);
    EXPECT_EQ(a->countCollected, 1);
    EXPECT_EQ(b->countCollected, 1);
    EXPECT_EQ(LevelManager::Score, 10);
    // The item has been destroyed by now, so the raw pointer is dropped and the square is asked
    // instead.
    it = nullptr;
    EXPECT_EQ(sq(0, 0)->itemPtr(), nullptr);
}

TEST_F(BoardTest, ColourBombAndIngredientColours) {
    build("MODE 2\nSIZE 2/2\nLIMIT 0/1\nSTARS 1/2/3\n10 10\n10 10\n");
    Item* bomb = put(0, 1, 1);
    // The type change takes two steps: nextType names the wanted type and ChangeType starts the
    // change. Colour and type are read only after the scene has run.
    bomb->nextType = I::BOMB;
    bomb->ChangeType();
    settle(0.1);
    EXPECT_EQ(bomb->COLOR, kBombColor);
    EXPECT_EQ(bomb->currentType, I::BOMB);
    auto ingr = std::make_shared<TargetObject>();
    ingr->type = Target::INGREDIENT;
    ingr->icon = "ingredient1";
    ingr->targetCount = 1;
    // The target has to be in place before GenItem, because a generated item becomes an ingredient
    // only while the level still needs one.
    lm->targetObject = {ingr};
    // A limit of one always draws 0: the first item above the last row turns.
    Item* it = sq(0, 0)->GenItem(false);
    scene.step(0.02f);
    EXPECT_EQ(it->COLOR, kIngredientColor);
    EXPECT_EQ(it->currentType, I::INGREDIENT);
    EXPECT_EQ(it->spriteName(), "ingredient1");
    // This square is also in the top row, so position does not rule it out. What stops a second
    // ingredient is that the one required is already on the board.
    Item* second = sq(1, 0)->GenItem(false);
    scene.step(0.02f);
    EXPECT_NE(second->COLOR, kIngredientColor) << "the target's count is on the board already";
    lm->CheckCollectedTarget(it->gameObject());
    EXPECT_TRUE(ingr->Done());
}

TEST_F(BoardTest, AcceptedSwapCostsAMoveAndARejectedOneNothing) {
    build("MODE 0\nSIZE 4/2\nLIMIT 0/10\nSTARS 1/2/3\n10 10 10 10\n10 10 10 10\n");
    lm->setGameStatus(GameState::Playing);
    // 0 0 1 0 on top: moving the 1 down and the 0 below it up makes a row of three.
    put(0, 0, 0);
    // The code lays out 0 0 1 2 above 3 4 0 3. Swapping the two items of the third column turns
    // the top row into 0 0 0 2, while swapping the top 1 and 2 gives 0 0 2 1 and no line.
    put(1, 0, 0);
    Item* mover = put(2, 0, 1);
    put(3, 0, 2);
    put(0, 1, 3);
    put(1, 1, 4);
    Item* below = put(2, 1, 0);
    put(3, 1, 3);
    int32_t id = lm->moveID;
    // Rejected: dragging the 2 left makes nothing.
    Item* last = sq(3, 0)->itemPtr();
    last->SwitchDirection({1, 0, 0});
    settle(1.0);
    EXPECT_EQ(lm->Limit, 10);
    EXPECT_EQ(lm->moveID, id);
    EXPECT_EQ(sq(3, 0)->itemPtr(), last);
    // The board must be open for dragging again after the refused swap, or the next drag could not
    // be tested.
    EXPECT_FALSE(lm->DragBlocked());
    // Accepted: the 0 below goes up (delta y < 0 is a drag upwards).
    below->SwitchDirection({0, -1, 0});
    settle(1.0);
    EXPECT_EQ(lm->Limit, 9);
    EXPECT_EQ(lm->moveID, id + 1);
    EXPECT_EQ(below->square.get(), sq(2, 0));
    EXPECT_EQ(mover->square.get(), sq(2, 1));
}

TEST_F(BoardTest, FiveSecondItemAddsExactlyFive) {
    build("MODE 0\nSIZE 1/1\nLIMIT 1/40\nSTARS 1/2/3\n10\n");
    lm->setGameStatus(GameState::Playing);
    Item* it = put(0, 0, 1);
    // The bonus is added only if the item did not come with one, so exactly one is attached and
    // the expected gain stays five.
    if (!it->hasFiveSecondBonus()) {
        auto* bonus = plat::instantiate(*lm->fiveSecTemplate, it->gameObject());
        bonus->name = "5sec";
    }
    int32_t before = lm->Limit;
    it->DestroyItem(true);
    it->DestroyItem(true);  // a second request is ignored
    settle(0.5);
    EXPECT_EQ(lm->Limit, before + 5);
}

TEST_F(BoardTest, RealClipTableTimesTheDestroyAnimation) {
    plat::Animator::setZeroLengthClips(false);
    build("MODE 0\nSIZE 1/1\nLIMIT 0/10\nSTARS 1/2/3\n10\n");
    Item* it = put(0, 0, 1);
    settle(0.5);  // appear clip over
    // This handle turns false once the item is gone, which the raw pointer cannot show, so it is
    // taken while the item still exists.
    auto ref = it->ref<Item>();
    it->DestroyItem(true);
    settle(0.1);
    EXPECT_TRUE(ref) << "a plain item waits for its destroy clip";
    // Together with the check at 0.1 seconds, this places the end of the destroy clip between 0.1
    // and 0.6 seconds after the request.
    settle(0.5);
    EXPECT_FALSE(ref);
}

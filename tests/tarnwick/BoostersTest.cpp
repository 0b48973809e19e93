// Boosters on a real board: the buttons and their stock, the armed slot,
// the bomb and random-colour taps with the cascade after them, the Hand
// swap and the pre-level conversions.
#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "BoardFixture.h"
#include "Tarnwick/BoostAnimation.h"
#include "Tarnwick/BoostComponents.h"
#include "Tarnwick/BoostIcon.h"
#include "Tarnwick/BoostStock.h"
#include "Tarnwick/CascadeRules.h"
#include "Tarnwick/InitScript.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

using namespace Tarnwick;
using I = ItemsTypes;
using B = BoostType;

namespace {

// Adds boosters to the bare board. A test builds and fills a board, calls play, arms a button made
// by icon, taps with press and release, and waits with boardAtRest while the effect and its
// cascade run. Tests that loop over cases share one manager, so whatever a case leaves in it has
// to be cleared before the next.
class BoostersTest : public BoardTest {
protected:
    // The base must run first: it creates lm, installs fresh settings and resets the game hooks. A
    // playSound hook set before that reset would be lost and sounds would stay empty.
    void SetUp() override {
        BoardTest::SetUp();
        registerBoostComponents(plat::ComponentRegistry::instance());
        lm->installBoardFlow();
        lm->ScoreTargetMiniGame = 1000000;  // no level end gets in the way
        lm->Limit = 20;
        // Stands for an empty slot: ActivatedBoost hands back this icon, not null, when no booster
        // is armed.
        auto* empty = scene.createObject("Boost_Empty")->addComponent<BoostIcon>();
        lm->emptyBoostIcon = empty->ref<BoostIcon>();
        Tarnwick::GameHooks::get().playSound = [this](const std::string& s) { sounds.push_back(s); };
    }

    int stock(B t) { return boostStock(t); }
    void setStock(B t, int n) { plat::SettingsStore::current().setInt(boostKey(t), n); }

    // A button of the in-game panel with its stock label.
    BoostIcon* icon(B t, int stockNow = 5) {
        // The stock is written before the button exists, so the step below already finds it. Each
        // call also appends a button to InGameBoosts and nothing here takes it out again, which is
        // why looping tests clear that list.
        setStock(t, stockNow);
        plat::GameObject* o = scene.createObject(std::string("Boost_") + boostKey(t));
        auto* b = o->addComponent<BoostIcon>();
        b->type = t;
        auto* label = scene.createObject("Count", o)->addComponent<plat::Text>();
        b->boostCountGUI = label->ref<plat::Text>();
        lm->InGameBoosts.push_back(b->ref<BoostIcon>());
        scene.step(0.02f);  // the label shows the stock
        return b;
    }

    // Colours row by row: digits, 's' a horizontally striped 0, 'B' a colour bomb, 'I' an ingredient.
    void fill(const std::vector<std::string>& rows) {
        // Needs the cells from build. Every put steps the scene once, so filling a 3x3 board takes
        // nine steps, 0.18 seconds; the tests do this before play so that the board is complete
        // when the level starts.
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[static_cast<std::size_t>(r)].size()); ++c) {
                char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                Item* it = put(c, r, ch >= '0' && ch <= '9' ? ch - '0' : 0);
                // The letter went in as colour 0 and keeps it, so a striped item still counts
                // towards a target for colour 0.
                if (ch == 's') it->currentType = it->debugType = I::HORIZONTAL_STRIPPED;
                // The comma keeps both assignments under the one condition. The colour has to
                // change with the type, or the bomb would still pass for a plain 0.
                if (ch == 'B') it->currentType = I::BOMB, it->COLOR = kBombColor;
                if (ch == 'I') it->currentType = I::INGREDIENT, it->COLOR = kIngredientColor;
            }
    }
    void play() { lm->setGameStatus(GameState::Playing); }

    // A press (and release) on an item, through the board's own input.
    void press(Item* it) {
        // The item's world position serves directly as the pointer position. A test that needs a
        // true screen point has to replace the screenToWorld hook, as the panel test does.
        auto& in = plat::Input::get();
        plat::Vec3 p = it->gameObject()->transform.position();
        in.pointerPosition = {p.x, p.y};
        in.pointerDown = in.pointerHeld = true;
        scene.step(0.02f);
    }
    void release() {
        auto& in = plat::Input::get();
        in.pointerHeld = false;
        in.pointerUp = true;
        scene.step(0.02f);
    }
    bool boardAtRest(double seconds = 5.0) {
        // Rest means that DragBlocked has cleared. Call it after something that blocks the board,
        // otherwise there is nothing to wait for. It gives false when the scene time runs out, so
        // callers assert on it.
        return scene.runUntil([&] { return !lm->DragBlocked(); }, seconds, 0.02f);
    }
    int countType(I t) {
        int n = 0;
        for (Item* it : lm->GetItems()) n += it->currentType == t;
        return n;
    }
    bool effectAlive() {
        return !scene.findObjectsOfType<BoostAnimation>(true).empty();
    }

    std::vector<std::string> sounds;
    const char* grid3x3 = "MODE 0\nSIZE 3/3\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 1/2/1000000\n10 10 10\n10 10 10\n10 10 10\n";
    // Has a fourth column and, from the token 20, a block layer at column 1, row 1, the cell that
    // the striped item test bombs.
    const char* grid4x3 = "MODE 0\nSIZE 4/3\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 1/2/1000000\n10 10 10 10\n10 20 10 10\n10 10 10 10\n";
};

}  // namespace

TEST_F(BoostersTest, ImmediateBoostersAddToTheLimitByTheLevelsKind) {
    struct Case {
        const char* name;
        LIMIT limit;
        B kind;
        int added;
    };
    // From a limit of 10, extra moves give 15 on a moves level but 40 on a time level. The amount
    // follows the level's kind and not just the booster, since extra time also adds only 5 on a
    // moves level.
    for (const Case& c : std::vector<Case>{{"moves on a moves level", LIMIT::MOVES, B::ExtraMoves, 5},
                                           {"moves on a time level", LIMIT::TIME, B::ExtraMoves, 30},
                                           {"time on a moves level", LIMIT::MOVES, B::ExtraTime, 5}}) {
        SCOPED_TRACE(c.name);
        build(grid3x3);
        fill({"012", "120", "201"});
        play();
        // Kind and amount are set after build, because the level text carries a LIMIT line of its
        // own.
        lm->limitType = c.limit;
        lm->Limit = 10;
        BoostIcon* b = icon(c.kind, 2);
        b->ActivateBoost();
        EXPECT_EQ(lm->Limit, 10 + c.added);
        EXPECT_EQ(stock(c.kind), 1);
        EXPECT_EQ(lm->activeBoostType(), B::None) << "it passes through the slot in one write";
        EXPECT_EQ(lm->ActivatedBoost(), lm->emptyBoostIcon.get());
        // Only the manager's list is emptied; the button objects stay in the scene. The next case
        // then has just its own button in the list.
        lm->InGameBoosts.clear();
    }
}

TEST_F(BoostersTest, ButtonsRefuseWithoutStockOrWhileTheBoardIsBusy) {
    struct Case {
        const char* name;
        int stockNow;
        bool dragBlocked;
        GameState state;
    };
    // Each row breaks a single condition and keeps the others good, so a refusal can come only
    // from the one it names. The stock of -1 must be refused like 0 and must also stay -1.
    for (const Case& c : std::vector<Case>{{"empty stock", 0, false, GameState::Playing},
                                           {"below zero", -1, false, GameState::Playing},
                                           {"board resolving", 3, true, GameState::Playing},
                                           {"level not in play", 3, false, GameState::BlockedGame}}) {
        SCOPED_TRACE(c.name);
        build(grid3x3);
        fill({"012", "120", "201"});
        lm->setGameStatus(c.state);
        lm->Limit = 10;
        lm->setDragBlocked(c.dragBlocked);
        // Extra moves would act at once while Bomb and Hand would be armed, so both kinds of
        // button are shown to refuse.
        for (B kind : {B::ExtraMoves, B::Bomb, B::Hand}) icon(kind, c.stockNow)->ActivateBoost();
        EXPECT_EQ(lm->Limit, 10);
        EXPECT_EQ(lm->activeBoostType(), B::None);
        for (B kind : {B::ExtraMoves, B::Bomb, B::Hand}) EXPECT_EQ(stock(kind), c.stockNow) << boostKey(kind);
        // Unblocked before the next case, whose build and fill already step the scene.
        lm->setDragBlocked(false);
        lm->InGameBoosts.clear();
    }
}

TEST_F(BoostersTest, DisarmingAndReplacingNeverSpend) {
    build(grid3x3);
    fill({"012", "120", "201"});
    play();
    BoostIcon* bomb = icon(B::Bomb, 3);
    BoostIcon* hand = icon(B::Hand, 2);

    bomb->ActivateBoost();
    EXPECT_EQ(lm->ActivatedBoost(), bomb);
    bomb->ActivateBoost();  // pressed again
    EXPECT_EQ(lm->activeBoostType(), B::None);

    bomb->ActivateBoost();
    hand->ActivateBoost();  // the work game locks no button, so Hand replaces Bomb
    EXPECT_EQ(lm->ActivatedBoost(), hand);
    hand->UnCheckBoost();
    EXPECT_EQ(lm->activeBoostType(), B::None);

    bomb->ActivateBoost();
    lm->setGameStatus(GameState::BlockedGame);
    lm->setActivatedBoost(nullptr);  // cleared outside play
    EXPECT_EQ(lm->activeBoostType(), B::None);
    // Bomb was armed three times and Hand once, yet both stocks stand where they began: arming
    // costs nothing, and the stock is taken only when the booster acts on the board.
    EXPECT_EQ(stock(B::Bomb), 3);
    EXPECT_EQ(stock(B::Hand), 2);
}

TEST_F(BoostersTest, ArmedBoosterDoesNotCarryIntoTheNextLevel) {
    build(grid3x3);
    fill({"012", "120", "201"});
    play();
    BoostIcon* bomb = icon(B::Bomb, 3);
    bomb->ActivateBoost();
    ASSERT_EQ(lm->activeBoostType(), B::Bomb);
    // Leaves the level by the map and opens the next board. The slot must come out empty, or the
    // first tap there would set off a bomb armed for the board before.
    lm->setGameStatus(GameState::Map);
    lm->setGameStatus(GameState::WaitForPopup);  // the next level's board
    settle(0.5);
    EXPECT_EQ(lm->activeBoostType(), B::None);
    EXPECT_EQ(stock(B::Bomb), 3);
}

TEST_F(BoostersTest, BombOnAStripedItemFiresItsRowAndTheCascadeRefills) {
    build(grid4x3);
    // The middle row reads 2, striped 0, 0, 1, so firing it clears four items, two of them of
    // colour 0. No row or column starts with three alike, so nothing but the bomb sets the board
    // going.
    fill({"0120", "2s01", "1202"});
    auto collect = std::make_shared<TargetObject>();
    collect->type = Target::COLLECT;
    collect->color = 0;
    // Far more than the twelve cells hold, so the target cannot be met while the test still
    // counts.
    collect->targetCount = 50;
    lm->targetObject = {collect};
    play();
    BoostIcon* bomb = icon(B::Bomb, 2);
    // Selected during play, a pre-level booster lands with the next refill.
    icon(B::Colorful_bomb, 1)->ActivateBoost();
    bomb->ActivateBoost();
    Item* striped = sq(1, 1)->itemPtr();
    press(striped);
    EXPECT_EQ(stock(B::Bomb), 1) << "spent at the tap";
    EXPECT_EQ(lm->activeBoostType(), B::None);
    // One step after the press the stock is spent and the slot is empty, but the effect is still
    // alive. The board stays blocked until the cascade is over, and the item starts no drag
    // because the booster took the press.
    EXPECT_TRUE(lm->DragBlocked());
    EXPECT_TRUE(effectAlive());
    EXPECT_FALSE(striped->dragThis);
    release();
    ASSERT_TRUE(boardAtRest());
    EXPECT_FALSE(effectAlive());
    // The block under the striped item breaks (+100); the three others of its
    // row score 10 each; the striped item itself scores nothing.
    EXPECT_EQ(LevelManager::Score, 100 + 30);
    EXPECT_EQ(sq(1, 1)->type, SquareTypes::EMPTY);
    EXPECT_EQ(collect->countCollected, 2) << "the striped 0 and the plain 0 of its row";
    for (auto& s : lm->squaresArray) EXPECT_NE(s->itemPtr(), nullptr) << "refilled";
    // No line stands ready after the refill, so no further round adds to the 130 points counted
    // above.
    EXPECT_FALSE(hasReadyLine(lm->snapshot()));
    EXPECT_EQ(countType(I::BOMB), 1);
    EXPECT_EQ(stock(B::Colorful_bomb), 0);
    EXPECT_EQ(sounds.front(), "boostBomb");
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "explosion"), sounds.end());
}

TEST_F(BoostersTest, TapsABoosterCannotTakeStartADragAndKeepItArmed) {
    struct Case {
        const char* name;
        B kind;
        char item;
    };
    // A refused tap must fall through to the normal drag: the slot, the stock and the board stay
    // as they were, and the player can still use the booster on another item.
    for (const Case& c : std::vector<Case>{{"bomb on a colour bomb", B::Bomb, 'B'},
                                           {"bomb on an ingredient", B::Bomb, 'I'},
                                           {"random colour on a colour bomb", B::Random_color, 'B'}}) {
        SCOPED_TRACE(c.name);
        build(grid3x3);
        // Starting from a std::string makes this text joining; a bare literal plus a char would
        // only move a pointer. For 'B' the middle row becomes 1B0, with the special item in the
        // centre.
        fill({"012", std::string("1") + c.item + "0", "201"});
        play();
        BoostIcon* b = icon(c.kind, 1);
        b->ActivateBoost();
        Item* target = sq(1, 1)->itemPtr();
        press(target);
        EXPECT_TRUE(target->dragThis);
        EXPECT_FALSE(lm->DragBlocked());
        EXPECT_FALSE(effectAlive());
        EXPECT_EQ(lm->ActivatedBoost(), b);
        EXPECT_EQ(stock(c.kind), 1);
        release();
        // Pressing the armed button again disarms it without spending, so the slot is empty when
        // the next case brings its own button.
        b->ActivateBoost();
        lm->InGameBoosts.clear();
    }
}

// A panel drawn over the board (the hero's bubble, an advert) takes the press:
// no drag starts and an armed bomb waits for a press on the board itself.
TEST_F(BoostersTest, APressOnAPanelOverTheBoardIsNotABoardPress) {
    plat::Input::get().screenWidth = 1280;
    plat::Input::get().screenHeight = 720;
    build(grid3x3);
    fill({"012", "120", "201"});
    play();
    BoostIcon* b = icon(B::Bomb, 1);
    b->ActivateBoost();
    plat::GameObject* canvas = scene.createObject("Overlay");
    canvas->addComponent<plat::Canvas>();
    plat::GameObject* panel = scene.createObject("Panel", canvas);
    // Larger than the 1280x720 window both ways, so the panel covers the centre point (640, 360)
    // with plenty to spare.
    panel->addComponent<plat::RectTransform>()->sizeDelta = {4000, 4000};
    panel->addComponent<plat::Image>();
    Item* target = sq(1, 1)->itemPtr();
    // The finger at the screen's centre, over the item there.
    const auto saved = Tarnwick::GameHooks::get().screenToWorld;
    // Every screen point now leads to the target's current position, so only the panel can keep
    // the press from the item. The hook holds a pointer to this test's item, so the saved one is
    // put back at the end.
    Tarnwick::GameHooks::get().screenToWorld = [target](plat::Vec2f) { return target->gameObject()->transform.position(); };
    auto pressCentre = [&] {
        auto& in = plat::Input::get();
        in.pointerPosition = {640, 360};
        in.pointerDown = in.pointerHeld = true;
        scene.step(0.02f);
    };
    pressCentre();
    EXPECT_FALSE(target->dragThis);
    EXPECT_FALSE(effectAlive());
    EXPECT_EQ(lm->ActivatedBoost(), b);
    release();
    // The same press at the same point now gets through, which shows that the panel alone stopped
    // the first one and that the bomb stayed armed in between.
    panel->setActive(false);
    pressCentre();
    EXPECT_TRUE(effectAlive()) << "the board's own press applies the bomb";
    release();
    Tarnwick::GameHooks::get().screenToWorld = saved;
}

TEST_F(BoostersTest, RandomColourRecoloursThePlainItemsAroundOnly) {
    // Colours 3 to 5 are outside the level's three, so every recoloured item
    // shows; the last row keeps a move so the board is not regenerated.
    const char* level = "MODE 0\nSIZE 4/4\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 1/2/1000000\n"
                        "10 10 10 10\n10 10 10 10\n10 10 10 10\n10 10 10 10\n";
    struct Case {
        const char* name;
        int col, row;
        std::vector<std::string> colours;
        std::vector<std::pair<int, int>> recoloured;
    };
    // The booster works on the three by three block around the tapped item, cut off at the edges.
    // Around (1, 1) that is nine cells less the ingredient itself and the striped item at (2, 2),
    // leaving seven; from the corner (0, 0) only four cells exist.
    const std::vector<Case> cases = {
        {"around an ingredient", 1, 1, {"3434", "4I43", "34s4", "5355"},
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}}},
        {"on a corner", 0, 0, {"3434", "4343", "3434", "5355"}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelManager::Score = 0;
        build(level);
        fill(c.colours);
        // An ingredient target that would take any cell it is offered.
        auto ingr = std::make_shared<TargetObject>();
        ingr->type = Target::INGREDIENT;
        ingr->icon = "ingredient1";
        ingr->targetCount = 5;
        lm->targetObject = {ingr};
        play();
        lm->Limit = 1;
        std::vector<std::pair<int32_t, I>> before;
        // Stored row by row, so the cell at column col and row r is found at r * 4 + col; column
        // 2, row 1 is entry 6. It must be taken before the tap, as the comparison below needs the
        // old colours.
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 4; ++col) before.emplace_back(sq(col, r)->itemPtr()->COLOR, sq(col, r)->itemPtr()->currentType);
        BoostIcon* b = icon(B::Random_color, 1);
        b->ActivateBoost();
        // Unlike Bomb, this booster accepts a tap on an ingredient: it serves as the centre of the
        // block and is left unchanged itself.
        press(sq(c.col, c.row)->itemPtr());
        release();
        EXPECT_EQ(stock(B::Random_color), 0);
        ASSERT_TRUE(boardAtRest());
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 4; ++col) {
                SCOPED_TRACE(std::to_string(col) + "," + std::to_string(r));
                Item* it = sq(col, r)->itemPtr();
                ASSERT_NE(it, nullptr);
                if (std::find(c.recoloured.begin(), c.recoloured.end(), std::pair{col, r}) != c.recoloured.end()) {
                    EXPECT_LT(it->COLOR, 3);
                    EXPECT_EQ(it->currentType, I::NONE) << "never an ingredient";
                } else {
                    auto [colour, type] = before[static_cast<std::size_t>(r * 4 + col)];
                    EXPECT_EQ(it->COLOR, colour) << "outside the block, or a special";
                    EXPECT_EQ(it->currentType, type);
                }
            }
        EXPECT_EQ(LevelManager::Score, 0) << "nothing was destroyed";
        lm->InGameBoosts.clear();
    }
}

TEST_F(BoostersTest, HandKeepsALinelessSwapButNotALinelessIngredientSwap) {
    struct Case {
        const char* name;
        std::vector<std::string> colours;
        bool stays;
    };
    // Swapping the centre with its right neighbour turns the middle row 120 into 102. Column 1
    // then reads 1, 0, 0 and column 2 reads 2, 2, 1, so no three alike meet; with the ingredient
    // in the centre there is no line either.
    for (const Case& c : std::vector<Case>{{"plain items", {"012", "120", "201"}, true},
                                           {"with an ingredient", {"012", "1I0", "201"}, false}}) {
        SCOPED_TRACE(c.name);
        build(grid3x3);
        fill(c.colours);
        play();
        lm->Limit = 10;
        BoostIcon* hand = icon(B::Hand, 1);
        hand->ActivateBoost();
        Item* mover = sq(1, 1)->itemPtr();
        Item* other = sq(2, 1)->itemPtr();
        // The argument points against the move: -1 in x swaps with the next higher column, where
        // the other item stands.
        mover->SwitchDirection({-1, 0, 0});  // to the right
        ASSERT_TRUE(boardAtRest());
        EXPECT_EQ(lm->Limit, 10) << "no move is spent either way";
        // Hand is paid for only by a swap that stands: the stock drops from 1 to 0 and the slot
        // empties. An undone swap costs neither stock nor a move, so the player can try again.
        if (c.stays) {
            EXPECT_EQ(sq(2, 1)->itemPtr(), mover);
            EXPECT_EQ(sq(1, 1)->itemPtr(), other);
            EXPECT_EQ(stock(B::Hand), 0);
            EXPECT_EQ(lm->activeBoostType(), B::None);
        } else {
            EXPECT_EQ(sq(1, 1)->itemPtr(), mover) << "undone";
            EXPECT_EQ(stock(B::Hand), 1);
            EXPECT_EQ(lm->ActivatedBoost(), hand) << "still armed";
        }
        lm->InGameBoosts.clear();
    }
}

TEST_F(BoostersTest, PreLevelBoostersConvertDistinctItemsWhenTheBoardFills) {
    struct Case {
        const char* name;
        const char* level;
        int packages, bombs, striped;
    };
    const char* big = "MODE 0\nSIZE 5/5\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 1/2/1000000\n"
                      "10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n";
    // The large board has 25 cells for 5 + 1 + 5 = 11 conversions. The 3x3 board has nine: five
    // packages and one colour bomb leave three plain items, so only three of the five striped ones
    // find a place. No item is converted twice.
    for (const Case& c : std::vector<Case>{{"room for all", big, 5, 1, 5}, {"fewer plain items than asked", grid3x3, 5, 1, 3}}) {
        SCOPED_TRACE(c.name);
        lm->setGameStatus(GameState::Map);
        BoostIcon* packages = icon(B::Packages, 2);
        BoostIcon* stripes = icon(B::Stripes, 2);
        BoostIcon* colourBomb = icon(B::Colorful_bomb, 2);
        for (BoostIcon* b : {packages, stripes, colourBomb}) b->ActivateBoost();
        // One press asks for a whole batch, yet the fill later takes just one from each stock,
        // even on the 3x3 board where part of the striped batch finds no room.
        EXPECT_EQ(lm->BoostPackage, 5);
        EXPECT_EQ(lm->BoostStriped, 5);
        EXPECT_EQ(lm->BoostColorfullBomb, 1);
        EXPECT_TRUE(packages->check && stripes->check && colourBomb->check);
        EXPECT_EQ(stock(B::Packages), 2) << "selecting spends nothing";

        // The text is parsed without the build helper, because the change to WaitForPopup makes
        // the cells and items itself, and the conversions belong to that fill.
        lm->currentLevel = 1;
        ASSERT_TRUE(lm->ProcessGameDataFromString(c.level));
        lm->setGameStatus(GameState::WaitForPopup);  // builds and fills the board
        settle(1.0);
        lm->setGameStatus(GameState::BlockedGame);  // no move search on the test board
        EXPECT_EQ(countType(I::PACKAGE), c.packages);
        EXPECT_EQ(countType(I::BOMB), c.bombs);
        EXPECT_EQ(countType(I::VERTICAL_STRIPPED) + countType(I::HORIZONTAL_STRIPPED), c.striped);
        for (B kind : {B::Packages, B::Stripes, B::Colorful_bomb}) EXPECT_EQ(stock(kind), 1) << boostKey(kind);
        // The fill uses up the pending counts, so they cannot be applied a second time. The check
        // on the button is kept apart from them and stays set.
        EXPECT_EQ(lm->BoostPackage + lm->BoostStriped + lm->BoostColorfullBomb, 0);
        EXPECT_TRUE(packages->check) << "the ticks stay";
        lm->InGameBoosts.clear();
    }
}

TEST_F(BoostersTest, PressingASelectedPreLevelButtonUnselectsIt) {
    lm->setGameStatus(GameState::Map);
    BoostIcon* packages = icon(B::Packages, 1);
    packages->ActivateBoost();
    ASSERT_TRUE(packages->check);
    // The second press takes the pending batch back to 0. The board is still filled afterwards, to
    // show that no package turns up and that the stock of 1 is not charged.
    packages->ActivateBoost();
    EXPECT_FALSE(packages->check);
    EXPECT_EQ(lm->BoostPackage, 0);
    lm->currentLevel = 1;
    ASSERT_TRUE(lm->ProcessGameDataFromString(grid3x3));
    lm->setGameStatus(GameState::WaitForPopup);
    settle(1.0);
    lm->setGameStatus(GameState::BlockedGame);
    EXPECT_EQ(countType(I::PACKAGE), 0);
    EXPECT_EQ(stock(B::Packages), 1);
}

TEST_F(BoostersTest, ShippedPanelShowsTheStockAndArmsOnClick) {
    auto panel = plat::SceneLoader::loadFile("ui/minigame/Panel_Boosts.json");
    ASSERT_TRUE(panel);
    scene.root()->addChild(panel);
    setStock(B::Bomb, 3);
    lm->load(nlohmann::json{{"InGameBoosts", {"Panel_Boosts/Boost_ExtraMoves", "Panel_Boosts/Boost_Bomb",
                                              "Panel_Boosts/Boost_RandomColor"}},
                            {"emptyBoostIcon", "Panel_Boosts/Boost_Empty"}});
    // Order matters: the panel is in the scene first, load then takes in the paths, and this call
    // turns them into icons. Here the panel's own empty icon takes the place of the one from
    // SetUp.
    lm->bindBoostIcons();
    ASSERT_EQ(lm->InGameBoosts.size(), 3u);
    ASSERT_TRUE(lm->emptyBoostIcon);
    EXPECT_EQ(lm->emptyBoostIcon->type, B::None);
    build(grid3x3);
    fill({"012", "120", "201"});
    play();
    scene.step(0.02f);
    plat::GameObject* bombButton = panel->findChild("Boost_Bomb");
    EXPECT_EQ(bombButton->findChild("Indicator/Image/Count")->getComponent<plat::Text>()->text, "3");
    // No stock was ever written for extra moves, and a missing setting counts as 0.
    EXPECT_EQ(panel->findChild("Boost_ExtraMoves/Indicator/Image/Count")->getComponent<plat::Text>()->text, "0");
    // Goes through the real button and not ActivateBoost, so the wiring in the shipped panel is
    // tested as well.
    ASSERT_TRUE(bombButton->getComponent<plat::Button>()->click());
    EXPECT_EQ(lm->activeBoostType(), B::Bomb);
    EXPECT_FALSE(plat::Log::contains("no booster button"));
}

// In the work game the armed button wears its gold face, the others are
// dimmed and still count their stock; the moves button names what a press
// adds on this level.
TEST_F(BoostersTest, WorkGameButtonsShowTheArmedOneAndNameTheLevelsAmount) {
    auto panel = plat::SceneLoader::loadFile("ui/minigame/Panel_Boosts.json");
    ASSERT_TRUE(panel);
    scene.root()->addChild(panel);
    lm->load(nlohmann::json{{"InGameBoosts", {"Panel_Boosts/Boost_ExtraMoves", "Panel_Boosts/Boost_Bomb",
                                              "Panel_Boosts/Boost_RandomColor"}}});
    lm->bindBoostIcons();
    setStock(B::Bomb, 2);
    setStock(B::Random_color, 2);
    build(grid3x3);
    fill({"012", "120", "201"});
    play();
    auto shown = [&](const char* button, const char* child) {
        return panel->findChild(button)->findChild(child)->activeSelf();
    };
    // The kind of limit changes while the panel is up, and one step is enough to refresh the name.
    // The amounts match what a press really adds, 5 on a moves level and 30 on a time level.
    for (const auto& [limit, name] : {std::pair{LIMIT::MOVES, "+5 moves"}, std::pair{LIMIT::TIME, "+30 sec"}}) {
        lm->limitType = limit;
        scene.step(0.02f);
        EXPECT_EQ(panel->findChild("Boost_ExtraMoves/Text_Name")->getComponent<plat::Text>()->text, name);
    }

    for (const char* b : {"Boost_ExtraMoves", "Boost_Bomb", "Boost_RandomColor"}) {
        EXPECT_FALSE(shown(b, "Armed")) << b;
        EXPECT_FALSE(shown(b, "Lock")) << b;
    }
    panel->findChild("Boost_Bomb")->getComponent<BoostIcon>()->ActivateBoost();
    scene.step(0.02f);
    EXPECT_TRUE(shown("Boost_Bomb", "Armed"));
    EXPECT_FALSE(shown("Boost_Bomb", "Lock"));
    // In the work game Lock is only a look: another booster can still replace the armed one, so
    // its stock has to stay readable.
    for (const char* b : {"Boost_ExtraMoves", "Boost_RandomColor"}) {
        EXPECT_FALSE(shown(b, "Armed")) << b;
        EXPECT_TRUE(shown(b, "Lock")) << b;
        EXPECT_TRUE(shown(b, "Indicator")) << b << ": the stock stays in sight";
    }
    panel->findChild("Boost_Bomb")->getComponent<BoostIcon>()->ActivateBoost();  // disarmed again
    scene.step(0.02f);
    for (const char* b : {"Boost_ExtraMoves", "Boost_Bomb", "Boost_RandomColor"}) {
        EXPECT_FALSE(shown(b, "Armed")) << b;
        EXPECT_FALSE(shown(b, "Lock")) << b;
    }
}

TEST_F(BoostersTest, StandAloneButtonsLockTheOthersAndShowTheirBadges) {
    // Answers false for this test only, since the base SetUp resets the hooks before the next one.
    // The other tests keep the default, under which the buttons behave as in the work game.
    Tarnwick::GameHooks::get().workGame = [] { return false; };
    auto panel = plat::SceneLoader::loadFile("ui/minigame/Panel_Boosts.json");
    ASSERT_TRUE(panel);
    scene.root()->addChild(panel);
    lm->load(nlohmann::json{{"InGameBoosts", {"Panel_Boosts/Boost_Bomb", "Panel_Boosts/Boost_RandomColor"}}});
    lm->bindBoostIcons();
    auto* bomb = panel->findChild("Boost_Bomb")->getComponent<BoostIcon>();
    auto* colour = panel->findChild("Boost_RandomColor")->getComponent<BoostIcon>();
    setStock(B::Bomb, 2);
    setStock(B::Random_color, 0);
    build(grid3x3);
    fill({"012", "120", "201"});
    play();
    scene.step(0.02f);
    auto shown = [](BoostIcon* b, const char* child) { return b->gameObject()->findChild(child)->activeSelf(); };
    EXPECT_FALSE(shown(bomb, "Indicator/Plus"));
    EXPECT_TRUE(shown(colour, "Indicator/Plus")) << "an empty stock offers more";

    bomb->ActivateBoost();
    // The lock follows at once, without a step, and here it hides the stock as well.
    EXPECT_TRUE(colour->IsLocked());
    EXPECT_FALSE(shown(colour, "Indicator"));
    EXPECT_FALSE(bomb->IsLocked());
    // Stock is given first, so that the refusal below can come only from the lock and not from an
    // empty stock.
    setStock(B::Random_color, 3);
    scene.step(0.02f);
    colour->ActivateBoost();
    EXPECT_EQ(lm->ActivatedBoost(), bomb) << "a locked button arms nothing";

    bomb->ActivateBoost();
    EXPECT_FALSE(colour->IsLocked());
    EXPECT_TRUE(shown(colour, "Indicator"));
    // The tick takes the place of the count, and InitBoost undoes both, so the two are never shown
    // together.
    colour->Check();
    EXPECT_TRUE(shown(colour, "Indicator/Image/Check"));
    EXPECT_FALSE(shown(colour, "Indicator/Image/Count"));
    colour->InitBoost();
    EXPECT_FALSE(colour->check);
    EXPECT_TRUE(shown(colour, "Indicator/Image/Count"));
}

TEST_F(BoostersTest, BurstTakesTheTappedItemsScoreColour) {
    // The entry's index is the item colour, so colour 1 gets the green second entry. A colour may
    // be a hex text or an array of channels; an entry that is neither is reported in the log and
    // loading goes on.
    lm->load(nlohmann::json{{"scoresColors", {"#FF0000", {0, 1, 0}, "not a colour"}}});
    EXPECT_TRUE(plat::Log::contains("scoresColors entry \"not a colour\""));
    struct Case {
        const char* name;
        B kind;
        plat::Color burst;
        bool circle;
    };
    for (const Case& c : std::vector<Case>{{"bomb", B::Bomb, {0, 1, 0, 1}, false},
                                           {"random colour", B::Random_color, plat::Color::white(), true}}) {
        SCOPED_TRACE(c.name);
        build(grid3x3);
        fill({"012", "120", "201"});
        play();
        icon(c.kind, 1)->ActivateBoost();
        // Column 0 of the middle row 120, hence colour 1. A bomb's burst must be green there,
        // while random colour keeps a white burst and adds the circle.
        press(sq(0, 1)->itemPtr());  // colour 1
        release();
        plat::GameObject* firework = scene.find("Firework(Clone)");
        ASSERT_NE(firework, nullptr);
        plat::Color got = firework->getComponent<plat::SpriteRenderer>()->color;
        EXPECT_TRUE(got.r == c.burst.r && got.g == c.burst.g && got.b == c.burst.b);
        EXPECT_EQ(scene.find("CircleExpl(Clone)") != nullptr, c.circle);
        // The burst lasts one second, so 1.2 seconds is enough to see it removed and keeps it from
        // being found by the next case.
        settle(1.2);
        EXPECT_EQ(scene.find("Firework(Clone)"), nullptr) << "gone after a second";
        lm->InGameBoosts.clear();
    }
}

TEST_F(BoostersTest, EffectAppliesAtTheEndOfItsAnimation) {
    // Must follow SetUp, which switches to zero-length clips; with those the effect would end at
    // once and there would be no moment before the bomb lands to look at.
    plat::Animator::setZeroLengthClips(false);  // the shipped clip table
    build(grid3x3);
    fill({"012", "120", "201"});
    play();
    icon(B::Bomb, 1)->ActivateBoost();
    Item* target = sq(1, 1)->itemPtr();
    press(target);
    release();
    // Together with the steps of press and release this is about 0.34 seconds into the effect,
    // while the clip still runs, so the item must be whole.
    settle(0.3);
    EXPECT_FALSE(target->destroying) << "the burst is still playing";
    ASSERT_TRUE(boardAtRest());
    EXPECT_NE(sq(1, 1)->itemPtr(), target) << "bombed once the clip ended";
    EXPECT_FALSE(plat::Log::contains("got no end of its animation"));
}

TEST_F(BoostersTest, MissingEffectResourceStillAppliesTheBooster) {
    build(grid3x3);
    fill({"012", "120", "201"});
    play();
    // Moved only after the board is built and filled, so that just the effect fails to load. The
    // booster must still act, spend its stock and free the board, or the level would hang; the log
    // names the resource it could not find.
    plat::Assets::setRoot(std::filesystem::temp_directory_path() / "no-such-assets");
    icon(B::Bomb, 1)->ActivateBoost();
    Item* target = sq(1, 1)->itemPtr();
    press(target);
    release();
    ASSERT_TRUE(boardAtRest());
    EXPECT_NE(sq(1, 1)->itemPtr(), target);
    EXPECT_EQ(stock(B::Bomb), 0);
    EXPECT_TRUE(plat::Log::contains("Prefabs/Effects/bomb"));
}

/*
 * Tests the clothes shop in two layers: first the plain tables and price draws of
 * ClothesShopStock, then the Panel_Butik screen in the loaded scene. In the second layer openAt
 * puts the player at a shop and opens the screen, which dresses a preview copy of the hero;
 * generateLookAction draws a further look, and buyAction turns the current one into an entry of
 * player->clothes. The tests read the chosen set, pieces, price and charm from the panel and
 * compare them with the preview, the player and the save. Looks are drawn at random, so many tests
 * repeat the draw and check a rule that has to hold for each result.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iomanip>
#include <set>
#include <utility>

#include "city/ClothesShopStock.h"
#include "city/HeroPreview.h"
#include "city/Panel_Butik.h"
#include "content/Task.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Numbers.h"
#include "tests/support/HeroParts.h"
#include "tests/support/SceneWorld.h"

namespace {

using Stock = ClothesShopStock;
using Sets = std::vector<std::string>;

// The lists are compared as vectors, so their order counts as well as their content.
TEST(ClothesShopStockTest, SetsAndAccessoriesFollowTheHerosSexAndTheShopsLevel) {
    struct Case {
        ::sex sex;
        int32_t level;
        Sets sets;
        Sets accessories;
    };
    const Case cases[] = {
        {::sex::male, 1, {"Set_10", "Set_8", "Set_1", "Set_9"}, {"Hats", "Headphones"}},
        {::sex::male, 2, {"Set_3", "Set_4", "Set_5", "Set_6"}, {"Hats", "Sunglasses", "Headphones"}},
        {::sex::male, 3, {"Set_2", "Set_7"}, {"Hats", "Sunglasses", "Watches", "Headphones"}},
        {::sex::male, 4, {}, {"Glasses", "Watches"}},
        {::sex::male, 5, {}, {"Glasses", "Watches"}},
        {::sex::female, 1, {"Set_10", "Set_9"}, {"Headphones", "Bracelets"}},
        {::sex::female, 2, {"Set_11", "Set_5"}, {"Sunglasses", "Headphones", "Bracelets"}},
        {::sex::female, 3, {"Set_8", "Set_6"}, {"Sunglasses", "Watches", "Headphones", "Earrings", "Chokers", "Bracelets"}},
        {::sex::female, 4, {"Set_2", "Set_4"}, {"Glasses", "Watches", "Earrings", "Chokers", "Bracelets"}},
        {::sex::female, 5, {"Set_7", "Set_3", "Set_1"}, {"Glasses", "Watches", "Earrings", "Chokers", "Bracelets"}},
        // Any sex but male shops as a woman; levels outside 1..5 offer nothing.
        {::sex::none, 1, {"Set_10", "Set_9"}, {"Headphones", "Bracelets"}},
        {::sex::male, 0, {}, {}},
        {::sex::female, 6, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sex " << static_cast<int>(c.sex) << " level " << c.level);
        EXPECT_EQ(Stock::setsFor(c.sex, c.level), c.sets);
        EXPECT_EQ(Stock::accessoryGroupsFor(c.sex, c.level), c.accessories);
    }
}

// A price range includes its lower bound and excludes its upper one. A range of 0 to 0 stands for
// something this sex is not sold, and its drawn price has to be 0.
TEST(ClothesShopStockTest, PricesFactorsAndCharm) {
    using R = Stock::PriceRange;
    const std::tuple<::sex, const char*, R> ranges[] = {
        {::sex::male, "Set_1", {25, 50}},       {::sex::female, "Set_1", {80, 160}},
        {::sex::male, "Set_8", {15, 20}},       {::sex::female, "Set_9", {20, 25}},
        {::sex::male, "Set_11", {0, 0}},        {::sex::female, "Set_11", {25, 50}},
        {::sex::male, "Earrings", {0, 0}},      {::sex::female, "Earrings", {50, 150}},
        {::sex::male, "Watches", {100, 200}},   {::sex::female, "Bracelets", {10, 40}},
        {::sex::male, "Set_12", {0, 0}},        {::sex::female, "Skin", {0, 0}},
    };
    for (const auto& [sex, id, range] : ranges) {
        EXPECT_EQ(Stock::priceRange(sex, id), range) << id;
        for (int i = 0; i < 50; ++i) {
            const double p = Stock::drawPrice(sex, id);
            // Equal to its own floor means a whole number: the level factor, not the draw, is what
            // brings in fractions.
            EXPECT_EQ(p, std::floor(p)) << id;
            if (range.to == 0) {
                EXPECT_EQ(p, 0) << id;
            } else {
                EXPECT_TRUE(p >= range.from && p < range.to) << id << " drew " << p;
            }
        }
    }
    // The upper bound is never drawn, the lower one is.
    std::set<double> seen;
    // The range 15 to 20 leaves five possible prices. If they are drawn evenly, 400 draws leave
    // practically no chance of missing one, so the exact set can be expected.
    for (int i = 0; i < 400; ++i) seen.insert(Stock::drawPrice(::sex::male, "Set_8"));
    EXPECT_EQ(seen, (std::set<double>{15, 16, 17, 18, 19}));

    // Levels 0 and 1 leave the price as it is; from level 2 on, the values listed add a tenth per
    // level, so level 3 gives 1.3.
    const std::pair<int32_t, double> factors[] = {{0, 1}, {1, 1}, {2, 1.2}, {3, 1.3}, {5, 1.5}};
    for (const auto& [level, f] : factors) EXPECT_DOUBLE_EQ(Stock::levelFactor(level), f) << level;

    // One point for each full hundred, with the rest dropped: 199.5 gives 1 and 250 gives 2. A
    // negative price gives 0, not a negative bonus.
    const std::pair<double, int32_t> charm[] = {{0, 0}, {-150, 0}, {99.9, 0}, {100, 1}, {199.5, 1}, {250, 2}};
    for (const auto& [price, points] : charm) EXPECT_EQ(Stock::charmBonus(price), points) << price;
}

// Starts each test with a new player and the shop screen looked up but not yet opened. The panel
// and preview belong to the scene; the fixture holds plain pointers to them.
class ClothesShop : public RecordingHubsWorld {
protected:
    void SetUp() override {
        RecordingHubsWorld::SetUp();
        newGame();
        screen = hudAt("Panel_Butik");
        ASSERT_TRUE(screen);
        shop = screen->getComponent<Panel_Butik>();
        ASSERT_TRUE(shop) << "the shop screen carries its component";
    }
    // Stands at the shop and opens it the way the place panel does.
    void openAt(const std::string& id, int32_t level = 0) {
        Build* b = place(id);
        ASSERT_TRUE(b) << id;
        // The default 0 keeps the level the building already has. Another value is written to the
        // building itself and stays there for later openings in the same test.
        if (level) b->levelBuild = level;
        player->currentBuild = b->gameObject();
        player->currentBuildID = b->idBuild;
        player->choosedBuildOnMap = nullptr;
        ui->openPanelBuildActions();
        ASSERT_TRUE(screen->activeSelf());
    }
    // Null once the copy is destroyed, so it is asked for afresh each time instead of being kept.
    // dancing() needs a live preview.
    plat::GameObject* preview() const { return shop->myPlayerMenuObject.get(); }
    bool dancing() const { return HeroPreview::animator(preview())->getBool("Dance_1"); }
    // Sums the progress of all the player's tasks of one type, and gives 0 when there is none.
    // Progress may already stand above 0, so tests compare the values before and after a purchase.
    int32_t counted(typeTask type) const {
        int32_t n = 0;
        for (const auto& [id, task] : player->tasks)
            if (task && task->type == type) n += task->countDone;
        return n;
    }
    // Every part of the hero with its own active flag, to compare before and after.
    static std::vector<std::pair<std::string, bool>> parts(const plat::GameObject* o, const std::string& at = "") {
        // Lists parents before children, each under its full path, and descends into inactive
        // parts too. Comparing two lists therefore catches a switched flag on a hidden part as
        // well as an added, removed or moved object.
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& c : o->children()) {
            const std::string path = at + "/" + c->name;
            out.emplace_back(path, c->activeSelf());
            auto below = parts(c.get(), path);
            out.insert(out.end(), below.begin(), below.end());
        }
        return out;
    }
    // The pieces of the look the shop shows, as they stand on the preview.
    void expectPreviewWears(const Panel_Butik& s) const {
        plat::GameObject* outfit = preview()->findChild(s.idMainSet);
        ASSERT_TRUE(outfit) << s.idMainSet;
        EXPECT_TRUE(outfit->activeSelf());
        for (const auto& [group, piece] : s.list_extraSets) {
            plat::GameObject* g = outfit->findChild(group);
            ASSERT_TRUE(g) << group;
            // Checks the siblings too: a piece left on from an earlier look fails just as a
            // missing one does.
            for (const auto& c : g->children()) EXPECT_EQ(c->activeSelf(), c->name == piece) << c->name;
        }
    }

    plat::GameObject* screen = nullptr;
    Panel_Butik* shop = nullptr;
};

TEST_F(ClothesShop, OpeningDressesAPreviewCopyWithTheShopsCameraAndNoHud) {
    openAt("build_butik_1");
    EXPECT_EQ(mode(), modeGame::openedMenu);
    EXPECT_EQ(shop->build, place("build_butik_1"));
    EXPECT_EQ(shop->myPlayer, player);
    ASSERT_TRUE(hub->butikCamera()) << "the shop camera is found by name";
    EXPECT_TRUE(hub->butikCamera()->enabled());
    EXPECT_FALSE(hub->sceneCamera()->enabled());
    for (const char* group : {"UpperUI", "LowerUI", "ControlUI", "MyPlayerUI"}) EXPECT_FALSE(hudAt(group)->activeSelf());

    ASSERT_TRUE(preview());
    EXPECT_EQ(preview()->name, "MyPlayerMenu");
    EXPECT_EQ(preview()->parent(), shop->positionMyPlayerObject);
    EXPECT_EQ(preview()->transform.localScale().x, 3);
    EXPECT_EQ(preview()->transform.localPosition().x, 0);
    // The component is looked for only after a frame has run, which gives its removal time to take
    // effect.
    harness.stepFrames(1);
    EXPECT_FALSE(preview()->getComponent<MyPlayer>()) << "the copy is no second player";
    EXPECT_EQ(hub->livePlayer(), player);

    // A level-1 shop dresses a man in one of its four sets, one piece per group, head and skin on.
    const Sets offered = ClothesShopStock::setsFor(::sex::male, 1);
    // The set is drawn at random, so the test asks whether it is one of those on offer, not which
    // one it is.
    EXPECT_NE(std::find(offered.begin(), offered.end(), shop->idMainSet), offered.end()) << shop->idMainSet;
    EXPECT_EQ(shop->list_extraSets.size(), 3u);
    expectPreviewWears(*shop);
    // The skin hangs below the chosen outfit, while the head has a branch of its own. Both ids
    // come from the settings, so the copy keeps the hero's own features.
    EXPECT_TRUE(preview()->findChild(shop->idMainSet + "/Skin/" + settings->getString("skinId"))->activeSelf());
    EXPECT_TRUE(preview()->findChild("Head/" + settings->getString("headId"))->activeSelf());
    EXPECT_EQ(harness.text("Game/HUD/Panel_Butik/Panel_Side/Text_Price"), plat::numberText(shop->currentPriceSet) + "$");
    EXPECT_FALSE(dancing());
}

TEST_F(ClothesShop, AWomanAtALevelOneShopPaysTwentyToTwentyFourAPiece) {
    // The scene's hero is a man; a woman's tree stands in as the source of the preview.
    plat::GameObject* woman = harness.load("hero/female.json");
    player->sex = ::sex::female;
    openAt("build_butik_1", 1);
    // Opening the screen has already made a preview from the scene's man. With the source
    // replaced, addMyPlayer builds it again from the woman; without that call the looks would be
    // put on the wrong tree.
    shop->myPlayerObject = woman;
    shop->addMyPlayer();
    std::set<std::string> setsSeen;
    int plain = 0;
    for (int i = 0; i < 60; ++i) {
        shop->generateLookAction();
        SCOPED_TRACE(shop->idMainSet);
        setsSeen.insert(shop->idMainSet);
        // These six kinds are not in the level 1 list for a woman, which has only headphones and
        // bracelets.
        for (const std::string* id : {&shop->idHat, &shop->idSunglasses, &shop->idGlasses, &shop->idWatches,
                                      &shop->idEarrings, &shop->idChoker})
            EXPECT_EQ(*id, "");
        ASSERT_EQ(shop->list_extraSets.size(), 3u);
        expectPreviewWears(*shop);
        // Accessories add to the price, so the bounds are checked only on looks without them.
        // Three pieces at 20 to 24 each, with factor 1, make 60 to 72.
        if (shop->idHeadphones.empty() && shop->idBracelet.empty()) {
            ++plain;
            EXPECT_GE(shop->currentPriceSet, 3 * 20);
            EXPECT_LE(shop->currentPriceSet, 3 * 24);
        }
    }
    EXPECT_EQ(setsSeen, (std::set<std::string>{"Set_10", "Set_9"}));
    // Without at least one plain look the price bounds above would never have been checked.
    EXPECT_GT(plain, 0);
}

TEST_F(ClothesShop, ALevelFiveShopChargesHalfAsMuchAgainAndDoesNotRound) {
    plat::GameObject* woman = harness.load("hero/female.json");
    player->sex = ::sex::female;
    openAt("build_butik_3", 5);
    shop->myPlayerObject = woman;
    shop->addMyPlayer();
    bool halfSeen = false;
    for (int i = 0; i < 40; ++i) {
        shop->generateLookAction();
        // Undoes the level 5 factor to get back the sum of the drawn prices, which must be whole.
        // A sum of 241 costs 361.5, and 361.5 / 1.5 is 241 again; the tolerance covers the
        // division.
        const double base = shop->currentPriceSet / 1.5;
        EXPECT_NEAR(base, std::round(base), 1e-9) << shop->currentPriceSet;
        halfSeen = halfSeen || shop->currentPriceSet != std::floor(shop->currentPriceSet);
        EXPECT_EQ(shop->bonusCharm, ClothesShopStock::charmBonus(shop->currentPriceSet));
    }
    EXPECT_TRUE(halfSeen) << "an odd sum times 1.5 keeps its half";
}

// The level factor has no exact binary value: a look's total is summed in
// cents, so its price is a whole number of cents and a total of 300 gives 3 charm.
TEST_F(ClothesShop, ALooksPriceIsWholeCentsAndItsCharmCountsWholeHundreds) {
    int64_t sum = 0;
    // The six prices add up to 250, and 250 times 1.2 is 300. In cents the pieces are 4800, 5640,
    // 9480, 960, 5880 and 3240, exactly 30000 together, where a sum of doubles could end just
    // below 300 and lose a point of charm.
    for (double piece : {40, 47, 79, 8, 49, 27}) sum += ClothesShopStock::pieceCents(2, piece);
    EXPECT_EQ(sum, 30000);
    EXPECT_EQ(ClothesShopStock::pieceCents(5, 33), 4950);
    EXPECT_EQ(ClothesShopStock::pieceCents(1, 33), 3300);

    plat::GameObject* woman = harness.load("hero/female.json");
    for (int32_t level : {2, 3, 4}) {
        const bool female = level == 4;  // a man finds nothing at level 4
        player->sex = female ? ::sex::female : ::sex::male;
        openAt("build_butik_1", level);
        if (female) {
            shop->myPlayerObject = woman;
            shop->addMyPlayer();
        }
        for (int i = 0; i < 150; ++i) {
            shop->generateLookAction();
            const double price = shop->currentPriceSet;
            const int64_t cents = std::llround(price * 100);
            // Exact equality on purpose: the price has to be the very double that a whole number
            // of cents divided by 100 gives. A total summed from fractions could differ in its
            // last digits.
            ASSERT_EQ(price, static_cast<double>(cents) / 100) << "level " << level << ": " << std::setprecision(17) << price;
            // Integer division drops the started hundred: 29999 cents give 2 points, 30000 give 3.
            EXPECT_EQ(shop->bonusCharm, cents / 10000) << price;
        }
        // Each pass leaves the shop, so the next level is met by a fresh opening.
        ASSERT_TRUE(harness.click("Game/HUD/Panel_Butik/Button_Close"));
    }
}

TEST_F(ClothesShop, AManIsNeverOfferedEarringsChokersOrBracelets) {
    // The three levels at which a man finds an outfit at all.
    for (int32_t level : {1, 2, 3}) {
        openAt("build_butik_1", level);
        for (int i = 0; i < 25; ++i) {
            shop->generateLookAction();
            // The joined text is empty only if all three ids are.
            EXPECT_EQ(shop->idEarrings + shop->idChoker + shop->idBracelet, "") << level;
            // Makes sure a look was really drawn; an empty one would pass the check above for the
            // wrong reason.
            EXPECT_FALSE(shop->idMainSet.empty());
        }
        ASSERT_TRUE(harness.click("Game/HUD/Panel_Butik/Button_Close"));
    }
}

// Whatever look a shop dresses the preview in, the preview draws exactly its
// pieces besides the hero's own hair: every piece a shop can pick is on the
// figure and draws, for a man and for a woman at every level with outfits.
TEST_F(ClothesShop, EveryLookItDressesIsDrawnPieceForPiece) {
    plat::GameObject* woman = harness.load("hero/female.json");
    // Runs parallel to the ids array below: position k in both names the same kind of accessory,
    // so a change of order in one has to be made in the other.
    const char* groups[] = {"Hats", "Sunglasses", "Glasses", "Watches", "Headphones", "Earrings", "Chokers", "Bracelets"};
    for (::sex s : {::sex::male, ::sex::female}) {
        const std::string who = s == ::sex::male ? "Male" : "Female";
        // Set before the shop opens, so that the preview is dressed with a skin and head that
        // exist for this sex.
        settings->setString("skinId", "TCP_" + who + "_Skin_2");
        settings->setString("headId", "TCP_" + who + "_Head_2");
        // The man's own hairstyle and beard are drawn whatever he tries on; for the woman's tree
        // no hair is expected.
        const std::set<std::string> hair = s == ::sex::male ? std::set<std::string>{"Hairstyles/Hairstyles/TCP_Male_Hairstyle_02B",
                                                                                   "Hairstyles/Beards/TCP_Male_Beard_02B"}
                                                            : std::set<std::string>{};
        for (int32_t level = 1; level <= 5; ++level) {
            // A man has no sets at levels 4 and 5, so there is no look to compare.
            if (ClothesShopStock::setsFor(s, level).empty()) continue;
            player->sex = s;
            openAt("build_butik_1", level);
            if (s == ::sex::female) {
                shop->myPlayerObject = woman;
                shop->addMyPlayer();
            }
            for (int i = 0; i < 30; ++i) {
                shop->generateLookAction();
                // The expected drawing is built as paths from the hero's root: hair, one piece per
                // slot, the skin below the outfit, the head, and each accessory whose id is not
                // empty.
                std::set<std::string> want = hair;
                for (const auto& [slot, piece] : shop->list_extraSets) want.insert(shop->idMainSet + "/" + slot + "/" + piece);
                want.insert(shop->idMainSet + "/Skin/TCP_" + who + "_Skin_2");
                want.insert("Head/TCP_" + who + "_Head_2");
                const std::string* ids[] = {&shop->idHat, &shop->idSunglasses, &shop->idGlasses, &shop->idWatches,
                                            &shop->idHeadphones, &shop->idEarrings, &shop->idChoker, &shop->idBracelet};
                for (std::size_t k = 0; k < std::size(ids); ++k)
                    if (!ids[k]->empty()) want.insert(std::string("Accessories/") + groups[k] + "/" + *ids[k]);
                // Both sides are sets of paths, so a chosen piece that does not draw and a
                // leftover that still does fail alike.
                ASSERT_EQ(heroparts::drawn(*preview()), want) << who << " at level " << level << " in " << shop->idMainSet;
            }
            ASSERT_TRUE(harness.click("Game/HUD/Panel_Butik/Button_Close"));
        }
    }
}

TEST_F(ClothesShop, BuyingSavesTheLookWearsItAndPaysForIt) {
    player->balance = 100000;
    openAt("build_butik_1", 3);
    // The look is noted before the click, so the saved entry is compared with what was on show at
    // the time of buying.
    const double price = shop->currentPriceSet;
    const int32_t charm = shop->bonusCharm;
    const std::string set = shop->idMainSet;
    const auto pieces = shop->list_extraSets;
    const int32_t anyBefore = counted(typeTask::buyAnyClothes_25);
    // Drops earlier writes, so the check for a non-empty list below can only be met by the
    // purchase.
    save->clearWrites();

    ASSERT_TRUE(harness.click("Game/HUD/Panel_Butik/Panel_Side/Button_Buy"));
    EXPECT_DOUBLE_EQ(player->balance, 100000 - price);
    // The look the new player started with, plus the one just bought.
    ASSERT_EQ(player->clothes.size(), 2u);
    const structClothesPlayer& look = player->clothes.at(player->idLook);
    // rfind with position 0 can only match at the start, so this asks whether the id begins with
    // the set's name and an underscore.
    EXPECT_EQ(player->idLook.rfind(set + "_", 0), 0u) << player->idLook;
    EXPECT_EQ(look.idMainSet, set);
    ASSERT_TRUE(look.list_extraSets);
    EXPECT_EQ(*look.list_extraSets, pieces);
    EXPECT_DOUBLE_EQ(look.price, price);
    EXPECT_EQ(look.points_charm, charm);
    EXPECT_EQ(look.idSkin, settings->getString("skinId"));
    EXPECT_EQ(look.idHairstyle, "");
    EXPECT_EQ(std::get<1>(player->getCharm()), charm);
    EXPECT_FALSE(save->writes().empty());
    EXPECT_EQ(save->file("player.fun")->clothes.size(), 2u) << "the new look is in the save";
    EXPECT_EQ(hub->storySteps.back(), 26);
    EXPECT_EQ(counted(typeTask::buyAnyClothes_25), anyBefore + 1);
    EXPECT_EQ(richList->uploads, 0) << "the purchase uploads nothing";

    // The hero itself now wears the pieces.
    plat::GameObject* outfit = player->playerObject()->findChild(set);
    for (const auto& [group, piece] : pieces) EXPECT_TRUE(outfit->findChild(group + "/" + piece)->activeSelf());

    // One look, one sale: the button waits for the next look; the hero dances for three seconds.
    EXPECT_FALSE(hudAt("Panel_Butik/Panel_Side/Button_Buy")->getComponent<plat::Button>()->interactable);
    // Calls the action directly, past the disabled button: the second sale must be refused by the
    // action too.
    shop->buyAction();
    EXPECT_EQ(player->clothes.size(), 2u);
    EXPECT_TRUE(shop->effectBuy->activeSelf());
    EXPECT_TRUE(dancing());
    ASSERT_TRUE(shop->isInvoking("MoveRoutine"));
    // The two steps lie on either side of the three seconds: 2.8 is still before the end, 2.8 +
    // 0.4 = 3.2 is after it.
    harness.stepSeconds(2.8, 0.2f);
    EXPECT_TRUE(dancing()) << "still dancing before the three seconds are up";
    harness.stepSeconds(0.4, 0.2f);
    EXPECT_FALSE(dancing());
    EXPECT_TRUE(HeroPreview::animator(preview())->getBool("Idle"));
    EXPECT_FALSE(shop->effectBuy->activeSelf());

    ASSERT_TRUE(harness.click("Game/HUD/Panel_Butik/Panel_Side/Button_NewLook"));
    EXPECT_TRUE(hudAt("Panel_Butik/Panel_Side/Button_Buy")->getComponent<plat::Button>()->interactable);
}

TEST_F(ClothesShop, CareerAndShowBusinessTasksCountTheirSets) {
    player->balance = 100000;
    openAt("build_butik_1", 3);
    // The order of the kinds gives the columns of added in the cases below.
    const typeTask kinds[] = {typeTask::buyClothesCareer_3, typeTask::buyClothesCareer_10,
                              typeTask::buyClothesShowBusiness_3, typeTask::buyClothesShowBusiness_10,
                              typeTask::buyAnyClothes_25, typeTask::buyAnyClothes_50};
    struct Case {
        const char* set;
        std::array<int32_t, 6> added;
    };
    // Set_2 counts for career and show business, Set_5, Set_6 and Set_7 for career only, and the
    // other two just as any clothes.
    const Case cases[] = {
        {"Set_2", {1, 1, 1, 1, 1, 1}}, {"Set_5", {1, 1, 0, 0, 1, 1}}, {"Set_6", {1, 1, 0, 0, 1, 1}},
        {"Set_7", {1, 1, 0, 0, 1, 1}}, {"Set_8", {0, 0, 0, 0, 1, 1}}, {"Set_1", {0, 0, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        // A look can be sold once, so each case needs a new one before it can buy. The set's id is
        // then overwritten to fix which set the tasks see, whatever was drawn.
        shop->generateLookAction();
        shop->idMainSet = c.set;
        std::array<int32_t, 6> before{};
        // Tasks keep their progress from the earlier cases, so only the difference made by this
        // purchase is compared.
        for (std::size_t i = 0; i < 6; ++i) before[i] = counted(kinds[i]);
        shop->buyAction();
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(counted(kinds[i]) - before[i], c.added[i]) << c.set << " task type " << static_cast<int>(kinds[i]);
    }
}

TEST_F(ClothesShop, ALookThePlayerCannotPayIsNotSold) {
    openAt("build_butik_1", 3);
    player->balance = shop->currentPriceSet - 1;
    // The balance was written directly, so the button's state has to be brought up to date by hand
    // before the click.
    shop->updateEnabledButtons();
    EXPECT_FALSE(harness.click("Game/HUD/Panel_Butik/Panel_Side/Button_Buy"));
    shop->buyAction();  // a call that bypasses the greyed-out button
    EXPECT_EQ(player->clothes.size(), 1u);
    EXPECT_DOUBLE_EQ(player->balance, shop->currentPriceSet - 1);
    EXPECT_TRUE(plat::Log::contains("Clothes shop: the look costs"));

    // Exactly the price is enough.
    player->balance = shop->currentPriceSet;
    shop->updateEnabledButtons();
    ASSERT_TRUE(harness.click("Game/HUD/Panel_Butik/Panel_Side/Button_Buy"));
    EXPECT_EQ(player->balance, 0);
    EXPECT_EQ(player->clothes.size(), 2u);
}

TEST_F(ClothesShop, TryingLooksOnLeavesTheHeroAsItWasWhenLeaving) {
    plat::GameObject* hero = player->playerObject();
    // Taken before the shop opens, so a change made by opening, trying on or leaving would show up
    // in the comparisons.
    const auto before = parts(hero);
    const std::string worn = player->idLook;
    const int uploads = richList->uploads;
    openAt("build_butik_1", 2);
    ASSERT_TRUE(harness.click("Game/HUD/Panel_Butik/Panel_Side/Button_NewLook"));
    for (int i = 0; i < 4; ++i) shop->generateLookAction();
    EXPECT_EQ(parts(hero), before) << "trying on touches only the copy";

    ASSERT_TRUE(harness.click("Game/HUD/Panel_Butik/Button_Close"));
    // The copy is expected to be gone after a frame has run, not at the moment of the click.
    harness.stepFrames(1);
    EXPECT_FALSE(preview());
    EXPECT_FALSE(harness.scene().find("MyPlayerMenu"));
    EXPECT_EQ(parts(hero), before);
    EXPECT_EQ(player->idLook, worn);
    // Still only the starting look: trying on adds nothing to the wardrobe.
    EXPECT_EQ(player->clothes.size(), 1u);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(mode(), modeGame::none);
    EXPECT_TRUE(hub->sceneCamera()->enabled());
    EXPECT_FALSE(hub->butikCamera()->enabled());
    for (const char* group : {"UpperUI", "LowerUI", "ControlUI", "MyPlayerUI"}) EXPECT_TRUE(hudAt(group)->activeSelf());
    EXPECT_EQ(richList->uploads, uploads + 1) << "leaving sends the balance to the rich list";
}

TEST_F(ClothesShop, AShopWithNothingForTheHeroShowsNoLookAndSellsNothing) {
    // Money is there, so a refused sale cannot be put down to the balance.
    player->balance = 5000;
    for (int32_t level : {4, 5, 0, 9}) {
        openAt("build_butik_1", level);
        SCOPED_TRACE(level);
        // At levels 4 and 5 a man is still offered glasses and watches, but without an outfit no
        // look is made: the price stays 0 and accessories alone are not sold.
        EXPECT_EQ(shop->idMainSet, "");
        EXPECT_TRUE(shop->list_extraSets.empty());
        EXPECT_EQ(shop->currentPriceSet, 0);
        EXPECT_EQ(harness.text("Game/HUD/Panel_Butik/Panel_Side/Text_Price"), "0$");
        EXPECT_FALSE(shop->GroupCharm->activeSelf());
        EXPECT_TRUE(place("build_butik_1")->list_sets.empty());
        shop->buyAction();
        EXPECT_EQ(player->clothes.size(), 1u);
        EXPECT_EQ(player->balance, 5000);
        ASSERT_TRUE(harness.click("Game/HUD/Panel_Butik/Button_Close"));
    }
}

TEST_F(ClothesShop, CharmGroupShowsOnlyAWholeHundred) {
    openAt("build_butik_1");
    // Shown and hidden cases alternate, so the group has to be switched on and off again, not just
    // left in its first state.
    const std::tuple<double, bool, const char*> cases[] = {{99.9, false, ""}, {250, true, "+2"}, {100, true, "+1"}, {0, false, ""}};
    for (const auto& [price, shown, label] : cases) {
        // Sets the price by hand, since drawn looks would not reliably hit the edges at 99.9 and
        // 100.
        shop->currentPriceSet = price;
        shop->updateBonusCharm();
        EXPECT_EQ(shop->GroupCharm->activeSelf(), shown) << price;
        if (shown) {
            EXPECT_EQ(harness.text("Game/HUD/Panel_Butik/Panel_Side/GroupCharm/Text_Charm"), label);
        }
    }
}

TEST_F(ClothesShop, TheInfoButtonNamesTheShopsCompany) {
    openAt("build_butik_1");
    // The title has to be hidden at first, or the check after the click would prove nothing.
    EXPECT_FALSE(shop->text_extraTitle->gameObject()->activeSelf());
    ASSERT_TRUE(harness.click("Game/HUD/Panel_Butik/Panel_Side/Button_CompanyName"));
    EXPECT_TRUE(shop->text_extraTitle->gameObject()->activeSelf());
    EXPECT_EQ(shop->text_extraTitle->text, place("build_butik_1")->getCompany(0)->name);
}

}  // namespace

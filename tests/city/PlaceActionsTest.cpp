/*
 * Plays through a place's action screen as a player would: open it, tap a row, let the one-second
 * action run out, then read the player's indicators, money and the bubble text. Price and effects
 * land at the end of the run, so tests step time between the tap and the check, and some close or
 * rebuild the screen in between to show that the run survives. The home goods tests build on the
 * same helpers and add the shop, where a bought good turns into a further action.
 */
#include <gtest/gtest.h>

#include "PlaceWorld.h"
#include "content/DataGame.h"
#include "platform/Numbers.h"
#include "platform/ui/Slider.h"
#include "tests/support/HubAccess.h"

namespace {

class PlaceActionsTest : public PlaceWorld {
protected:
    // Opens a place's screen the way the place panel does, door and entry price out of the way.
    void enter(const std::string& id) {
        standAt(id);
        // With either of these left in place, the door check or the entry fee could keep the
        // screen shut or change the balance that a test is about to compare.
        place(id)->facecontrolNeedCharm = 0;
        place(id)->priceVisit = 0;
        ui->openPanelBuildActions();
        ASSERT_TRUE(shown("Panel_Actions")) << id;
        ASSERT_EQ(actionsScreen->build, place(id));
    }
    // Several rows can share a name, so nth picks among them, counting from 0. The count goes down
    // only on a name match, because && stops before it otherwise: for nth 1 the first match
    // compares 1 and the second compares 0 and is returned. Gives null when there are too few.
    plat::GameObject* row(const std::string& name, int nth = 0) const {
        for (plat::GameObject* r : actionsScreen->list_actionObjects)
            if (r->findChild("Text_Name")->getComponent<plat::Text>()->text == name && nth-- == 0) return r;
        return nullptr;
    }
    std::string cell(const std::string& name, const std::string& child) const {
        plat::GameObject* r = row(name);
        return r ? r->findChild(child)->getComponent<plat::Text>()->text : std::string("<no row>");
    }
    // Succeeds as soon as the button takes the click; the action itself may still be refused,
    // which callers read from the bubble or from startAction.
    void tap(const std::string& name, int nth = 0) {
        plat::GameObject* r = row(name, nth);
        ASSERT_TRUE(r) << name;
        ASSERT_TRUE(r->getComponent<plat::Button>()->click()) << name;
    }
    // Taps a row and lets its second run out.
    void doAction(const std::string& name, int nth = 0) {
        tap(name, nth);
        // Longer than the one second an action takes, so its price and effects are in when this
        // returns.
        harness.stepSeconds(1.2, 0.02f);
    }
    // Takes the first task of this type, done or not; -1 means the player has none.
    int32_t casinoCount() const {
        for (const auto& [id, task] : player->tasks)
            if (task && task->type == typeTask::winCasino_100000) return task->countDone;
        return -1;
    }
};

// The colour does not follow from the sign alone: at the gym a plus is green and a minus red,
// while the hospital's +100% is red.
TEST_F(PlaceActionsTest, EffectCellsAreSignedAndColouredByPlace) {
    const std::string green = "00FF1C", red = "FF2100";
    const std::pair<float, std::string> signedCases[] = {
        {10, GlobalFunctions::getFormattedString("+10%", 0, green)},
        {12.5f, GlobalFunctions::getFormattedString("+12.5%", 0, green)},
        {-15, GlobalFunctions::getFormattedString("-15%", 0, red)},
        {0, "0%"},
    };
    for (const auto& [v, shownText] : signedCases) EXPECT_EQ(Panel_BuildActions::signedCell(v), shownText) << v;
    // A negative value is shown as zero here, where signedCell would print it in red.
    EXPECT_EQ(Panel_BuildActions::positiveCell(-5), "0%");
    EXPECT_EQ(Panel_BuildActions::positiveCell(25), GlobalFunctions::getFormattedString("+25%", 0, green));

    enter("build_fitness_1");
    EXPECT_EQ(cell("Squats", "FrameInd_1/Text"), GlobalFunctions::getFormattedString("-15%", 0, red));
    EXPECT_EQ(cell("Squats", "FrameInd_2/Text"), GlobalFunctions::getFormattedString("+10%", 0, green));
    EXPECT_EQ(cell("Boxing", "FrameInd_3/Text"), "0%");
    EXPECT_EQ(row("Squats")->findChild("FrameInd_2/ImageInd")->getComponent<plat::Image>()->sprite,
              actionsScreen->imgFitness_1);
    EXPECT_TRUE(shown("Panel_Actions/Panel_ActionsList/Panel_Fitness"));
    actionsScreen->closePanelActions();

    enter("build_hospital");
    EXPECT_EQ(cell("Healing 100%", "FrameInd_3/Text"), GlobalFunctions::getFormattedString("+100%", 0, red));
    EXPECT_EQ(cell("Healing 100%", "Text_Price"), "500$");
    EXPECT_FALSE(shown("Panel_Actions/Panel_ActionsList/Panel_Fitness"));
    actionsScreen->closePanelActions();

    enter(MyPlayer::kStartFlat);
    EXPECT_EQ(cell("Watch TV", "FrameInd_3/Text"), GlobalFunctions::getFormattedString("-10%", 0, red));
    EXPECT_EQ(cell("Coffee", "Text_Price"), "");
    // The first row is named Action_1, while the first child of the content stays inactive; rows
    // are therefore reached through list_actionObjects and not by child index.
    EXPECT_EQ(actionsScreen->list_actionObjects.front()->name, "Action_1");
    EXPECT_FALSE(hudAt("Panel_Actions/Panel_ActionsList/ScrollRect/Content")->child(0)->activeSelf());
    EXPECT_FALSE(shown("Panel_Actions/Panel_ActionsList/Panel_GoodsInfo"));  // a rented flat has no goods shop
}

TEST_F(PlaceActionsTest, ATimedActionPaysAndTakesEffectOnlyWhenItsSecondIsUp) {
    enter("build_theatre_1");
    player->emotions = 40;
    const double money = player->balance;
    plat::GameObject* drama = row("Watch Drama");
    ASSERT_TRUE(drama);
    auto* bar = drama->findChild("Progress")->getComponent<plat::Slider>();
    ASSERT_TRUE(drama->getComponent<plat::Button>()->click());
    EXPECT_TRUE(actionsScreen->startAction);
    harness.stepSeconds(0.5, 0.02f);
    // About half the second has passed; the low bound leaves room for frame rounding.
    EXPECT_GT(bar->value(), 0.3f);
    EXPECT_DOUBLE_EQ(player->balance, money);  // nothing yet
    EXPECT_FLOAT_EQ(player->emotions, 40);
    // While it runs, other rows do nothing.
    ASSERT_TRUE(row("Watch a Comedy")->getComponent<plat::Button>()->click());
    // Together with the first half second this makes 1.2, enough to finish the drama.
    harness.stepSeconds(0.7, 0.02f);
    EXPECT_FALSE(actionsScreen->startAction);
    // Only the drama's 32 is gone, which also proves that the comedy tapped meanwhile was neither
    // run nor queued.
    EXPECT_DOUBLE_EQ(player->balance, money - 32);
    EXPECT_FLOAT_EQ(player->emotions, 60);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_EQ(text(testAccess(*ui).balancePlayer()), plat::numberText(money - 32) + "$");

    // Indicators are clamped by the HUD after the effects.
    enter(MyPlayer::kStartFlat);
    // Coffee gives 10, so 95 would become 105 without the clamp.
    player->energy = 95;
    doAction("Coffee");
    EXPECT_FLOAT_EQ(player->energy, 100);
}

TEST_F(PlaceActionsTest, RefusalsSayWhyAndStillUseUpTheDailyLimit) {
    struct Case {
        const char* place;
        const char* action;
        float energy;
        double balance;
        float health;
        const char* refusal;
        bool oncePerDay;
    };
    // Each case falls short in one thing only: energy, money, or something left to heal. That ties
    // the refusal text to its cause.
    const Case cases[] = {
        {"build_nightClub_1", "Dance", 9, 1000, 100, "I don't have enough energy!", true},
        {"build_theatre_1", "Watch the Musical", 50, 80, 100, "I don't have enough money!", true},
        // Healing also feeds, so it has no daily limit.
        {"build_hospital", "Healing 100%", 50, 1000, 100, "I am 100% healthy!", false},
    };
    for (const Case& c : cases) {
        enter(c.place);
        player->energy = c.energy;
        player->balance = c.balance;
        player->health = c.health;
        // Only compared, not set: a refused action must leave the mood as it was.
        const float mood = player->emotions;
        // Clears the bubble so that said() cannot match a line from an earlier step.
        hushBubble();
        tap(c.action);
        EXPECT_TRUE(said(c.refusal)) << c.place;
        EXPECT_FALSE(actionsScreen->startAction) << c.place;
        // Waits past an action's full length, so an effect that arrives late would be caught as
        // well.
        harness.stepSeconds(1.2, 0.02f);
        EXPECT_DOUBLE_EQ(player->balance, c.balance) << c.place;
        EXPECT_FLOAT_EQ(player->energy, c.energy) << c.place;
        EXPECT_FLOAT_EQ(player->emotions, mood) << c.place;
        EXPECT_FLOAT_EQ(player->health, c.health) << c.place;
        EXPECT_TRUE(row(c.action)->findChild("ImageFocus")->activeSelf()) << c.place;

        // The use was counted before the refusal: enough of everything now, still not today.
        player->energy = 100;
        player->balance = 1000;
        player->health = 40;
        hushBubble();
        tap(c.action);
        // Every obstacle is now removed, so only the daily limit can refuse. Dance and the musical
        // are blocked by it, while healing starts.
        EXPECT_EQ(said("I already did it today! Need to wait for the next day."), c.oncePerDay) << c.place;
        EXPECT_EQ(actionsScreen->startAction, !c.oncePerDay) << c.place;
        // Lets the healing that did start run out before the screen is closed, so it cannot reach
        // into the next case.
        harness.stepSeconds(1.2, 0.02f);
        actionsScreen->closePanelActions();
    }
}

TEST_F(PlaceActionsTest, OnceADayPerPlaceButMealsAndWorkoutsRepeat) {
    enter(MyPlayer::kStartFlat);
    player->energy = 20;
    doAction("Coffee");
    EXPECT_FLOAT_EQ(player->energy, 30);
    hushBubble();
    // A plain tap, since no run is expected: the second coffee is refused and energy stays at 30.
    tap("Coffee");
    EXPECT_TRUE(said("I already did it today!"));
    EXPECT_FLOAT_EQ(player->energy, 30);
    actionsScreen->closePanelActions();
    EXPECT_EQ(hub->storySteps.back(), 17);
    EXPECT_EQ(mode(), modeGame::none);

    // A meal: as often as the money lasts.
    enter("build_cafe_1");
    ASSERT_FALSE(actionsScreen->actions.empty());
    // Takes whichever meal comes first, so the checks below use its own price and food value
    // instead of fixed numbers.
    const auto meal = actionsScreen->actions.values().front();
    ASSERT_GT(meal->food, 0);
    player->food = 0;
    player->balance = 1000;
    const std::string name = meal->nameAction.value_or("");
    doAction(name);
    doAction(name);
    // Two large meals can pass the maximum, where the indicator is clamped.
    EXPECT_FLOAT_EQ(player->food, std::min(2 * meal->food, player->food_max));
    EXPECT_DOUBLE_EQ(player->balance, 1000 - 2 * meal->price);
    actionsScreen->closePanelActions();

    // A workout: no daily limit, and a full percent becomes a point.
    enter("build_fitness_1");
    player->energy = 100;
    player->strengthPercent = 90;
    player->attractivenessPercent = 20;
    const int32_t strength = player->points_strenght;
    const int32_t charm = player->points_charm;
    doAction("Barbell press");  // +15 strength, +10 attractiveness
    // 90 + 15 = 105: the full hundred turns into one strength point and the remaining 5 is kept.
    // Attractiveness goes from 20 to 30 and earns no point yet.
    EXPECT_FLOAT_EQ(player->strengthPercent, 5);
    EXPECT_EQ(player->points_strenght, strength + 1);
    EXPECT_FLOAT_EQ(player->attractivenessPercent, 30);
    EXPECT_EQ(player->points_charm, charm);
    EXPECT_EQ(text(actionsScreen->text_fitnessPercent_1), "5%");
    EXPECT_EQ(text(actionsScreen->text_fitnessPercent_2), "30%");
    doAction("Barbell press");
    // 5 + 15 = 20, with no new point. The two workouts cost 20 energy each, which takes 100 down
    // to 60.
    EXPECT_FLOAT_EQ(player->strengthPercent, 20);
    EXPECT_FLOAT_EQ(player->energy, 60);
}

TEST_F(PlaceActionsTest, ASupermarketProductIsEatenForItsCalories) {
    enter("build_supermarket_1");
    player->food = 10;
    player->balance = 100;
    plat::GameObject* beer = row("Beer");
    ASSERT_TRUE(beer);
    EXPECT_EQ(cell("Beer", "FrameInd_3/Text"), GlobalFunctions::getFormattedString("+7.5%", 0, "00FF1C"));
    EXPECT_EQ(cell("Beer", "Text_Price"), "3$");
    // Rows get generated object names, so the path is put together from the row found by its
    // caption. Clicking by path goes through the harness instead of calling the button directly.
    const std::string path = "Game/HUD/Panel_Actions/Panel_ActionsList/ScrollRect/Content/" + beer->name;
    // Food, so as often as the money lasts: each 150 kcal beer feeds 7.5.
    for (int i = 1; i <= 2; ++i) {
        hushBubble();
        ASSERT_TRUE(harness.click(path));
        harness.stepSeconds(1.2, 0.02f);
        EXPECT_FALSE(said("I already did it today!"));
        // Food goes 10, 17.5, 25 while the balance goes 100, 97, 94.
        EXPECT_FLOAT_EQ(player->food, 10 + 7.5f * i);
        EXPECT_DOUBLE_EQ(player->balance, 100 - 3 * i);
    }
    // The bar is full at its maximum, whatever a product is worth.
    player->food = 95;
    ASSERT_TRUE(harness.click(path));
    harness.stepSeconds(1.2, 0.02f);
    EXPECT_FLOAT_EQ(player->food, player->food_max);
    // The third beer costs its full 3 although only part of it fits: 95 + 7.5 is cut to the
    // maximum, and 94 - 3 = 91.
    EXPECT_DOUBLE_EQ(player->balance, 91);
}

TEST_F(PlaceActionsTest, AHospitalHealsForItsPrice) {
    enter("build_hospital");
    player->health = 30;
    player->balance = 600;
    doAction("Healing 100%");
    EXPECT_FLOAT_EQ(player->health, 100);  // 130, clamped by the HUD
    EXPECT_DOUBLE_EQ(player->balance, 100);
}

// The outcome is random, so the bet is repeated until both results have been seen, at most 40
// times.
TEST_F(PlaceActionsTest, ACasinoBetOfTheWholeBalanceEitherDoublesOrLosesIt) {
    enter("build_casino_1");
    bool won = false, lost = false;
    for (int i = 0; i < 40 && !(won && lost); ++i) {
        // Put back to 100 each round, so the bet is always the whole balance and a loss does not
        // leave the next round without a stake.
        player->balance = 100;
        const int32_t counted = casinoCount();
        hushBubble();
        doAction("Put on red", 1);  // the 100 bet
        // A win pays 200 on a stake of 100, so the balance ends at 200; a loss leaves exactly 0.
        if (player->balance == 200) {
            won = true;
            EXPECT_TRUE(said("You won 200$"));
            // The task counts the net gain of 100, not the 200 paid out, and a lost bet does not
            // lower it.
            EXPECT_EQ(casinoCount(), counted + 100);
            ASSERT_FALSE(player->list_textInfo.empty());
            EXPECT_EQ(player->list_textInfo.back().title, "Bet 100$");
        } else {
            EXPECT_DOUBLE_EQ(player->balance, 0);
            lost = true;
            EXPECT_TRUE(said("You lose..."));
            EXPECT_EQ(casinoCount(), counted);
        }
    }
    EXPECT_TRUE(won && lost);
}

TEST_F(PlaceActionsTest, ClosingTheScreenMidwayStillFinishesTheAction) {
    enter(MyPlayer::kStartFlat);
    player->energy = 20;
    ASSERT_TRUE(row("Coffee")->getComponent<plat::Button>()->click());
    harness.stepSeconds(0.3, 0.02f);
    ASSERT_TRUE(harness.click("Game/HUD/Panel_Actions/Button_Close"));
    EXPECT_FALSE(shown("Panel_Actions"));
    // With the 0.3 before closing this is past one second, so the action must end although its
    // screen is hidden.
    harness.stepSeconds(1.0, 0.02f);
    EXPECT_FALSE(actionsScreen->startAction);
    EXPECT_FLOAT_EQ(player->energy, 30);

    // The screen is free again the next time it opens.
    enter(MyPlayer::kStartFlat);
    doAction("Relax on the couch");
    // The couch adds 5 to the 30 left by the coffee.
    EXPECT_FLOAT_EQ(player->energy, 35);

    // Rows rebuilt under a running action (the goods shop and back): its bar is gone, the action is not.
    ASSERT_TRUE(row("Watch TV")->getComponent<plat::Button>()->click());
    harness.stepSeconds(0.3, 0.02f);
    // Returning from the goods shop builds the rows anew, so the running action loses the row and
    // bar it was started from.
    actionsScreen->closePanelGoodsAction();
    harness.stepSeconds(1.0, 0.02f);
    EXPECT_FALSE(actionsScreen->startAction);
    // This test sets no mood of its own, so 77 rests on the mood the player starts with plus the
    // effects of the actions run here.
    EXPECT_FLOAT_EQ(player->emotions, 77);
}

TEST_F(PlaceActionsTest, AnActionFinishedOffScreenKeepsToItsOwnPlaceAndRun) {
    // A workout left after a moment, then another place opened before it is done.
    enter("build_fitness_1");
    player->energy = 100;
    player->strengthPercent = 0;
    tap("Barbell press");
    // Only a fifth of the second is used up, so most of the run happens after its screen has
    // closed and the cafe's has opened.
    harness.stepSeconds(0.2, 0.02f);
    actionsScreen->closePanelActions();
    enter("build_cafe_1");
    harness.stepSeconds(1.2, 0.02f);
    EXPECT_FALSE(actionsScreen->startAction);
    // The full 15 arrives although another place's screen is open, so the effect belongs to the
    // place where the action began.
    EXPECT_FLOAT_EQ(player->strengthPercent, 15) << "the workout counts where it was done";
    actionsScreen->closePanelActions();

    // Closed twice during one run: the second finish must not cut the next action short.
    enter(MyPlayer::kStartFlat);
    player->energy = 20;
    tap("Coffee");
    harness.stepSeconds(0.3, 0.02f);
    actionsScreen->closePanelActions();
    enter(MyPlayer::kStartFlat);
    harness.stepSeconds(0.2, 0.02f);
    actionsScreen->closePanelActions();
    // The coffee has now had 0.3 + 0.2 + 0.6 = 1.1 seconds over two closings. It must have ended
    // once only: energy is 30, not 40.
    harness.stepSeconds(0.6, 0.02f);
    ASSERT_FALSE(actionsScreen->startAction);
    EXPECT_FLOAT_EQ(player->energy, 30);
    enter(MyPlayer::kStartFlat);
    tap("Relax on the couch");
    // Stops halfway on purpose: a leftover finish from the second closing would show up here as an
    // action ended too early or energy already at 35.
    harness.stepSeconds(0.5, 0.02f);
    EXPECT_TRUE(actionsScreen->startAction) << "half a second into a one-second action";
    EXPECT_FLOAT_EQ(player->energy, 30);
    harness.stepSeconds(0.7, 0.02f);
    EXPECT_FLOAT_EQ(player->energy, 35);
}

// Gives the player two owned homes and plenty of money, so each test decides for itself whether
// space, price or a course stands in the way of a purchase.
class HomeGoodsTest : public PlaceActionsTest {
protected:
    void SetUp() override {
        PlaceActionsTest::SetUp();
        house = place("build_house_1");
        studio = place("build_apartments_2");
        // A home counts as owned by being in this list under its own id, which is also the key its
        // goods are kept under later.
        player->apartments.set(house->idBuild, house);
        player->apartments.set(studio->idBuild, studio);
        player->balance = 100000;
    }
    // Goes in through the place's action list, as the goods shop is reached by a button there; the
    // list gives way to the shop.
    void openShop(Build* home) {
        enter(home->idBuild);
        ASSERT_TRUE(shown("Panel_Actions/Panel_ActionsList/Panel_GoodsInfo"));
        ASSERT_TRUE(harness.click("Game/HUD/Panel_Actions/Panel_ActionsList/Panel_GoodsInfo/Button_Goods"));
        ASSERT_TRUE(shown("Panel_Actions/Panel_Goods"));
        EXPECT_FALSE(shown("Panel_Actions/Panel_ActionsList"));
    }
    // Only selects a good, which refreshes the caption and the buy button; nothing is bought until
    // buy() is called. A name that is not on sale fails the test.
    void choose(const std::string& name) {
        for (plat::GameObject* r : actionsScreen->list_goodsObjects)
            if (r->findChild("Text_NameGoods")->getComponent<plat::Text>()->text == name) {
                ASSERT_TRUE(r->getComponent<plat::Button>()->click());
                return;
            }
        FAIL() << name;
    }
    std::string caption() const { return harness.text("Game/HUD/Panel_Actions/Panel_Goods/Button_BuyGood/Text"); }
    bool canBuy() const { return actionsScreen->button_buyGood->interactable; }
    // Gives the click's result, so a button that is not interactable answers false.
    bool buy() { return harness.click("Game/HUD/Panel_Actions/Panel_Goods/Button_BuyGood"); }

    Build* house = nullptr;
    Build* studio = nullptr;
};

TEST_F(HomeGoodsTest, BuyingAGoodAddsItsActionAndCountsItsArea) {
    openShop(house);
    ASSERT_EQ(actionsScreen->list_goodsObjects.size(), DataGame::dict_HomeGoods.size());
    EXPECT_EQ(actionsScreen->list_goodsObjects.front()->name, "goods_1");
    EXPECT_EQ(text(actionsScreen->list_goodsObjects.front()->findChild("Text_Area")->getComponent<plat::Text>()),
              "Area 5 m2");
    EXPECT_EQ(text(actionsScreen->text_FreeArea), "Area 0/" + plat::numberText(house->maxFreeAreaM2) + " m2");

    choose("Home acoustics");
    EXPECT_EQ(caption(), "Buy");
    EXPECT_TRUE(canBuy());
    ASSERT_TRUE(buy());
    // The acoustics cost 1000 of the 100000 given in SetUp.
    EXPECT_DOUBLE_EQ(player->balance, 99000);
    const auto& goods = player->homeItems.get(house->idBuild);
    ASSERT_EQ(goods.size(), 1u);
    EXPECT_EQ(goods[0]->idParent, house->idBuild);
    // A bought good's id is the catalogue id, an underscore and a further part, so it differs from
    // the catalogue entry's own id.
    EXPECT_EQ(goods[0]->id.rfind(goods[0]->idGoods + "_", 0), 0u);
    EXPECT_NE(goods[0], DataGame::dict_HomeGoods.get(goods[0]->idGoods));  // the home has its own copy
    EXPECT_TRUE(said("Cool! There is a new action..."));
    EXPECT_EQ(caption(), "Purchased...");
    EXPECT_FALSE(canBuy());
    EXPECT_FALSE(buy());
    // The text shows the area used against the home's maximum, so it rises from 0 to 5 with this
    // good.
    EXPECT_EQ(text(actionsScreen->text_FreeArea), "Area 5/" + plat::numberText(house->maxFreeAreaM2) + " m2");

    // Back in the list the good brings its own action.
    ASSERT_TRUE(harness.click("Game/HUD/Panel_Actions/Panel_Goods/Button_Back"));
    EXPECT_TRUE(shown("Panel_Actions/Panel_ActionsList"));
    player->emotions = 10;
    doAction("Listen to music (Home acoustics)");
    EXPECT_FLOAT_EQ(player->emotions, 25);

    // The same good is still for sale for another home.
    actionsScreen->closePanelActions();
    openShop(studio);
    choose("Home acoustics");
    // Purchases are kept per home, so owning the good in the house does not mark it as bought in
    // the studio.
    EXPECT_TRUE(canBuy());
}

TEST_F(HomeGoodsTest, TheFirstGoodFitsWhateverItsAreaLaterOnesMustFit) {
    studio->maxFreeAreaM2 = 20;
    openShop(studio);
    choose("Home cinema");  // 30 m2 in a home of 20
    EXPECT_TRUE(canBuy());
    ASSERT_TRUE(buy());
    // The home is already over its limit with 30 of 20, so even one more square metre is refused;
    // the exception holds only while the home is empty.
    choose("Darts");  // 1 more m2
    EXPECT_EQ(caption(), "Not enough space m2...");
    EXPECT_FALSE(canBuy());
    // Calling the method directly bypasses the disabled button, so the method has to make the
    // check itself.
    actionsScreen->buylGoodAction();  // a call around the button buys nothing
    EXPECT_EQ(player->homeItems.get(studio->idBuild).size(), 1u);

    // Too dear keeps the caption, a missing course names it.
    player->balance = 100;
    // Both space and money are lacking now, and the space message wins.
    choose("Billiard");
    EXPECT_EQ(caption(), "Not enough space m2...");
    studio->maxFreeAreaM2 = 1000;
    // Chosen again because the caption and button are worked out on selection, not when the home's
    // area changes. With room available only the price blocks it, which disables the button but
    // leaves "Buy".
    choose("Billiard");
    EXPECT_EQ(caption(), "Buy");
    EXPECT_FALSE(canBuy());
    player->balance = 100000;
    // This is the catalogue's own shared entry, not a copy, so the new requirement reaches the
    // open shop without rebuilding its rows.
    auto needy = DataGame::dict_HomeGoods.get(DataGame::dict_HomeGoods.keys().back());
    needy->needPointsID_1 = "points_IT";
    needy->needPointsCount_1 = 3;
    player->points_IT = 2;
    choose(needy->name);
    EXPECT_EQ(caption(), "Need a course  IT 3");
    EXPECT_FALSE(canBuy());
    // Exactly the required number is enough: 2 of 3 is refused, 3 of 3 is accepted.
    player->points_IT = 3;
    choose(needy->name);
    EXPECT_TRUE(canBuy());
}

}  // namespace

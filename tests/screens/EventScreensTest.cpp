/*
 * Google Test cases that drive the event dialog and the race result screen through a simulated
 * city. A test builds an event, which also enters the player's event list, opens it through the
 * UI, begins or refuses it, then checks money, bonuses, game mode and whether the event is still
 * listed. Beginning takes one of several paths: bonuses and bribes settle at once, a side job
 * hands over to a level, company news opens the share market, and a race only gets set up. Race
 * money is booked later, when the result screen is finished, so those tests drive the second panel
 * on its own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../city/CarShowroomWorld.h"
#include "content/CityEvent.h"
#include "content/Company.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/Panel_ControlCompany.h"
#include "screens/Panel_EventBegin.h"
#include "screens/Panel_EventFinish.h"
#include "tests/support/HubAccess.h"

namespace {

// Shares the two panels and small builders among the tests. The panel pointers are borrowed from
// the scene objects and fetched again for each test.
class EventScreens : public CarShowroomWorld {
protected:
    void SetUp() override {
        // Has to run first: the lines below already use the player and the HUD lookup that the
        // base fixture provides.
        CarShowroomWorld::SetUp();
        begin = hudAt("Panel_EventBegin")->getComponent<Panel_EventBegin>();
        finish = hudAt("Panel_EventFinish")->getComponent<Panel_EventFinish>();
        ASSERT_TRUE(begin && finish);
        // Leaves only the events a test makes itself, so the numbering in event() starts at
        // event_0.
        player->list_events.clear();
    }

    // Builds an event and lists it in one step. The id is the list size before the push, so the
    // first is event_0 and the second event_1. A number can come round again once an event has
    // left the list, so compare events by pointer and not by id.
    std::shared_ptr<CityEvent> event(typeEvent type, const std::string& name, const std::string& idPoint) {
        auto e = std::make_shared<CityEvent>();
        e->id = "event_" + std::to_string(player->list_events.size());
        e->type = type;
        e->nameEvent = name;
        e->idPoint = idPoint;
        e->level = 1;
        player->list_events.push_back(e);
        return e;
    }
    // A street race as the night makes it: prize, stake half of it, petrol need.
    std::shared_ptr<CityEvent> race(int32_t level, double prize, double needPetrol) {
        auto e = event(typeEvent::race, "Street Race", "Race1_Start");
        e->level = level;
        e->description = "To participate in the race, you need to come by car. Whoever wins takes the winnings!";
        e->bonus_money = prize;
        // A prize of 1000 gives a stake of 500, the figure the bet label and the defeat case
        // expect.
        e->needMoney = prize / 2;
        e->needPetrol = needPetrol;
        e->carRace = DataGame::dict_Cars.get("Car_3B");
        return e;
    }
    // Sets the flag on the object the player's company map points to, not on a copy, so the
    // screens see the change.
    std::shared_ptr<Company> ownedCompany() {
        auto c = player->companies.values().front();
        c->myCompany = true;
        return c;
    }
    // Compares shared pointers, so it asks for this very event and not for one with equal
    // contents.
    bool listed(const std::shared_ptr<CityEvent>& e) const {
        return std::find(player->list_events.begin(), player->list_events.end(), e) != player->list_events.end();
    }
    void open(const std::shared_ptr<CityEvent>& e) { ui->openPanelEventBegin(e); }
    std::string caption() const {
        return text(begin->button_begin->gameObject()->findChild("Text")->getComponent<plat::Text>());
    }
    // A null object counts as hidden, which lets a check fail plainly instead of crashing.
    bool shown(const plat::GameObject* o) const { return o && o->activeSelf(); }
    // Joins the two labels so that one comparison covers both: "Bonus eggs" and "+2" become "Bonus
    // eggs +2".
    std::string slot(plat::Text* name, plat::Text* value) const { return text(name) + " " + text(value); }

    Panel_EventBegin* begin = nullptr;
    Panel_EventFinish* finish = nullptr;
};

// Runs one table through the same steps: set cars and balance, open the event, read the button.
// Rows that expect a disabled button also try to begin anyway.
TEST_F(EventScreens, TheBeginButtonSaysWhyAnEventCannotStart) {
    // The event and the cars are given as functions because they must be made inside their own
    // row, after the cars of the previous row have been cleared.
    struct Case {
        std::string what;
        std::function<std::shared_ptr<CityEvent>()> make;
        std::function<void()> cars;
        double balance;
        std::string caption;
        bool enabled;
        bool chooser;
    };
    // Several rows sit right at a limit. A level-1 race needing 0 petrol starts on an empty tank,
    // 1.5 L is too little for 2 L, and 499 is one short of the 500 stake. The car chooser is
    // expected only for a race with at least one car owned.
    const Case cases[] = {
        {"level-1 race on an empty tank", [&] { return race(1, 500, 0); },
         [&] { ownCar("Car_1A")->petrol = 0; }, 1000, "Begin", true, true},
        {"race needing 2 L, car holding 1.5", [&] { return race(4, 2000, 2); },
         [&] { ownCar("Car_1A")->petrol = 1.5; }, 5000, "Need petrol", false, true},
        {"race without a car", [&] { return race(1, 500, 0); }, [] {}, 1000, "Need car", false, false},
        {"race stake above the balance", [&] { return race(2, 1000, 1); },
         [&] { ownCar("Car_1A")->petrol = 5; }, 499, "Not enough money", false, true},
        {"private party asking 900 with 800",
         [&] {
             auto e = event(typeEvent::buildEvent, "Private party", "build_bar_1");
             e->needMoney = 900;
             return e;
         },
         [] {}, 800, "Not enough money", false, false},
        {"free buffet", [&] { return event(typeEvent::buildEvent, "Free buffet", "build_cafe_1"); }, [] {}, 0,
         "Get a bonus", true, false},
        {"tax audit",
         [&] {
             // The fee equals the balance of this row, so having exactly 300 must be enough to pay
             // 300.
             auto e = event(typeEvent::company_tax, "Tax audit", "build_cafe_1");
             e->needMoney = 300;
             return e;
         },
         [] {}, 300, "Pay a bribe", true, false},
        {"company news", [&] { return event(typeEvent::company_news, "Company News!", "build_cafe_1"); }, [] {}, 0,
         "Open stock market", true, false},
        {"side job", [&] { return event(typeEvent::extraJobCareer, "Part-time job", "build_cafe_1"); }, [] {}, 0,
         "Begin", true, false},
    };
    for (const Case& c : cases) {
        // Without this, the car from an earlier race row would still be there and "Need car" could
        // not appear.
        player->cars.clear();
        c.cars();
        player->balance = c.balance;
        // Cars and balance are set before the dialog opens, so its first reading already sees the
        // state of this row.
        open(c.make());
        EXPECT_EQ(caption(), c.caption) << c.what;
        EXPECT_EQ(usable(begin->button_begin), c.enabled) << c.what;
        EXPECT_EQ(shown(begin->list_chooseCar), c.chooser) << c.what;
        EXPECT_EQ(mode(), modeGame::openedMenu) << c.what;
        // The disabled button is only the outer barrier. Calling the action directly shows that it
        // checks the conditions too: the panel stays open and neither balance nor mode changes.
        if (!c.enabled) {
            const double before = player->balance;
            begin->beginEventAction();  // past the button: nothing starts
            EXPECT_TRUE(hudAt("Panel_EventBegin")->activeSelf()) << c.what;
            EXPECT_DOUBLE_EQ(player->balance, before) << c.what;
            EXPECT_EQ(mode(), modeGame::openedMenu) << c.what;
        }
        begin->closePanel();
    }
}

// Two cars with different tanks, 10 L and 0 L, make the caption depend on which one is chosen,
// while the race needs 1 L.
TEST_F(EventScreens, TheStartScreenShowsTheRaceAndTheChosenCar) {
    ownCar("Car_1A")->petrol = 10;
    auto mustang = ownCar("Car_6A");
    mustang->stageUpgrade = 2;
    mustang->petrol = 0;
    auto e = race(2, 1000, 1);
    open(e);
    EXPECT_EQ(begin->cityEvent, e);
    EXPECT_EQ(text(begin->text_nameEvent), "Street Race");
    EXPECT_EQ(text(begin->text_level), "Level 2");
    EXPECT_EQ(text(begin->text_profit), "+1000$");
    EXPECT_EQ(text(begin->text_bet), "500$");
    EXPECT_EQ(text(begin->text_needPetrol), "1L");
    for (auto* group : {begin->list_info, begin->list_profit, begin->list_bet, begin->list_needPetrol})
        EXPECT_TRUE(shown(group)) << group->name;
    // This race carries no bonuses, so the bonus group has nothing to show and stays hidden.
    EXPECT_FALSE(shown(begin->list_points));
    // The text() helper gives the label without its colour markup; the next check reads the raw
    // field, where the tag is still present.
    EXPECT_EQ(text(begin->text_nameCar), "Blue Juke\nStage 0");
    EXPECT_NE(begin->text_nameCar->text.find("<color="), std::string::npos) << "the stage in orange";
    // The chooser does not wrap around: back is closed on the first car and next is closed on the
    // last.
    EXPECT_FALSE(usable(begin->button_backCar));
    EXPECT_TRUE(usable(begin->button_nextCar));

    ASSERT_TRUE(harness.click("Game/HUD/Panel_EventBegin/Panel_Dialog/List_ChooseCar/Button_NextCar"));
    EXPECT_EQ(text(begin->text_nameCar), "Mustang\nStage 2");
    EXPECT_EQ(caption(), "Need petrol") << "the Mustang has an empty tank";
    EXPECT_TRUE(usable(begin->button_backCar));
    EXPECT_FALSE(usable(begin->button_nextCar));

    // The Mustang was still chosen here, so reopening the same event shows that the choice is not
    // carried over.
    begin->closePanel();
    open(e);
    EXPECT_EQ(begin->currentCar, player->cars.values().front()) << "a new opening starts from the first car";
}

// The dialog has a single bonus slot, and a bonus later in the order replaces an earlier one.
// Charm, 40 emotions and 2 eggs together therefore show only the eggs.
TEST_F(EventScreens, TheBonusSlotKeepsTheLastBonusOfTheFixedOrder) {
    auto e = event(typeEvent::buildEvent, "Free Door Day", "build_cinema_1");
    e->dict_bonus_points.set("points_charm", 1);
    e->bonus_emotions = 40;
    e->bonus_eggs = 2;
    open(e);
    EXPECT_TRUE(shown(begin->list_points));
    EXPECT_EQ(slot(begin->text_nameBonus, begin->text_valueBonus), "Bonus eggs +2");
    EXPECT_EQ(begin->img_bonus->sprite, hub->getImageForID("eggs"));

    // Energy comes after emotions, so -10 energy hides +40 emotions. A negative value still counts
    // here, and only zero leaves the slot to another bonus.
    struct Case {
        float energy, emotions;
        std::string slotShown;
    } cases[] = {{0, 40, "Bonus emotions +40"}, {-10, 40, "Bonus energy -10"}, {15, 0, "Bonus energy +15"}};
    // The same event is edited and reopened, so each round also shows that opening replaces the
    // text left by the round before.
    for (const Case& c : cases) {
        e->bonus_eggs = 0;
        e->dict_bonus_points.clear();
        e->bonus_energy = c.energy;
        e->bonus_emotions = c.emotions;
        open(e);
        EXPECT_EQ(slot(begin->text_nameBonus, begin->text_valueBonus), c.slotShown) << c.energy;
    }
    e->bonus_energy = 0;
    e->bonus_emotions = 0;
    // With the other bonuses at zero the skill points remain, and the key "points_sport" is turned
    // into the label "Points Sport".
    e->dict_bonus_points.set("points_sport", 3);
    open(e);
    EXPECT_EQ(slot(begin->text_nameBonus, begin->text_valueBonus), "Points Sport +3");
}

// Follows one begun event to its end: fee charged, every kind of bonus granted once, event removed
// and the map freed.
TEST_F(EventScreens, AFreeEventGrantsItsBonusesChargesTheFeeAndLeavesTheList) {
    // Eggs are added to the count under this key. Starting from 4, a bonus of 2.9 adds its whole
    // part, 2, and gives 6.
    settings->setInt("Random_color", 4);
    auto e = event(typeEvent::buildEvent, "Private party", "build_bar_1");
    e->needMoney = 300;
    e->bonus_energy = 5;
    e->bonus_emotions = 40;
    e->bonus_food = 20;
    e->bonus_eggs = 2.9f;
    e->bonus_moves = 1;
    e->dict_bonus_points.set("points_charm", 1);
    player->balance = 1000;
    // Taken before the dialog opens, since the later checks compare against these starting values
    // and not against fixed numbers.
    const float energy = player->energy, emotions = player->emotions, food = player->food;
    const int uploads = richList->uploads;
    open(e);
    ASSERT_TRUE(harness.click("Game/HUD/Panel_EventBegin/Panel_Dialog/Button_Begin"));

    EXPECT_FALSE(hudAt("Panel_EventBegin")->activeSelf());
    EXPECT_EQ(mode(), modeGame::none);
    EXPECT_DOUBLE_EQ(player->balance, 700);
    EXPECT_GT(richList->uploads, uploads) << "the fee counts for the rich list";
    EXPECT_FLOAT_EQ(player->energy, energy + 5);
    EXPECT_FLOAT_EQ(player->emotions, std::min(emotions + 40, 100.0f)) << "clamped by the HUD refresh";
    EXPECT_FLOAT_EQ(player->food, food + 20);
    EXPECT_EQ(settings->getInt("Random_color"), 6) << "whole eggs only";
    EXPECT_EQ(settings->getInt("ExtraMoves"), 1);
    // The event carries no bombs, so this shows that a bonus left unset is not granted by mistake.
    EXPECT_EQ(settings->getInt("Bomb"), 0);
    EXPECT_EQ(player->points_charm, 1);
    EXPECT_FALSE(listed(e));
    // The message may be any of the three lines, so the flag stays set once one of them has been
    // found.
    bool said = false;
    for (const char* fun : {"Wow that was fun!", "I had a good time...", "Cool, I would repeat it!"})
        said = said || player->textInfo_1.find(fun) != std::string::npos;
    EXPECT_TRUE(said) << player->textInfo_1;
}

// The event names its company by id, and that link decides which company is reopened. The bribe of
// 2250 out of 3000 leaves 750.
TEST_F(EventScreens, ABribeReopensTheCompanyAndCountsTheBribeTasks) {
    auto company = ownedCompany();
    company->taxAudit = true;
    company->banditRaid = true;
    company->daysClosed = 3;
    auto e = event(typeEvent::company_tax, "Tax audit", company->idBuild);
    e->idCompany = company->id;
    e->needMoney = 2250;
    player->balance = 3000;
    // Read beforehand so that the test checks a rise of one, whatever the counters hold at the
    // start. One bribe counts for both tasks.
    const int32_t five = taskCount(typeTask::payBribes_5), twenty = taskCount(typeTask::payBribes_20);
    open(e);
    begin->beginEventAction();

    EXPECT_DOUBLE_EQ(player->balance, 750);
    // Two of the four flags were set above; the other two only have to stay off.
    EXPECT_FALSE(company->taxAudit || company->banditRaid || company->fireInspection || company->immigrationInsperction);
    EXPECT_EQ(company->daysClosed, 0);
    EXPECT_EQ(taskCount(typeTask::payBribes_5), five + 1);
    EXPECT_EQ(taskCount(typeTask::payBribes_20), twenty + 1);
    EXPECT_FALSE(listed(e));
    EXPECT_NE(player->textInfo_1.find("It cost a bribe!"), std::string::npos);
    EXPECT_EQ(mode(), modeGame::none);
}

// When the company id matches nothing, the dialog still closes, but the fee of 100 is not taken
// and the event remains listed.
TEST_F(EventScreens, ABribeForACompanyNotInTheListChangesNothing) {
    auto e = event(typeEvent::company_fire, "Fire inspection", "build_cafe_1");
    e->idCompany = "no_such_company";
    e->needMoney = 100;
    player->balance = 500;
    open(e);
    begin->beginEventAction();
    EXPECT_FALSE(hudAt("Panel_EventBegin")->activeSelf());
    EXPECT_DOUBLE_EQ(player->balance, 500);
    EXPECT_TRUE(listed(e));
}

// The race could have been afforded, so the unchanged balance comes from the refusal and not from
// a lack of money.
TEST_F(EventScreens, RefusingClosesTheDialogAndKeepsTheEvent) {
    auto e = race(1, 500, 0);
    ownCar("Car_1A");
    player->balance = 1000;
    open(e);
    ASSERT_TRUE(harness.click("Game/HUD/Panel_EventBegin/Panel_Dialog/Button_Close"));
    EXPECT_FALSE(hudAt("Panel_EventBegin")->activeSelf());
    EXPECT_EQ(mode(), modeGame::none);
    EXPECT_TRUE(listed(e));
    EXPECT_DOUBLE_EQ(player->balance, 1000);
}

// A side job pays nothing on beginning. It passes its pay, level number and event to a level and
// leaves the list at once.
TEST_F(EventScreens, ASideJobStartsItsLevelAndLeavesTheList) {
    auto e = event(typeEvent::extraJobCareer, "Part-time job", "build_cafe_1");
    e->bonus_money = 112.7;
    e->level = 4;
    e->dict_bonus_points.set("points_totalWork", 1);
    open(e);
    ASSERT_TRUE(harness.click("Game/HUD/Panel_EventBegin/Panel_Dialog/Button_Begin"));
    ASSERT_EQ(ui->levels.size(), 1u);
    EXPECT_EQ(ui->levels[0].pay, 112) << "the whole part of the prize";
    EXPECT_EQ(ui->levels[0].level, 4);
    // The level gets the event itself, so its bonuses can still be read there after the list has
    // let go of it.
    EXPECT_EQ(ui->levels[0].event, e);
    EXPECT_FALSE(listed(e));
    EXPECT_EQ(player->points_totalWork, 0) << "the level's pay-out grants them";
}

TEST_F(EventScreens, CompanyNewsOpensTheShareMarketOnItsThirdTabAndKeepsTheEvent) {
    auto company = player->companies.values().front();
    auto e = event(typeEvent::company_news, "Company News!", company->idBuild);
    e->idCompany = company->id;
    open(e);
    // For company news the title is built from the company's name, not taken from the event's own
    // name, and the level label gives way to a fixed text.
    EXPECT_EQ(text(begin->text_nameEvent), "Company " + company->name);
    EXPECT_EQ(text(begin->text_level), "Today News!");
    begin->beginEventAction();

    auto* market = testAccess(*ui).panel_controlCompany()->getComponent<Panel_ControlCompany>();
    ASSERT_TRUE(market);
    EXPECT_TRUE(testAccess(*ui).panel_controlCompany()->activeSelf());
    EXPECT_TRUE(market->stockMarketMode);
    EXPECT_EQ(market->currentEvent, e);
    EXPECT_EQ(market->currentBuild, place(company->idBuild));
    EXPECT_EQ(hub->storySteps.back(), 20);
    // The dialog closes into another panel, so the mode stays openedMenu instead of returning to
    // none as it does after a bribe.
    EXPECT_EQ(mode(), modeGame::openedMenu);
    EXPECT_TRUE(listed(e));
}

// Neither the stake of 500 nor the prize is moved here, and the event stays listed, because both
// are settled on the result screen.
TEST_F(EventScreens, BeginningARaceSetsTheRaceUpAndPaysNothingYet) {
    ownCar("Car_1A")->petrol = 10;
    auto e = race(2, 1000, 1);
    player->balance = 1000;
    open(e);
    begin->beginEventAction();
    EXPECT_EQ(mode(), modeGame::race);
    EXPECT_EQ(testAccess(*hub).currentEvent(), e);
    EXPECT_TRUE(testAccess(*hub).myCarRace() && testAccess(*hub).playerCarRace());
    EXPECT_FALSE(hudAt("Panel_EventBegin")->activeSelf());
    EXPECT_DOUBLE_EQ(player->balance, 1000);
    EXPECT_TRUE(listed(e));
}

// Starts from 1000 with a prize of 1000 and a stake of 500. A win adds prize minus stake and ends
// at 1500, although the label shows the full +1000$; a defeat ends at 500. Mood moves from 70 by
// ten either way, popularity and the win tasks rise only on a win, and the bomb is expected in
// both cases.
TEST_F(EventScreens, TheRaceResultShowsAndBooksAWinOrADefeat) {
    struct Case {
        modeEvent outcome;
        std::string result, profit;
        double balance;
        float mood;
        int32_t popularity, wins;
    } cases[] = {{modeEvent::win, "WIN", "+1000$", 1500, 80, 1, 1},
                 {modeEvent::defeat, "DEFEAT", "-500$", 500, 60, 0, 0}};
    for (const Case& c : cases) {
        // Both rounds share one player, so everything the first result changed is put back before
        // the second.
        player->balance = 1000;
        player->emotions = 70;
        player->points_popularity = 0;
        settings->setInt("Bomb", 0);
        const int32_t wins[] = {taskCount(typeTask::winRaces_5), taskCount(typeTask::winRaces_15),
                                taskCount(typeTask::winRaces_50)};
        auto e = race(2, 1000, 1);
        e->dict_bonus_points.set("points_popularity", 1);
        e->bonus_bombs = 1;
        // The outcome is written straight onto the event, so no race has to be driven.
        e->mode = c.outcome;
        // Opened by hand because showRaceResult is called directly here, not through the hub's own
        // end of race.
        hudAt("Panel_EventFinish")->setActive(true);
        finish->showRaceResult(*hub, e);

        EXPECT_EQ(text(finish->text_nameEvent), "Street Race");
        EXPECT_EQ(text(finish->text_levelEvent), "Level 2");
        EXPECT_EQ(text(finish->text_resultEvent), c.result);
        EXPECT_EQ(text(finish->text_profit), c.profit);
        EXPECT_TRUE(shown(finish->list_profit));
        EXPECT_TRUE(shown(finish->list_points));
        ASSERT_TRUE(harness.click("Game/HUD/Panel_EventFinish/Panel_Dialog/Button_Finish"));

        EXPECT_DOUBLE_EQ(player->balance, c.balance) << c.result;
        EXPECT_FLOAT_EQ(player->emotions, c.mood) << c.result;
        EXPECT_EQ(player->points_popularity, c.popularity) << c.result;
        EXPECT_EQ(taskCount(typeTask::winRaces_5), wins[0] + c.wins) << c.result;
        EXPECT_EQ(taskCount(typeTask::winRaces_15), wins[1] + c.wins) << c.result;
        EXPECT_EQ(taskCount(typeTask::winRaces_50), wins[2] + c.wins) << c.result;
        EXPECT_EQ(settings->getInt("Bomb"), 1) << c.result;
        EXPECT_FALSE(listed(e)) << c.result;
        EXPECT_FALSE(hudAt("Panel_EventFinish")->activeSelf()) << c.result;
        EXPECT_EQ(mode(), modeGame::none) << c.result;

        finish->finishAction();  // a second press books nothing
        EXPECT_DOUBLE_EQ(player->balance, c.balance) << c.result;
    }
}

// Unlike the start dialog, this slot passes over negative values: -10 energy does not push out +30
// emotions.
TEST_F(EventScreens, TheResultSlotShowsOnlyPositiveBonuses) {
    auto e = race(1, 500, 0);
    e->mode = modeEvent::win;
    e->bonus_emotions = 30;
    e->bonus_energy = -10;
    finish->showRaceResult(*hub, e);
    EXPECT_EQ(slot(finish->text_nameBonus, finish->text_valueBonus), "Bonus emotions +30");
    // An event with neither a win nor a defeat gets the neutral wording.
    e->mode = modeEvent::none;
    finish->showRaceResult(*hub, e);
    EXPECT_EQ(text(finish->text_resultEvent), "COMPLETE");
}

// Covers the link the other result tests skip: the hub itself takes its current event, opens the
// panel and passes the event on.
TEST_F(EventScreens, TheEndOfARaceOpensTheResultScreen) {
    auto e = race(1, 500, 0);
    e->mode = modeEvent::defeat;
    // The accessor gives a reference to the hub's own field, so the event can be put in place
    // without beginning a race.
    testAccess(*hub).currentEvent() = e;
    hub->setMode(modeGame::race);
    hub->finishRaceResults();
    EXPECT_TRUE(hudAt("Panel_EventFinish")->activeSelf());
    EXPECT_EQ(finish->cityEvent, e);
    EXPECT_EQ(text(finish->text_resultEvent), "DEFEAT");
    EXPECT_EQ(mode(), modeGame::openedMenu);
}

}  // namespace

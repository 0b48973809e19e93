/*
 * Plays nights on a full game world and checks what they do to the player, the companies, the sky
 * and the game mode. A test sets fields on the shared player or company objects, starts the night
 * through the interface and steps the scene until the ticks have run out. Tick 20 is the turning
 * point: if summary lines exist, the night pauses there until the panel is closed. The arithmetic
 * rules are also called directly, with values at their edges. What a night leaves behind is read
 * from the player, the summary lines and the panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "content/CityEvent.h"
#include "content/Company.h"
#include "platform/Numbers.h"
#include "platform/Renderer.h"
#include "player/Night.h"
#include "screens/PopupNextDay.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

namespace {

class NightTest : public RecordingHubsWorld {
protected:
    void SetUp() override {
        // The base must build the world before a game can start in it. The new game's own summary
        // lines and events are then removed, so that tests meet only what their nights produce.
        RecordingHubsWorld::SetUp();
        newGame();
        player->list_infoEndDay.clear();
        player->list_events.clear();
    }
    // Sets the object and the id together, since the game keeps the place in both. A failed
    // assertion in here ends only this helper, not the calling test.
    void standAt(const std::string& id) {
        player->currentBuild = harness.scene().find(id);
        ASSERT_TRUE(player->currentBuild) << id;
        player->currentBuildID = id;
    }
    // A whole night; a summary that opens is read and closed.
    void wholeNight() {
        ui->startNextDay();
        // The guard limits the loop to ten rounds, so a night that never ends fails the assertion
        // below instead of hanging. Closing the summary is what lets a paused night go on.
        for (int guard = 0; guard < 10 && ui->nightRunning(); ++guard) {
            runNight(1.0);
            if (hudAt("Panel_InfoEndDay")->activeSelf()) {
                ASSERT_TRUE(harness.click("Game/HUD/Panel_InfoEndDay/Button_Close"));
            }
        }
        ASSERT_FALSE(ui->nightRunning());
    }
    // Finds only lines added after tick 20 of the last night if a summary opened, because opening
    // it empties the list. Earlier lines have to be looked up in the panel.
    bool hasLine(const std::string& title, const std::string& value) const {
        for (const auto& r : player->list_infoEndDay)
            if (r.title == title && r.value == value) return true;
        return false;
    }
    // Shares ownership with the table, so changes made through the result reach the game's own
    // company.
    std::shared_ptr<Company> firstCompany() { return player->companies.begin()->second; }
};

TEST_F(NightTest, TheButtonAsksOnlyWhenAWarningHolds) {
    struct Case {
        float energy;
        const char* where;
        bool events;
        bool asks, energyLine, eventsLine, homeLine;
    };
    // The energy warning starts at exactly 50: 49.9 passes without a question. A hotel raises no
    // home warning, but a cafe does.
    const Case cases[] = {
        {49.9f, "build_hotel_1", false, false, false, false, false},
        {50.0f, "build_apartments_1", false, true, true, false, false},
        {10.0f, "build_apartments_1", true, true, false, true, false},
        {10.0f, "build_cafe_1", false, true, false, false, true},
    };
    auto* prompt = hudAt("PopupNextDay")->getComponent<PopupNextDay>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.where) + " energy " + std::to_string(c.energy));
        standAt(c.where);
        player->energy = c.energy;
        // A night run by an earlier row may have left events, which would raise a warning this row
        // does not expect.
        player->list_events.clear();
        if (c.events) player->list_events.push_back(std::make_shared<CityEvent>());
        ui->nextDayAction();
        EXPECT_EQ(ui->nightRunning(), !c.asks);
        EXPECT_EQ(hudAt("PopupNextDay")->activeSelf(), c.asks);
        if (c.asks) {
            EXPECT_EQ(mode(), modeGame::openedMenu);
            EXPECT_EQ(prompt->info_energy->activeSelf(), c.energyLine);
            EXPECT_EQ(prompt->info_events->activeSelf(), c.eventsLine);
            EXPECT_EQ(prompt->info_home->activeSelf(), c.homeLine);
            ASSERT_TRUE(harness.click("Game/HUD/PopupNextDay/Button_No"));
            EXPECT_EQ(mode(), modeGame::none);
            EXPECT_FALSE(ui->nightRunning());
        } else {
            // Finishes the night so that the next row does not start while one is running.
            runNight();
        }
    }
    // Yes starts the night once.
    standAt("build_apartments_1");
    // High enough to raise the energy warning; without one no prompt would open and there would be
    // no Yes to click.
    player->energy = 80;
    ui->nextDayAction();
    ASSERT_TRUE(harness.click("Game/HUD/PopupNextDay/Button_Yes"));
    EXPECT_TRUE(ui->nightRunning());
    EXPECT_EQ(mode(), modeGame::none);
    EXPECT_FALSE(hudAt("PopupNextDay")->activeSelf());
}

TEST_F(NightTest, SkyTurnsOnceWindowsLightAtTenAndDarkenAtTwenty) {
    // The city's own windows: every place has some of them, dark by day.
    const std::vector<plat::Renderer*> windows = testAccess(*hub).list_windowR();
    const plat::GameObject* places = harness.scene().find("BuildingsActive");
    ASSERT_TRUE(places);
    // Climbs from each window to the object directly below the city's root. The set keeps each
    // place once, so its size equals the number of places only if none is without windows.
    std::set<const plat::GameObject*> withWindows;
    for (const plat::Renderer* r : windows) {
        const plat::GameObject* place = r->gameObject();
        while (place->parent() && place->parent() != places) place = place->parent();
        withWindows.insert(place);
    }
    EXPECT_EQ(withWindows.size(), places->childCount());
    // They give off their own light, or the dark sky would leave them dark too.
    for (const plat::Renderer* r : windows)
        EXPECT_GT(r->emission.r + r->emission.g + r->emission.b, 1.0f) << r->gameObject()->parent()->name;
    // Counts afresh on each call, so the same lambda serves every stage of the night.
    auto lit = [&] {
        return std::count_if(windows.begin(), windows.end(), [](const plat::Renderer* r) { return r->enabled(); });
    };
    EXPECT_EQ(lit(), 0);
    ui->sky.clear();
    ui->startNextDay();
    // Stops at 9 and then at 10 to pin the change to a single tick. The steps are small because
    // the condition needs the exact tick; a step across two of them would miss it.
    ASSERT_TRUE(harness.scene().runUntil([&] { return testAccess(*ui).timeDay() == 9; }, 2.0, 0.02f));
    EXPECT_EQ(lit(), 0);
    ASSERT_TRUE(harness.scene().runUntil([&] { return testAccess(*ui).timeDay() == 10; }, 2.0, 0.02f));
    EXPECT_EQ(lit(), static_cast<std::ptrdiff_t>(windows.size()));
    ASSERT_TRUE(harness.scene().runUntil([&] { return testAccess(*ui).timeDay() == 20; }, 2.0, 0.02f));
    EXPECT_EQ(lit(), 0);
    runNight();
    // Thirty values: 16 to 29, then 0 to 15. The sky ends just before the value it began with, so
    // the next night can start at 16 again.
    std::vector<int32_t> expected;
    for (int i = 16; i < 30; ++i) expected.push_back(i);
    for (int i = 0; i <= 15; ++i) expected.push_back(i);
    EXPECT_EQ(ui->sky, expected);
    EXPECT_EQ(testAccess(*ui).timeDay(), 0);
    EXPECT_EQ(testAccess(*ui).timeDayEffectValue(), 15);
    EXPECT_TRUE(testAccess(*ui).buttonNextDay()->interactable);
}

TEST_F(NightTest, TheSummaryPausesTheNightOnlyWhenThereAreLines) {
    wholeNight();  // nothing gathered: straight through
    EXPECT_FALSE(hudAt("Panel_InfoEndDay")->activeSelf());

    player->addInfoEndDay(typeInfoDay::other, "Points Sport", "+1", "orange");
    ui->startNextDay();
    ASSERT_TRUE(harness.scene().runUntil([&] { return testAccess(*ui).timeDay() == 20; }, 3.0, 0.02f));
    // A further second brings no tick, which shows a real pause; after the click the next tick has
    // to come within 0.2 seconds.
    harness.stepSeconds(1.0, 0.02f);
    EXPECT_EQ(testAccess(*ui).timeDay(), 20);
    EXPECT_TRUE(testAccess(*ui).pauseTimeDay());
    EXPECT_EQ(mode(), modeGame::openedMenu);
    EXPECT_TRUE(player->list_infoEndDay.empty());
    ASSERT_TRUE(harness.click("Game/HUD/Panel_InfoEndDay/Button_Close"));
    EXPECT_EQ(mode(), modeGame::none);
    ASSERT_TRUE(harness.scene().runUntil([&] { return testAccess(*ui).timeDay() == 21; }, 0.2, 0.02f));
    runNight();
    EXPECT_FALSE(ui->nightRunning());
}

// Health of exactly 50 already means the hospital. The stay costs 1000 and restores health, and
// the job's 100 is not paid. The hospital is not a home, so the away loss of 50 energy still
// applies.
TEST_F(NightTest, HealthFiftyGoesToHospitalAndSkipsWorkButNotTheAwayPenalty) {
    player->jobData->workDays = {5, 2};
    player->jobData->dayWork = 2;
    player->jobData->profitDay = 100;
    player->health = 50;
    player->emotions = 40;
    player->food = 30;
    const double money = player->balance;
    wholeNight();
    EXPECT_EQ(player->currentBuildID, "build_hospital");
    EXPECT_EQ(player->balance, money - 1000);
    EXPECT_EQ(ui->work, (std::vector<std::string>{"ads"}));
    EXPECT_EQ(player->jobData->dayWork, 2) << "no job day";
    EXPECT_EQ(player->health, 100) << "no low-needs loss";
    // 100, away -50, food -10, mood -10.
    EXPECT_EQ(player->energy, 30);
    // The hospital line was in this night's summary.
    bool listed = false;
    // Inactive rows are passed over, so only lines shown this night count.
    for (const auto& row : hudAt("Panel_InfoEndDay/ScrollRect/Content")->children())
        if (row->activeSelf() && row->findChild("Text_Name")->getComponent<plat::Text>()->text == "Hospital") listed = true;
    EXPECT_TRUE(listed);
}

TEST_F(NightTest, LowNeedsCostHealthAwayFromHome) {
    standAt("build_cafe_1");
    // Above the hospital limit of 50, so the low needs are charged to health instead: 60 falls to
    // 35.
    player->health = 60;
    player->emotions = 20;
    player->food = 30;
    wholeNight();
    // 100 less 50 for sleeping away, 10 for food and 10 for mood.
    EXPECT_EQ(player->energy, 30);
    EXPECT_EQ(player->health, 35);
    // Food stops at 0 and does not go negative.
    EXPECT_EQ(player->food, 0);
    EXPECT_EQ(player->emotions, 0);
}

TEST_F(NightTest, DrinkCostsEnergyByItsBandAndIsGoneByMorning) {
    // The lower edge belongs to the band: 59.9 costs nothing and 60 costs 10, 79.9 still costs 10
    // and 80 costs 15.
    const std::pair<float, float> bands[] = {{59.9f, 0}, {60, 10}, {79.9f, 10}, {80, 15}};
    for (const auto& [intox, loss] : bands) EXPECT_EQ(Night::drinkPenalty(intox), loss) << intox;
    player->food = 100;
    player->emotions = 100;
    player->intox = 80;
    wholeNight();
    EXPECT_EQ(player->energy, 75);  // 100, drink -15, food at 20 -10
    EXPECT_EQ(player->intox, 0);
}

// A save edited to the last day a 32-bit count holds: the night neither wraps
// the day around nor loses the week's turn.
TEST_F(NightTest, TheLastCountableDayStaysAndTheWeekStillTurns) {
    player->day = std::numeric_limits<int32_t>::max();
    // The week is counted apart from the day, so 7 must still turn to 1 when the day can no longer
    // grow.
    player->dayWeek = 7;
    wholeNight();
    EXPECT_EQ(player->day, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(player->dayWeek, 1);
}

TEST_F(NightTest, AFiveTwoScheduleWorksFiveDaysAndRestsTwo) {
    std::string days;
    // Starting from 0, the count runs from 1 to 7 and then returns to 1, which gives the final W
    // after the two rest days.
    int32_t d = 0;
    for (int i = 0; i < 8; ++i) {
        d = Night::nextWorkDay(d, 5, 2);
        days += Night::isWorkDay(d, 5, 2) ? 'W' : 'R';
    }
    EXPECT_EQ(days, "WWWWWRRW");
    EXPECT_TRUE(Night::isWorkDay(Night::nextWorkDay(1, 0, 0), 0, 0)) << "the blank job";

    player->jobData->workDays = {5, 2};
    // The night moves the count from 5 to 6, the first of the two rest days.
    player->jobData->dayWork = 5;
    player->jobData->profitDay = 100;
    // Would leave 60 energy instead of 90 if the job's effects were applied on a rest day.
    player->jobData->energy = -30;
    wholeNight();
    EXPECT_EQ(player->jobData->dayWork, 6);
    EXPECT_TRUE(hasLine("Today is a day off!", ""));
    EXPECT_EQ(ui->work, (std::vector<std::string>{"ads"})) << "no pay on a day off";
    EXPECT_EQ(player->energy, 90) << "no job effects on a day off; food -10";
}

TEST_F(NightTest, BanditsTakeAShareOfTheStocksAndCanCostControl) {
    // A percentage of the stocks, with halves rounded to the even number.
    EXPECT_EQ(Night::raidTaken(5, 1000), 50);
    EXPECT_EQ(Night::raidTaken(2.5f, 100), 2);  // 2.5 down to the even 2
    EXPECT_EQ(Night::raidTaken(50, 39), 20);    // 19.5 up to the even 20
    auto c = firstCompany();
    c->myCompany = true;
    c->myStocks = 1000;
    // 1000 of 2500 is exactly 40 %, so any stock lost to the raid costs control.
    c->countStocksTotal = 2500;
    c->banditRaid = true;
    wholeNight();
    EXPECT_FALSE(c->banditRaid);
    // The raid takes a random share, so the bounds allow for 20 to 100 stocks, or 2 to 10 % of
    // 1000.
    EXPECT_GE(c->myStocks, 900);
    EXPECT_LE(c->myStocks, 980);
    EXPECT_TRUE(hasLine("Stocks " + c->name, plat::numberText(1000 - c->myStocks)));
    EXPECT_FALSE(c->myCompany) << "fewer than 40 % of 2500";
}

TEST_F(NightTest, TheSeventhNightChargesRentOrBillsAndPaysDividends) {
    Build* flat = place("build_apartments_1");
    flat->priceRent = 100;
    auto c = firstCompany();
    c->myStocks = 300;
    c->currentPriceStock = 50;
    c->stockTrend = 100;  // the price stays
    // A hundred stocks at a price of 50 yield 6.5, so the 300 held here yield 19.5; the two halves
    // round in different directions.
    EXPECT_EQ(Night::weeklyDividend(50, 100), 6);  // 6.5 down to the even 6
    // The weekly charges fall due in the night that turns day 7 into day 1.
    player->dayWeek = 7;
    player->food = 100;
    const double money = player->balance;
    wholeNight();
    EXPECT_EQ(player->dayWeek, 1);
    EXPECT_TRUE(hasLine("Rent for apartments", "-100$"));
    EXPECT_TRUE(hasLine(c->name + " Company's dividends", "+20$"));  // 19.5 up to the even 20
    EXPECT_EQ(player->balance, money - 100 + 20);

    // Another flat bought and the start flat given up: a bill, no rent.
    Build* bought = place("build_apartments_2");
    // With no rent set, a home is billed by its price instead: 250000 gives 250, a thousandth.
    bought->priceRent = 0;
    bought->priceRealty = 250000;
    player->apartments = {};
    player->apartments.set(bought->idBuild, bought);
    // The lines of the first week would otherwise still be found by hasLine.
    player->list_infoEndDay.clear();
    player->dayWeek = 7;
    // Without stocks no dividend is paid, so the balance changes by the bill alone.
    c->myStocks = 0;
    const double before = player->balance;
    wholeNight();
    EXPECT_TRUE(hasLine("Bill for " + bought->nameOfPlace, "-250$"));
    EXPECT_FALSE(hasLine("Rent for apartments", "-100$"));
    EXPECT_EQ(player->balance, before - 250);
}

TEST_F(NightTest, DayTwoOpensWithCompanyNewsAndNoEventRepeats) {
    wholeNight();
    ASSERT_EQ(player->day, 2);
    ASSERT_GE(player->list_events.size(), 2u);
    ASSERT_LE(player->list_events.size(), 3u);
    EXPECT_EQ(player->list_events[0]->type, typeEvent::company_news);
    for (int night = 0; night < 6; ++night) {
        std::vector<typeEvent> seen;
        int audits = 0;
        for (const auto& e : player->list_events) {
            ASSERT_FALSE(e->nameEvent.empty());
            // e refers to the element in the list itself, so the difference of the two addresses
            // is its position: the first event must be event_0.
            EXPECT_EQ(e->id, "event_" + std::to_string(&e - &player->list_events[0]));
            // Building events and company news may appear several times in a day; other types only
            // once.
            if (e->type != typeEvent::buildEvent && e->type != typeEvent::company_news) {
                EXPECT_EQ(std::count(seen.begin(), seen.end(), e->type), 0);
            }
            seen.push_back(e->type);
            // Relies on the order of the enum: company_tax and everything after it counts as an
            // audit. A type added at the end would be counted too.
            audits += e->type >= typeEvent::company_tax ? 1 : 0;
        }
        EXPECT_LE(audits, 1);
        firstCompany()->myCompany = true;  // audits may be drawn from now on
        wholeNight();
    }
}

TEST_F(NightTest, AnOpenCompanyLosesEveryAuditFlagAtTheDaysEnd) {
    auto c = firstCompany();
    c->myCompany = true;
    // All three flags are set at once, so clearing only the first one found would fail.
    c->taxAudit = c->fireInspection = c->immigrationInsperction = true;
    wholeNight();
    EXPECT_FALSE(c->taxAudit);
    EXPECT_FALSE(c->fireInspection);
    EXPECT_FALSE(c->immigrationInsperction);

    // Two nights of countdown: the first reports 1 day left, the second reports the opening.
    c->daysClosed = 2;
    player->list_infoEndDay.clear();
    wholeNight();
    EXPECT_TRUE(hasLine(c->name + " - days before opening", "1"));
    wholeNight();
    EXPECT_TRUE(hasLine(c->name, "opened"));
}

TEST_F(NightTest, TheNightTicksAndTheSceneClockAreSeparateChains) {
    ui->startNextDay();
    // Both objects run a repeating call of the same name. Cancelling the hub's must not stop the
    // one that moves the night.
    hub->cancelInvoke("timer");
    ASSERT_TRUE(harness.scene().runUntil([&] { return !ui->nightRunning(); }, 4.0, 0.02f)) << "the night went on";

    hub->startAfterBeginGame();
    const float t = testAccess(*hub).timeValue();
    ui->startNextDay();
    // The reverse case: with the night's ticks stopped, the scene clock must keep counting.
    ui->cancelInvoke("timer");
    // Slightly more than two seconds, so rounding in the summed steps cannot lose the second tick;
    // the clock gains 1 a second.
    harness.stepSeconds(2.05, 0.05f);
    EXPECT_EQ(testAccess(*hub).timeValue(), t + 2) << "the clock went on";
}

}  // namespace

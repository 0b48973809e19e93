// The work day as a match-3 level: the level a day's income plays, the start
// from the city, the pay and the promotion on the way back, the skip ad, the
// interstitial rule, and the fallbacks when the level is not there.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "app/GameComponents.h"
#include "content/CityEvent.h"
#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "drivers/Harness.h"
#include "platform/Numbers.h"
#include "platform/ui/Text.h"
#include "player/InterAd_1.h"
#include "hubs/MiniGameBridge.h"
#include "player/RewardAd_skipMinigame.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

namespace {

using Tarnwick::GameState;
using Tarnwick::LevelManager;

// The network reports the work game's skip ad as watched to the end.
void earnSkipAd(plat::Harness& h) {
    auto* ad = h.scene().findObjectOfType<RewardAd_skipMinigame>(true);
    // In a helper a failed ASSERT leaves only the helper, so the calling test runs on after it.
    ASSERT_TRUE(ad) << "the work game's HUD has its skip ad";
    ad->HandleUserEarnedReward(plat::AdReward{});
}

TEST(WorkDayRules, IncomeBandsAndEventLevels) {
    struct Case {
        int32_t income, eventLevel;
        bool staging;
        int32_t level;
    };
    // Upper edges belong to the lower band: 150 plays level 1 and 151 level 2, 1200 plays level 4
    // and 1201 level 5. An event level replaces the income band and is added to 50, so event 4
    // gives 54 at an income of 500. With staging set the answer is 13, whatever the income or the
    // event.
    const Case cases[] = {
        {1, 0, false, 1},          {150, 0, false, 1},         {151, 0, false, 2},          {300, 0, false, 2},
        {301, 0, false, 3},        {1200, 0, false, 4},        {1201, 0, false, 5},         {5000, 0, false, 6},
        {25001, 0, false, 9},      {800000, 0, false, 13},     {800001, 0, false, 14},      {1600000, 0, false, 14},
        {1600001, 0, false, 15},   {2147483647, 0, false, 15}, {500, 4, false, 54},         {500, 10, false, 60},
        {500, 4, true, 13},        {2000000, 0, true, 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MiniGameBridge::levelToPlay(c.income, c.eventLevel, c.staging), c.level)
            << c.income << " / event " << c.eventLevel;
}

TEST(WorkDayRules, TheWorkGameSeesTheLinesAndEventsThatCostALostDay) {
    using L = Tarnwick::WorkLine;
    using E = Tarnwick::SideJobEvent;
    // The career line, sport and crime keep a value of their own; the other five lines of work
    // fold into `other`.
    const std::pair<lineOfWork, L> lines[] = {
        {lineOfWork::none, L::none},    {lineOfWork::IT, L::other},     {lineOfWork::sales, L::other},
        {lineOfWork::design, L::other}, {lineOfWork::showBusiness, L::other}, {lineOfWork::politics, L::other},
        {lineOfWork::sport, L::sport},  {lineOfWork::criminal, L::criminal},
    };
    for (const auto& [line, seen] : lines) EXPECT_EQ(MiniGameBridge::workLine(line), seen) << int(line);
    // Only show business and politics are told apart among the events; races and the remaining
    // extra jobs all become `other`.
    const std::pair<typeEvent, E> events[] = {
        {typeEvent::none, E::none},
        {typeEvent::extraJobShowBusiness, E::showBusiness},
        {typeEvent::extraJobPolitics, E::politics},
        {typeEvent::extraJobCareer, E::other},
        {typeEvent::extraJobSport, E::other},
        {typeEvent::extraJobCriminal, E::other},
        {typeEvent::race, E::other},
    };
    for (const auto& [type, seen] : events) EXPECT_EQ(MiniGameBridge::sideJobEvent(type), seen) << int(type);
}

TEST(WorkDayRules, MoodLimitRaiseAndGoodWork) {
    // Below a mood of 50 the limit falls to 80 %, so 25 becomes 20; at exactly 50 it is left
    // whole.
    EXPECT_EQ(MiniGameBridge::limitForMood(25, 49.9f), 20);
    EXPECT_EQ(MiniGameBridge::limitForMood(25, 50.0f), 25);
    EXPECT_EQ(MiniGameBridge::limitForMood(31, 0.0f), 24);  // 24.8, whole part
    // The rise is 5 % of the day's pay, and a half goes to the even neighbour, so these two cases
    // round in opposite directions.
    EXPECT_EQ(MiniGameBridge::payRise(350), 18);            // 17.5 to the even 18
    EXPECT_EQ(MiniGameBridge::payRise(250), 12);            // 12.5 to the even 12
    struct Case {
        double score, target;
        bool good;
    };
    // Exactly 80 % is good work, also where 0.8 x target is not exact in binary.
    const Case cases[] = {{800, 1000, true},  {799.9, 1000, false}, {1000, 1000, true}, {0, 1000, false},
                          {56, 70, true},     {55, 70, false},      {12, 15, true},     {0, 0, true}};
    for (const auto& c : cases) EXPECT_EQ(MiniGameBridge::goodWork(c.score, c.target), c.good) << c.score << "/" << c.target;
    EXPECT_EQ(MiniGameBridge::workPointsId(lineOfWork::none), "points_totalWork");
    EXPECT_EQ(MiniGameBridge::workPointsId(lineOfWork::politics), "points_popularity");
    EXPECT_EQ(MiniGameBridge::workPointsId(lineOfWork::sport), "points_strenght");
    EXPECT_EQ(MiniGameBridge::workPointsId(lineOfWork::criminal), "points_criminal");
    // Lines without points of their own give an empty id, which callers have to expect.
    EXPECT_EQ(MiniGameBridge::workPointsId(lineOfWork::IT), "");
}

// Adds nothing to its base; it only names the suite. The player, the HUD, the hub and helpers such
// as giveJob, hasRow and runToCity come from WorkDayWorld, and gtest builds a new fixture for each
// test.
class WorkDay : public WorkDayWorld {};

// A career job paying 200 a day: the night's end plays level 2 and pays the
// level's score back as the day's pay.
TEST_F(WorkDay, NightStartsTheDaysLevelAndTheLevelPaysTheDay) {
    giveJob(lineOfWork::none, 200);
    // Well above 50, so that the mood cut does not shorten the level.
    player->emotions = 80;
    const double before = player->balance;
    const int32_t workPoints = player->points_totalWork;
    const int32_t firstDays = taskCount(typeTask::completeFirstWorkDay);
    ui->nextDayAction();
    // The night may ask for confirmation first, so the popup is answered only if it is up.
    if (testAccess(*ui).popupNextDay_YesNo()->activeSelf()) {
        ASSERT_TRUE(harness.click("Game/HUD/PopupNextDay/Button_Yes"));
    }
    // DataGame::loadMiniGame is the sign that a level is running. It is waited for, not expected
    // straight after nextDayAction.
    ASSERT_TRUE(harness.scene().runUntil([&] { return DataGame::loadMiniGame; }, 10, 0.05f)) << "no level started";

    // An income of 200 lies in the band from 151 to 300, which plays level 2.
    EXPECT_EQ(settings->getInt("OpenLevel"), 2);
    EXPECT_EQ(lm->currentLevel, 2);
    // ScoreTargetMiniGame holds the day's income in dollars; the points needed for full pay are
    // the third star's score, shown as 2100 below.
    EXPECT_EQ(lm->ScoreTargetMiniGame, 200);
    EXPECT_FALSE(hub->sceneCamera()->enabled());
    EXPECT_TRUE(hub->workGameCamera()->enabled());
    EXPECT_TRUE(testAccess(*ui).panel_MiniGame()->activeSelf());
    EXPECT_TRUE(testAccess(*hub).levelMiniGameObject()->activeSelf());
    for (plat::GameObject* o : {testAccess(*ui).LowerUI(), testAccess(*ui).UpperUI(), testAccess(*ui).ControlUI()}) EXPECT_FALSE(o->activeSelf()) << o->name;
    EXPECT_EQ(harness.text("Game/HUD/Panel_MiniGame/TitleMoves"), "Moves");
    EXPECT_EQ(harness.text("Game/HUD/Panel_MiniGame/TitleScoreTarget"), "Full pay at 2100 pts");
    EXPECT_EQ(harness.text("Game/HUD/Panel_MiniGame/ButtonAdsSkip/Text"), "Skip game +200$");
    EXPECT_EQ(testAccess(*hub).gameFieldObject(), lm->GameField.get()) << "the board is built under the scene's field";
    ASSERT_TRUE(boardReady());
    EXPECT_GT(testAccess(*hub).gameFieldObject()->childCount(), 0u);

    // The level is really played here, so its score is not known beforehand and the expected pay
    // is worked out from the result.
    Tarnwick::AutoPlayResult r = Tarnwick::autoPlay(harness.scene(), *lm, 400, 0.05f);
    ASSERT_TRUE(r.won) << "stuck in state " << int(lm->gameStatus());
    ASSERT_TRUE(runToCity());
    // Pay grows in proportion to the score up to the third star, loses its fraction and is capped
    // at the income. With star3 at 2100, a score of 1000 gives 95.2, so 95 dollars, and anything
    // from 2100 up gives 200.
    const double pay = std::min(200.0, std::trunc(200.0 / lm->star3 * r.score));
    EXPECT_EQ(player->balance, before + pay);
    EXPECT_TRUE(hasRow("Total profit", "+" + plat::numberText(pay) + "$"));
    EXPECT_TRUE(hub->sceneCamera()->enabled());
    EXPECT_FALSE(hub->workGameCamera()->enabled());
    EXPECT_FALSE(testAccess(*ui).panel_MiniGame()->activeSelf());
    EXPECT_FALSE(testAccess(*hub).levelMiniGameObject()->activeSelf());
    for (plat::GameObject* o : {testAccess(*ui).LowerUI(), testAccess(*ui).UpperUI(), testAccess(*ui).ControlUI()}) EXPECT_TRUE(o->activeSelf()) << o->name;
    EXPECT_NE(std::find(hub->storySteps.begin(), hub->storySteps.end(), 14), hub->storySteps.end());
    // A won level can still pay less than 80 % of the income, here 160 dollars, so both outcomes
    // are accepted. Only good work moves the counter, the points and the first-day task; otherwise
    // the counter stays at 0.
    if (MiniGameBridge::goodWork(pay, 200)) {
        EXPECT_EQ(player->successWorkCounter, 1);
        EXPECT_EQ(player->points_totalWork, workPoints + 1);
        EXPECT_EQ(taskCount(typeTask::completeFirstWorkDay), firstDays + 1);
        EXPECT_TRUE(hasRow("Until the next promotion", "1/10"));
    } else {
        EXPECT_EQ(player->successWorkCounter, 0);
        EXPECT_TRUE(hasRow("Until the next promotion", "0/10"));
    }
}

TEST_F(WorkDay, SkipAdEndsTheLevelWonWithTheFullPay) {
    giveJob(lineOfWork::sport, 400);
    player->emotions = 80;
    const double before = player->balance;
    const int32_t strength = player->points_strenght;
    // With an income of 0 and no event the level is played for the job's own pay, here 400, which
    // falls in the band of level 3.
    ui->startMiniGame(0, 0, nullptr);
    ASSERT_TRUE(DataGame::loadMiniGame);
    EXPECT_EQ(lm->currentLevel, 3);
    // The skip ad's grant reaches the HUD through the scene hub.
    earnSkipAd(harness);
    // The grant lifts the score to the third star, and the usual pay formula then yields the whole
    // 400.
    EXPECT_EQ(LevelManager::Score, lm->star3);
    ASSERT_TRUE(runToCity());
    EXPECT_EQ(player->balance, before + 400);
    EXPECT_EQ(player->successWorkCounter, 1);
    EXPECT_EQ(player->points_strenght, strength + 1);

    // A late grant, with no level running, changes nothing.
    plat::Log::clear();
    // The log was emptied just before, so the message can only come from this second grant. The
    // seconds stepped afterwards give a delayed payment time to show up.
    earnSkipAd(harness);
    harness.stepSeconds(5, 0.05f);
    EXPECT_TRUE(plat::Log::contains("no level is being played"));
    EXPECT_EQ(player->balance, before + 400);
    EXPECT_FALSE(DataGame::loadMiniGame);
}

TEST_F(WorkDay, SkipDuringALostLevelsCloseDoesNotPayInFull) {
    giveJob(lineOfWork::none, 1000);
    player->emotions = 80;
    ui->startMiniGame(0, 0, nullptr);
    ASSERT_TRUE(boardReady());
    // No moves left and no score make CheckWinLose decide for a loss at once, without playing the
    // board.
    lm->Limit = 0;
    LevelManager::Score = 0;
    lm->CheckWinLose();
    ASSERT_EQ(lm->gameStatus(), GameState::GameOver);
    EXPECT_EQ(player->emotions, 60) << "a career day lost costs mood";
    // Taken after the loss but before the skip, so the last check covers everything the closing
    // could book.
    const double before = player->balance;
    // On a running level this call wins the full pay. Once the level is in GameOver it must leave
    // the score at 0, or a lost day could be turned into a paid one.
    ui->finishGameButtonAction(true);
    EXPECT_EQ(LevelManager::Score, 0);
    ASSERT_TRUE(runToCity());
    EXPECT_EQ(player->balance, before);
}

// The closing screens tell a lost day from a won one, why it was lost and
// what it cost, and state the score, the stars and the pay, which is what the
// night then books, to the dollar.
TEST_F(WorkDay, TheLevelsEndSaysWhatItPaysAndALossIsToldAsOne) {
    struct Case {
        const char* name;
        lineOfWork line;
        int32_t eventLevel;  // a side job, played against time
        double scoreShare;   // of the third star's score, as the level's last turn settles
        const char *label, *banner, *cost;
    };
    // The cost depends on the line of work: a lost career day takes mood, a sporter loses energy,
    // and a lost politics side job takes popularity. A won day shows an empty cost.
    const Case cases[] = {
        {"out of moves at half the score", lineOfWork::none, 0, 0.5, "Out of moves!", "Work failed", "Mood -20"},
        {"the full score with moves left", lineOfWork::sport, 0, 1.1, "Complete!", "Work done!", ""},
        {"a side job out of time with nothing", lineOfWork::politics, 4, 0.0, "Out of time!", "Work failed",
         "Popularity -1"},
        {"a sporter out of moves", lineOfWork::sport, 0, 0.3, "Out of moves!", "Work failed", "Energy -20"},
    };
    const std::string canvas = "Game/MiniGame/LevelMiniGame/CanvasMiniGame/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        giveJob(c.line, 900);
        // Set anew for each case, because a lost career day lowers it and a mood below 50 would
        // cut the next level's limit.
        player->emotions = 80;
        std::shared_ptr<CityEvent> event;
        if (c.eventLevel) {
            event = std::make_shared<CityEvent>();
            event->nameEvent = "Charity gala";
            event->level = c.eventLevel;
            event->type = typeEvent::extraJobPolitics;
        }
        player->list_infoEndDay.clear();
        const double before = player->balance;
        // A side job brings its own pay of 900; a plain work day passes 0 and takes the 900 from
        // the job.
        ui->startMiniGame(event ? 900 : 0, c.eventLevel, event);
        ASSERT_TRUE(boardReady());
        LevelManager::Score = static_cast<int32_t>(lm->star3 * c.scoreShare);
        // Shares below 1 need an empty limit for the level to end. The full score ends it with
        // moves still left, which is the second case.
        if (c.scoreShare < 1) lm->Limit = 0;
        lm->CheckWinLose();
        auto shown = [&](const char* path) {
            plat::GameObject* o = harness.scene().find(canvas + path);
            // An object can be active itself under a hidden parent, so the whole chain is asked; a
            // missing object counts as not shown.
            return o && o->activeInHierarchy();
        };
        ASSERT_TRUE(harness.scene().runUntil([&] { return shown("CompleteLabel"); }, 2, 0.02f));
        EXPECT_EQ(harness.text(canvas + "CompleteLabel/Text"), c.label);
        ASSERT_TRUE(harness.scene().runUntil([&] { return shown("PreCompleteBanner"); }, 20, 0.05f));
        const std::string banner = canvas + "PreCompleteBanner/";
        EXPECT_EQ(harness.text(banner + "Title"), c.banner);
        EXPECT_EQ(harness.text(banner + "Cost"), c.cost);
        // Read once the banner is up, so that it is compared with the score that the banner was
        // filled from.
        const int32_t score = LevelManager::Score;
        EXPECT_EQ(harness.text(banner + "Score"), "Score " + plat::numberText(score));
        const int32_t stars = score >= lm->star3 ? 3 : score >= lm->star2 ? 2 : score >= lm->star1 ? 1 : 0;
        EXPECT_EQ(harness.text(banner + "StarsText"), plat::numberText(stars) + (stars == 1 ? " star of 3" : " stars of 3"));
        const std::string payLine = harness.text(banner + "Pay");
        // A prefix check: rfind from position 0 can only match at the start. It guards the substr
        // below, which skips the 7 characters of "Earned ".
        ASSERT_EQ(payLine.rfind("Earned ", 0), 0u) << payLine;
        // stoi stops at the dollar sign, so "Earned 450$ of 900$" gives 450. The whole line is
        // then rebuilt from that number, to catch anything the parsing passed over.
        const int32_t shownPay = std::stoi(payLine.substr(7));
        EXPECT_EQ(payLine, "Earned " + plat::numberText(shownPay) + "$ of 900$");
        ASSERT_TRUE(runToCity());
        EXPECT_EQ(player->balance, before + shownPay) << "the night books what the banner showed";
        if (shownPay > 0) {
            EXPECT_TRUE(hasRow(event ? "Charity gala" : "Total profit", "+" + plat::numberText(shownPay) + "$"));
        }
        // Only the full score fixes the amount in advance: 1.1 times the third star is still
        // capped at 900. The other cases are held to what their banner promised.
        if (c.scoreShare >= 1) {
            EXPECT_EQ(shownPay, 900);
        }
    }
}

TEST_F(WorkDay, BadMoodCutsTheLimitAndSaysSo) {
    giveJob(lineOfWork::none, 100);
    struct Case {
        float mood;
        bool cut;
    };
    for (const Case c : {Case{49.9f, true}, Case{50.0f, false}}) {
        SCOPED_TRACE(c.mood);
        player->emotions = c.mood;
        // Emptied so that the warning from the first case cannot be found again in the second.
        player->list_textInfo.clear();
        player->textInfo_1.clear();
        ui->startMiniGame(0, 0, nullptr);
        ASSERT_TRUE(DataGame::loadMiniGame);
        // A separate manager loads the same level to learn its uncut limit, so the test does not
        // depend on the number in the level's data. An income of 100 plays level 1.
        LevelManager fresh;
        fresh.currentLevel = 1;
        ASSERT_TRUE(fresh.LoadDataFromLocal(1));
        EXPECT_EQ(lm->Limit, c.cut ? static_cast<int32_t>(fresh.Limit * 0.8) : fresh.Limit);
        bool warned = false;
        for (const auto& e : player->list_textInfo) warned |= e.text.find("decreased by 20%") != std::string::npos;
        EXPECT_EQ(warned, c.cut);
        // Ends the level with full pay, so the next case starts from the city again.
        ui->finishGameButtonAction(true);
        ASSERT_TRUE(runToCity());
    }
}

TEST_F(WorkDay, SideJobPlaysItsEventLevelAgainstTime) {
    giveJob(lineOfWork::politics, 300);
    player->emotions = 80;
    auto event = std::make_shared<CityEvent>();
    event->nameEvent = "Charity gala";
    event->level = 4;
    event->type = typeEvent::extraJobPolitics;
    // Starts at 3, not 0, so that a step in either direction would be noticed.
    const int32_t counter = player->successWorkCounter = 3;
    const int32_t tasks5 = taskCount(typeTask::extraWorkPolitics_5);
    const int32_t popularity = player->points_popularity;
    // The side job's pay of 700 and its event level count here, not the job's 300: level 54 is
    // played, 50 plus 4.
    ui->startMiniGame(700, event->level, event);
    ASSERT_TRUE(DataGame::loadMiniGame);
    EXPECT_EQ(settings->getInt("OpenLevel"), 54);
    EXPECT_EQ(lm->ScoreTargetMiniGame, 700);
    EXPECT_EQ(lm->limitType, Tarnwick::LIMIT::TIME);
    EXPECT_EQ(harness.text("Game/HUD/Panel_MiniGame/TitleMoves"), "Time");
    EXPECT_TRUE(testAccess(*ui).eventExtraWork());
    // The time runs on the scene hub's clock, a second per tick.
    ASSERT_TRUE(boardReady());
    // The limit and the clock are both read once the board is ready, so that time spent building
    // it is left out.
    const int32_t limit = lm->Limit;
    const float clock = testAccess(*hub).timeValue();
    harness.stepSeconds(3.5, 0.05f);
    EXPECT_GE(testAccess(*hub).timeValue() - clock, 3.0f);
    // Only whole seconds come off the limit: if the clock moved on by 3.5, the limit drops by 3.
    EXPECT_EQ(limit - lm->Limit, static_cast<int32_t>(testAccess(*hub).timeValue() - clock));
    ui->finishGameButtonAction(true);
    ASSERT_TRUE(runToCity());
    EXPECT_TRUE(hasRow("Charity gala", "+700$"));
    EXPECT_FALSE(hasRowTitled("Until the next promotion"));
    EXPECT_EQ(player->successWorkCounter, counter) << "side jobs never move the promotion counter";
    EXPECT_EQ(taskCount(typeTask::extraWorkPolitics_5), tasks5 + 1);
    EXPECT_EQ(player->points_popularity, popularity + 1);
    // The flag, not the event pointer, tells whether a side job is running, since the pointer
    // stays set afterwards.
    EXPECT_FALSE(testAccess(*ui).eventExtraWork());
    EXPECT_EQ(testAccess(*ui).currentCityEvent(), event) << "the event is kept after the level";
}

TEST_F(WorkDay, GoodSideJobsCountTheirLinesTasks) {
    struct Case {
        lineOfWork line;
        std::vector<typeTask> counted;
        const char* points;
    };
    const Case cases[] = {
        {lineOfWork::none,
         {typeTask::extraWorkCareer_5, typeTask::extraWorkCareer_15, typeTask::extraWorkCareer_50},
         "points_totalWork"},
        {lineOfWork::sport, {typeTask::extraWorkSport_5, typeTask::extraWorkSport_20, typeTask::extraWorkSport_50},
         "points_strenght"},
        {lineOfWork::criminal,
         {typeTask::extraWorkCriminal_5, typeTask::extraWorkCriminal_20, typeTask::extraWorkCriminal_50},
         "points_criminal"},
        {lineOfWork::IT, {}, ""},
    };
    // Tasks of every line in the table are watched in each case, so a count added to the wrong
    // line fails as well as a missing one.
    const typeTask all[] = {typeTask::extraWorkCareer_5,   typeTask::extraWorkCareer_15,  typeTask::extraWorkCareer_50,
                            typeTask::extraWorkSport_5,    typeTask::extraWorkSport_20,   typeTask::extraWorkSport_50,
                            typeTask::extraWorkCriminal_5, typeTask::extraWorkCriminal_20, typeTask::extraWorkCriminal_50,
                            typeTask::completeFirstWorkDay};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.line));
        giveJob(c.line, 500);
        std::vector<int32_t> before;
        for (typeTask t : all) before.push_back(taskCount(t));
        // The state of a running side job is set by hand, and finishMiniGame is then called
        // without any level. The event is built alike in each case, so what differs is the
        // player's line of work.
        testAccess(*ui).currentCityEvent() = std::make_shared<CityEvent>();
        testAccess(*ui).currentCityEvent()->nameEvent = "Side job";
        testAccess(*ui).eventExtraWork() = true;
        // 400 of 500 is exactly 80 %, the least that counts as good work.
        ui->finishMiniGame(400, true, 500);
        for (std::size_t i = 0; i < std::size(all); ++i) {
            // The first-work-day task goes up in all cases, even for a side job and for a line
            // without tasks of its own.
            const bool counted = all[i] == typeTask::completeFirstWorkDay ||
                                 std::find(c.counted.begin(), c.counted.end(), all[i]) != c.counted.end();
            EXPECT_EQ(taskCount(all[i]), before[i] + (counted ? 1 : 0)) << "task type " << int(all[i]);
        }
        if (*c.points) {
            EXPECT_TRUE(hasRowTitled("Points " + GlobalFunctions::getNameFromID(c.points)));
        }
    }
}

TEST_F(WorkDay, NoIncomeStartsNothing) {
    const double before = player->balance;
    ui->startMiniGame(0, 0, nullptr);  // jobless, no company
    EXPECT_FALSE(DataGame::loadMiniGame);
    EXPECT_FALSE(testAccess(*ui).panel_MiniGame()->activeSelf());
    // Even with an event at hand, a pay below zero must start nothing and must not leave the side
    // job flag set.
    ui->startMiniGame(-50, 2, std::make_shared<CityEvent>());
    EXPECT_FALSE(DataGame::loadMiniGame);
    EXPECT_FALSE(testAccess(*ui).eventExtraWork()) << "no side job runs when none started";
    EXPECT_EQ(player->balance, before);
}

TEST_F(WorkDay, ALevelThatDoesNotLoadPaysTheDayAndGivesTheCityBack) {
    giveJob(lineOfWork::none, 100);
    const double before = player->balance;
    auto event = std::make_shared<CityEvent>();
    event->nameEvent = "Night shift";
    // Event level 11 asks for level 61. The day is then paid at once with the offered 250, not the
    // job's 100, and the city's camera and HUD must be back without a level having run.
    ui->startMiniGame(250, 11, event);  // level 61 does not exist
    EXPECT_TRUE(plat::Log::contains("level 61 does not load"));
    EXPECT_FALSE(DataGame::loadMiniGame);
    EXPECT_EQ(player->balance, before + 250);
    EXPECT_TRUE(hub->sceneCamera()->enabled());
    EXPECT_FALSE(testAccess(*ui).panel_MiniGame()->activeSelf());
    EXPECT_TRUE(testAccess(*ui).LowerUI()->activeSelf());
}

// The result booked straight from the level's pay-out, case by case.
TEST_F(WorkDay, PromotionCounterAndPoints) {
    struct Case {
        const char* name;
        bool success;
        double score;
        int32_t counterBefore, counterAfter, workPoints;
    };
    // A lost day takes one off the counter but never below 0, and good work adds one. A level won
    // with less than 80 % leaves it alone: 799.9 of 1000 keeps the 3.
    const Case cases[] = {
        {"failed", false, 500, 3, 2, 0},         {"failed at zero", false, 500, 0, 0, 0},
        {"exactly 80 %", true, 800, 3, 4, 1},    {"79.99 %", true, 799.9, 3, 3, 0},
        {"full pay", true, 1000, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        giveJob(lineOfWork::criminal, 1000, "points_charm");
        player->successWorkCounter = c.counterBefore;
        // Without this, a row left by the case before could satisfy hasRow.
        player->list_infoEndDay.clear();
        const int32_t crime = player->points_criminal, charm = player->points_charm;
        // Set by hand because no level runs here; finishMiniGame has to clear it.
        DataGame::loadMiniGame = true;
        ui->finishMiniGame(c.score, c.success, 1000);
        EXPECT_FALSE(DataGame::loadMiniGame);
        EXPECT_EQ(player->successWorkCounter, c.counterAfter);
        EXPECT_EQ(player->points_criminal, crime + c.workPoints);
        EXPECT_EQ(player->points_charm, charm + c.workPoints) << "the job's extra points";
        EXPECT_TRUE(hasRow("Until the next promotion", std::to_string(c.counterAfter) + "/10"));
    }
    // A jobless player is paid, with no promotion line.
    player->jobData = std::make_shared<Job>();
    player->list_infoEndDay.clear();
    const double before = player->balance;
    // 120 of 150 is good work, so the missing promotion line is due to the empty job and not to
    // the score.
    ui->finishMiniGame(120, true, 150);
    EXPECT_EQ(player->balance, before + 120);
    EXPECT_FALSE(hasRowTitled("Until the next promotion"));
}

TEST_F(WorkDay, TenthGoodDayRaisesThePayAndCountsOwnOpenCompanies) {
    auto company = [&](const char* id, bool mine, int32_t closed, int32_t popular, int32_t business) {
        auto c = std::make_shared<Company>();
        c->id = id;
        c->myCompany = mine;
        c->daysClosed = closed;
        c->extraPointPopulatiry = popular;
        c->extraPointBusiness = business;
        return c;
    };
    struct Case {
        double profitDay, raise;
    };
    for (const Case c : {Case{350, 18}, Case{250, 12}}) {
        SCOPED_TRACE(c.profitDay);
        player->companies = {};
        // Four companies separate the conditions: "open" is owned, open and has bonuses, "plain"
        // is owned and open without any, "closed" is owned but shut, and "other" belongs to
        // someone else. The last two carry bonuses of 5, so counting either by mistake would show
        // clearly.
        player->companies.set("open", company("open", true, 0, 2, 1));
        player->companies.set("plain", company("plain", true, 0, 0, 0));
        player->companies.set("closed", company("closed", true, 2, 5, 5));
        player->companies.set("other", company("other", false, 0, 5, 5));
        auto job = giveJob(lineOfWork::none, c.profitDay);
        // One short of the ten, so this good day brings the promotion and sets the counter back to
        // 0.
        player->successWorkCounter = 9;
        player->list_infoEndDay.clear();
        const int32_t promo1 = taskCount(typeTask::getPromotion_1), promo5 = taskCount(typeTask::getPromotion_5);
        const int32_t popularity = player->points_popularity, business = player->points_business;
        ui->finishMiniGame(c.profitDay, true, c.profitDay);
        EXPECT_EQ(job->profitDay, c.profitDay + c.raise);
        EXPECT_EQ(player->successWorkCounter, 0);
        EXPECT_TRUE(hasRow("Pay rise for good work", "+" + plat::numberText(c.raise) + "$"));
        EXPECT_TRUE(hasRow("Until the next promotion", "0/10"));
        EXPECT_EQ(taskCount(typeTask::getPromotion_1), promo1 + 1);
        EXPECT_EQ(taskCount(typeTask::getPromotion_5), promo5 + 1);
        EXPECT_EQ(player->points_popularity, popularity + 2) << "only the open own company's bonus";
        // The 2 matches the two open companies of the player, "open" and "plain", and the 1 is the
        // business bonus of "open".
        EXPECT_EQ(player->points_business, business + 2 + 1);
    }
}

TEST_F(WorkDay, InterstitialOnEvenDaysFromDaySix) {
    auto* ad = ui->gameObject()->getComponent<InterAd_1>();
    ASSERT_TRUE(ad && ad->isLoaded()) << "the HUD carries the interstitial";
    struct Case {
        int32_t day;
        bool loaded, shown;
    };
    // Day 4 is even but too early, and 5 and 7 are odd. Day 8 would be due but has no loaded ad,
    // and day 10 shows that a missed one does not stop the next.
    const Case cases[] = {{4, true, false}, {5, true, false}, {6, true, true}, {7, true, false},
                          {8, false, false}, {10, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        player->day = c.day;
        // Set before onEnable, so that it governs the load made there.
        network->setLoadsSucceed(c.loaded);
        ad->onEnable();
        // The network keeps a running list of what it showed, so each case looks only at the
        // growth.
        const std::size_t shows = network->shown().size();
        ui->finishMiniGame(0, true, 100);  // the day's level ends
        EXPECT_EQ(network->shown().size(), shows + (c.shown ? 1 : 0));
    }
    network->setLoadsSucceed(true);
}

}  // namespace

// A game closed while the night's work level runs: after Continue the same
// day's level starts again, the player is told so, and its pay arrives once.
TEST(WorkDayClosed, TheLevelPlaysAgainAfterContinueAndPaysTheDayOnce) {
    std::shared_ptr<plat::MemorySettingsStore> settings;
    std::shared_ptr<MemorySaveGateway> save;
    std::shared_ptr<QuietRichList> richList;
    // The services are installed once, outside the runs. The settings and the save therefore
    // outlive each harness, as stored data outlives a process.
    installTestServices(21, settings, save, richList);
    auto network = std::make_shared<plat::HeadlessAdNetwork>();
    plat::AdNetwork::install(network);
    plat::Calendar::install(std::make_shared<plat::FixedCalendar>(*plat::LocalDateTime::fromParts(2026, 3, 10, 9, 30)));
    plat::Animator::setZeroLengthClips(true);
    plat::Input::get().screenWidth = 1280;
    plat::Input::get().screenHeight = 720;
    vantorel::registerGameComponents(plat::ComponentRegistry::instance());

    // A process that starts, as the title menu shows it; `play` runs in it and then it is gone.
    auto run = [&](const std::function<void(plat::Harness&, MyPlayer&, LevelManager&)>& play) {
        // These flags are static and would carry over from the run before, whereas a new process
        // starts with them fresh.
        DataGame::mainMenuMode = true;
        DataGame::loadMiniGame = false;
        resetWorkGame();
        // Local to the run: leaving the lambda destroys the scene wherever the game stands, which
        // is how the first run closes it in the middle of a level.
        plat::Harness harness;
        harness.load("scenes/main.json");
        harness.stepSeconds(0.5);
        auto* player = harness.object("Game/MyPlayerObject").getComponent<MyPlayer>();
        auto* lm = harness.scene().findObjectOfType<LevelManager>(true);
        // A failed ASSERT returns from this lambda only, so `play` is skipped and the test goes on
        // to its clean-up.
        ASSERT_TRUE(player && lm);
        play(harness, *player, *lm);
    };
    auto continueGame = [](plat::Harness& h) {
        ASSERT_TRUE(h.tap("Game/MainMenu/Panel_Buttons/Button_Continue"));
        h.stepFrames(2);
    };
    const auto inCity = [](plat::Harness& h) {
        return h.scene().runUntil([] { return !DataGame::loadMiniGame; }, 30, 0.05f);
    };

    // Kept outside the runs because each player object is gone with its harness.
    int32_t day = 0;
    double balance = 0;
    run([&](plat::Harness& h, MyPlayer& player, LevelManager&) {
        ASSERT_TRUE(beginNewGame(h, "Alex"));
        h.stepSeconds(27, 0.05f);  // the intro drive
        auto job = std::make_shared<Job>();
        job->id = "job_test";
        job->profitDay = 200;
        player.jobData = job;
        player.emotions = 80;
        h.object("Game/HUD").getComponent<GameUI>()->startNextDay();
        ASSERT_TRUE(h.scene().runUntil([] { return DataGame::loadMiniGame; }, 10, 0.05f)) << "no level started";
        // Read while the level runs: the new day has begun and its pay is not booked yet, so the
        // later runs can expect exactly 200 more.
        day = player.day;
        balance = player.balance;
    });  // closed with the level on the screen

    run([&](plat::Harness& h, MyPlayer& player, LevelManager& lm) {
        plat::Log::clear();
        continueGame(h);
        EXPECT_EQ(player.day, day) << "the day goes on, not the next one";
        ASSERT_TRUE(DataGame::loadMiniGame) << "the work day's level is back";
        EXPECT_EQ(lm.ScoreTargetMiniGame, 200);
        EXPECT_TRUE(h.find("Game/HUD/Panel_MiniGame")->activeInHierarchy());
        const std::string line = "The game was closed during your work day, so the work day starts again.";
        // The message may already be on display or still wait in the list, so both places are
        // searched.
        bool told = player.textInfo_1.find(line) != std::string::npos;
        for (const auto& e : player.list_textInfo) told = told || e.text.find(line) == 0;
        EXPECT_TRUE(told) << "the player is told why the level is back";
        // Finishing through the skip ad gives the full 200 without depending on how the board
        // falls.
        earnSkipAd(h);
        ASSERT_TRUE(inCity(h));
        EXPECT_EQ(player.balance, balance + 200);
    });

    // A third start reads what the second one left behind, so it shows that the finished day was
    // saved together with its pay and is not played or paid again.
    run([&](plat::Harness& h, MyPlayer& player, LevelManager&) {
        continueGame(h);
        EXPECT_FALSE(DataGame::loadMiniGame) << "a finished day does not come back";
        EXPECT_EQ(player.balance, balance + 200) << "paid once";
        EXPECT_EQ(player.day, day);
    });

    // There is no fixture to undo the game-wide settings, and later tests in the same binary would
    // inherit them. The asserts above all sit in lambdas, so a failed one does not skip these
    // lines.
    resetWorkGame();
    plat::Animator::setZeroLengthClips(false);
    plat::AdNetwork::install(nullptr);
    plat::Calendar::install(nullptr);
    uninstallTestServices();
}

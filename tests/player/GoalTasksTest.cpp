/*
 * Drives the player's checkDoneTargets(), the judge that completes goal tasks, and checks what a
 * run changes: the done flag, the balance, the popup and the recorded story steps. A test puts the
 * player into some state, then calls check(), which compares the done flags before and after one
 * run to name the completed task. One run may complete one task at most, so a state that meets
 * several goals needs several runs, and checks() pins their order. ActionLimits reuses this world
 * for the daily limit on actions, which is counted per building and action and ends with the
 * night.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "content/Bank.h"
#include "content/Car.h"
#include "content/Company.h"
#include "content/Job.h"
#include "content/Task.h"
#include "screens/Popup_GetReward.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

namespace {

// Fixture with a new game in which nothing holds the judge back, so a test can set player state
// and run the judge at once. Tasks are looked up by the number of their type, because the map is
// keyed by id.
class GoalTasks : public RecordingHubsWorld {
protected:
    // The base SetUp comes first, since newGame() and the lookups below work on its world. The
    // recorded steps are cleared after newGame() so that tests can compare storySteps with an
    // exact list.
    void SetUp() override {
        RecordingHubsWorld::SetUp();
        newGame();
        // The judge waits out the new-game intro; these tests start after it.
        testAccess(*hub).introMode() = false;
        hub->setMode(modeGame::none);
        hub->storySteps.clear();
        popup = hudAt("Popup_GetReward")->getComponent<Popup_GetReward>();
        ASSERT_TRUE(popup);
    }

    // Returns a reference, so a missing type still needs an object to refer to: the failure is
    // recorded without stopping the test, and the shared empty Task stands in for the result.
    Task& task(int32_t type) {
        for (auto& [id, t] : player->tasks)
            if (static_cast<int32_t>(t->type) == type) return *t;
        ADD_FAILURE() << "no task of type " << type;
        static Task none;
        return none;
    }
    // One turn of the judge: the name of the task it completed, "" for none.
    std::string check() {
        // The ids already done are noted first; whatever is done afterwards but not in this list
        // was completed by this one run.
        std::vector<std::string> before;
        for (auto& [id, t] : player->tasks)
            if (t->done) before.push_back(id);
        player->checkDoneTargets();
        std::string done;
        for (auto& [id, t] : player->tasks)
            if (t->done && std::find(before.begin(), before.end(), id) == before.end()) {
                // Enforces the rule of one completion per run for every test that goes through
                // check(). If it is broken, the later task's name is the one returned.
                EXPECT_TRUE(done.empty()) << "two tasks in one check: " << done << ", " << t->nameTask;
                done = t->nameTask;
            }
        return done;
    }
    // Results stand in call order, with "" for a run that completed nothing. A trailing "" in an
    // expected list therefore proves that no further task was waiting.
    std::vector<std::string> checks(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(check());
        return out;
    }
    void giveCar(const std::string& id, const std::string& name) {
        auto car = std::make_shared<Car>();
        car->id = id;
        car->nameCar = name;
        player->cars.set(id, car);
    }
    // Sets the flags directly, without the judge, so no reward is paid and no popup opens. The
    // type numbers in except stay open; a number that belongs to another section has no effect.
    void markSectionDone(sectionTasks section, std::initializer_list<int32_t> except) {
        for (auto& [id, t] : player->tasks)
            if (t->section == section && std::find(except.begin(), except.end(), static_cast<int32_t>(t->type)) == except.end())
                t->done = true;
    }
    std::string popupName() const { return popup->text_nameTask ? popup->text_nameTask->text : "<no text>"; }

    Popup_GetReward* popup = nullptr;
};

// Three runs rather than one, because a goal wrongly met at the start could hide behind another in
// the first run.
TEST_F(GoalTasks, AFreshPlayerCompletesNothing) {
    EXPECT_EQ(checks(3), (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(hudAt("Popup_GetReward")->activeSelf());
    EXPECT_TRUE(hub->storySteps.empty());
}

TEST_F(GoalTasks, ACareerJobOf160CompletesFirstJobThenFirstStepsEachWithItsPopup) {
    // A pay of 160 meets both goals at once, yet they complete in separate runs. The rewards are
    // 150 and then 800, which gives the 950 checked at the end.
    giveJob(lineOfWork::none, 160);
    const double start = player->balance;

    EXPECT_EQ(check(), "First job");
    EXPECT_TRUE(hudAt("Popup_GetReward")->activeSelf());
    EXPECT_EQ(popupName(), "First job");
    EXPECT_EQ(player->balance, start + 150);
    // Each completion appends one step 29, so the list grows by one entry per completed task.
    EXPECT_EQ(hub->storySteps, (std::vector<int32_t>{29}));

    EXPECT_EQ(check(), "First steps");
    EXPECT_EQ(popupName(), "First steps");
    EXPECT_EQ(player->balance, start + 150 + 800);
    EXPECT_EQ(player->points_totalWork, 1);
    EXPECT_EQ(hub->storySteps, (std::vector<int32_t>{29, 29}));

    EXPECT_EQ(check(), "") << "200 a day is the next step";
    EXPECT_EQ(player->balance, start + 950);
}

// Each row gives one job and lists what the following runs must complete, ending with "" to show
// that nothing else follows.
TEST_F(GoalTasks, AJobCountsOnlyForItsOwnLineAndByItsBasePay) {
    struct Case {
        lineOfWork line;
        double pay, coef;
        std::vector<std::string> completed;
    };
    // The pairs around a limit matter most: criminal pay of 99 completes nothing while 100 does,
    // and 149 on the plain line completes "First job" but not "First steps", which 160 is enough
    // for. The rows with 100000 show that even a huge pay does nothing for a goal of another line.
    const Case cases[] = {
        {lineOfWork::IT, 100000, 1, {""}},
        {lineOfWork::sales, 100000, 1, {""}},
        {lineOfWork::design, 100000, 1, {""}},
        {lineOfWork::none, 0, 1, {""}},
        {lineOfWork::none, 149, 10, {"First job", ""}},  // 1490 after the multiplier does not count
        {lineOfWork::showBusiness, 140, 1, {"Model", ""}},
        {lineOfWork::politics, 1894, 1, {"Start a political career", ""}},
        {lineOfWork::sport, 300, 1, {"Instructor", "Sparring partner", ""}},
        {lineOfWork::criminal, 99, 1, {""}},
        {lineOfWork::criminal, 100, 1, {"The first crime", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(static_cast<int>(c.line)) + " pay " + std::to_string(c.pay));
        // All rows share one player, so tasks completed by an earlier row are opened again;
        // otherwise "First job" or a similar goal could not complete a second time.
        for (auto& [id, t] : player->tasks) t->done = false;
        player->balance = 0;  // the rewards must not reach the money goals
        giveJob(c.line, c.pay)->coefProfitWork = c.coef;
        // The number of runs comes from the row itself: one for {""}, three for the sport row with
        // its two goals and the closing "".
        EXPECT_EQ(checks(static_cast<int>(c.completed.size())), c.completed);
    }
}

// Every row sets the value one below its limit, expects nothing, then sets the limit itself. For
// career points that is 24 and then 25. Done flags are not reset between rows, so each row has to
// complete a task that no earlier row has touched.
TEST_F(GoalTasks, PointsMoneyDaysAndDepositCompleteAtTheirThresholds) {
    struct Case {
        const char* what;
        std::function<void(MyPlayer&, int32_t)> set;
        int32_t at;
        const char* completed;
    };
    const Case cases[] = {
        {"career points", [](MyPlayer& p, int32_t v) { p.points_totalWork = v; }, 25, "First experience"},
        {"charm with the worn look", [](MyPlayer& p, int32_t v) {
             // The look carries 5 points and the player the rest: v = 24 gives 19 + 5 and v = 25
             // gives 20 + 5. The goal completes at 25 only if the worn look is added to the
             // player's own charm.
             structClothesPlayer look;
             look.points_charm = 5;
             p.clothes.set("look_test", look);
             p.idLook = "look_test";
             p.points_charm = v - 5;
         }, 25, "Nice guy"},
        {"popularity", [](MyPlayer& p, int32_t v) { p.points_popularity = v; }, 100, "Famous personality"},
        {"sport", [](MyPlayer& p, int32_t v) { p.points_sport = v; }, 100, "Beginner Sportsman"},
        {"strenght", [](MyPlayer& p, int32_t v) { p.points_strenght = v; }, 100, "Strong guy"},
        {"criminal", [](MyPlayer& p, int32_t v) { p.points_criminal = v; }, 50, "Bad boy"},
        {"business", [](MyPlayer& p, int32_t v) { p.points_business = v; }, 50, "Beginner Businessman"},
        {"balance", [](MyPlayer& p, int32_t v) { p.balance = v; }, 10000, "First capital"},
        {"days", [](MyPlayer& p, int32_t v) { p.day = v; }, 100, "Avid gambler"},
        {"deposit", [](MyPlayer& p, int32_t v) { p.bankData->summUnderPercents = v; }, 100000, "For rainy day"},
    };
    // The deposit row writes through bankData, so the test stops here if there is none.
    ASSERT_TRUE(player->bankData);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->balance = 0;  // the rewards must not reach the money goals
        c.set(*player, c.at - 1);
        EXPECT_EQ(check(), "");
        c.set(*player, c.at);
        EXPECT_EQ(check(), c.completed);
    }
}

// "Sports coupe" lacks the exact word "Sportcar" and "sportcar" differs in its first letter, so
// neither counts.
TEST_F(GoalTasks, SportcarsCountByNameOnePerCheck) {
    giveCar("car_1", "Sports coupe");
    giveCar("car_2", "sportcar");  // the name test is case-sensitive
    EXPECT_EQ(checks(2), (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(task(121).done);
    EXPECT_FALSE(task(122).done);

    // Starts again with an empty garage, so that the counts below come from the new names alone.
    player->cars = {};
    giveCar("car_1", "Sportcar Rapid");
    giveCar("car_2", "Red Sportcar");
    // Two matching cars complete the first goal but not the garage goal; the third car does that.
    EXPECT_EQ(checks(2), (std::vector<std::string>{"First sport car", ""}));
    giveCar("car_3", "Sportcar GT");
    EXPECT_EQ(checks(2), (std::vector<std::string>{"Dream Garage", ""}));
}

// All three goals are met before the first run, so the expected list also fixes the order in which
// they are taken.
TEST_F(GoalTasks, OtherCarKindsCompleteTheirOwnTasks) {
    giveCar("car_1", "Business sedan");
    giveCar("car_2", "Hot rod 1932");
    giveCar("car_3", "Limousine");
    EXPECT_EQ(checks(4), (std::vector<std::string>{"Business car", "Hot rod", "Limousine", ""}));
}

TEST_F(GoalTasks, TheOilCompanyCompletesItsTaskAndThenTheBusinessSectionIsDone) {
    std::shared_ptr<Company> oil;
    for (auto& [id, c] : player->companies)
        if (c->idBuild == "build_office_9") oil = c;
    // The pointer stays null when no company has that building, and the next line would
    // dereference it.
    ASSERT_TRUE(oil);
    oil->myCompany = true;
    // Owning a company is also the first business; table order decides.
    EXPECT_EQ(checks(2), (std::vector<std::string>{"First business", "The best company"}));

    // Leaves two tasks open: 104, the stock sale counted below, and 108, the section's closing
    // task.
    markSectionDone(sectionTasks::business, {108, 104});
    EXPECT_FALSE(player->checkAllTaskDoneLine(sectionTasks::business));
    EXPECT_EQ(check(), "");
    player->setCountActionInTask(typeTask::sellStocksSumm_10000, 10000);
    EXPECT_EQ(check(), "Sell Stocks - Level 1");
    // True although 108 is still open: the closing task is not counted among the tasks it waits
    // for, or it could never complete.
    EXPECT_TRUE(player->checkAllTaskDoneLine(sectionTasks::business));
    EXPECT_EQ(check(), "Successful way in Business") << "on the check after the last one";
}

TEST_F(GoalTasks, EachSectionHasItsOwnDoneAllTask) {
    const std::pair<sectionTasks, const char*> sections[] = {
        {sectionTasks::career, "Successful Career"},
        {sectionTasks::showBusiness, "Successful career in Showbiz"},
        {sectionTasks::politics, "Successful career in Politics"},
        {sectionTasks::crime, "Successful career in Criminal"},
        {sectionTasks::sport, "Successful career in Sport"},
        {sectionTasks::life, "Successful Life"},
    };
    for (const auto& [section, name] : sections) {
        SCOPED_TRACE(name);
        // One list of closing tasks serves every section, because markSectionDone() looks at the
        // section first and ignores numbers from elsewhere.
        markSectionDone(section, {22, 42, 54, 69, 82, 108, 132});
        EXPECT_EQ(check(), name);
    }
    EXPECT_FALSE(task(108).done) << "business has tasks left";
}

// Each gate is tried closed and then open with the same job. The second half proves that the gate
// alone held the task back, not a job that was too small.
TEST_F(GoalTasks, NoTaskCompletesWhileTheGameIsElsewhere) {
    struct Gate {
        const char* what;
        std::function<void(bool)> set;
    };
    const Gate gates[] = {
        {"a menu is open", [&](bool on) { hub->setMode(on ? modeGame::openedMenu : modeGame::none); }},
        {"the work game runs", [](bool on) { DataGame::loadMiniGame = on; }},
        {"the night runs", [&](bool on) { testAccess(*ui).nextDayStart() = on; }},
        {"the intro runs", [&](bool on) { testAccess(*hub).introMode() = on; }},
        {"the title menu shows", [](bool on) { DataGame::mainMenuMode = on; }},
        {"screenshot staging 2", [&](bool on) { testAccess(*ui).modeScreen_2() = on; }},
        {"screenshot staging 8", [&](bool on) { testAccess(*ui).modeScreen_8() = on; }},
    };
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.what);
        for (auto& [id, t] : player->tasks) t->done = false;
        // The previous row ended with a completed task and its popup showing, which would fail the
        // activeSelf() check below.
        hudAt("Popup_GetReward")->setActive(false);
        // A pay of 100 is enough for "First job" but not for "First steps", so one task is waiting
        // at the gate.
        giveJob(lineOfWork::none, 100);
        const double balance = player->balance;
        g.set(true);
        EXPECT_EQ(checks(2), (std::vector<std::string>{"", ""}));
        EXPECT_FALSE(hudAt("Popup_GetReward")->activeSelf());
        EXPECT_EQ(player->balance, balance);
        // The switches are shared by all rows, so each row must turn its own off again before the
        // next one starts.
        g.set(false);
        EXPECT_EQ(check(), "First job") << "completes once the gate opens";
    }
    // Staging switch 1 only hides the skin picker; it does not stop the judge.
    for (auto& [id, t] : player->tasks) t->done = false;
    testAccess(*ui).modeScreen_1() = true;
    EXPECT_EQ(check(), "First job");
}

// The job would complete a goal if there were tasks; with an empty map the judge must simply
// return.
TEST_F(GoalTasks, APlayerWithoutTasksIsSkipped) {
    player->tasks = {};
    giveJob(lineOfWork::none, 1000);
    player->checkDoneTargets();
    EXPECT_FALSE(hudAt("Popup_GetReward")->activeSelf());
}

TEST_F(GoalTasks, TheClockOfTheSceneHubRunsTheJudge) {
    giveJob(lineOfWork::none, 100);
    // The qualified call runs SceneControl's own body even where the hub's class overrides the
    // method.
    hub->SceneControl::judgeGoalTasks();
    EXPECT_TRUE(task(1).done);
    EXPECT_TRUE(hudAt("Popup_GetReward")->activeSelf());
}

TEST_F(GoalTasks, WithoutAPopupTheRewardIsStillPaid) {
    // Only the ui's pointer is cleared. Completion, money and points must not depend on it; the
    // lack of a popup is merely logged.
    testAccess(*ui).popup_getReward() = nullptr;
    giveJob(lineOfWork::none, 160);
    const double start = player->balance;
    EXPECT_EQ(checks(2), (std::vector<std::string>{"First job", "First steps"}));
    EXPECT_EQ(player->balance, start + 950);
    EXPECT_EQ(player->points_totalWork, 1);
    EXPECT_TRUE(plat::Log::contains("no reward popup"));
}

TEST_F(GoalTasks, CountersRiseOnlyOnOpenTasksOfTheirType) {
    player->setCountActionInTask(typeTask::completeFirstWorkDay, 1);
    EXPECT_EQ(task(23).countDone, 1);
    EXPECT_EQ(check(), "First money");
    player->setCountActionInTask(typeTask::completeFirstWorkDay, 5);
    EXPECT_EQ(task(23).countDone, 1) << "a done task is not counted further";

    // The two casino goals count the same winnings, each by its own call.
    player->setCountActionInTask(typeTask::winCasino_100000, 200000);
    player->setCountActionInTask(typeTask::winCasino_5000000, 200000);
    EXPECT_EQ(task(130).countDone, 200000) << "a count may pass its need";
    EXPECT_EQ(task(131).countDone, 200000);
    EXPECT_EQ(check(), "Winner");
    EXPECT_EQ(check(), "");

    // Dollar sums stop at the 32-bit bound instead of wrapping negative.
    player->setCountActionInTask(typeTask::buyStocksSumm_100000000, INT32_MAX);
    player->setCountActionInTask(typeTask::buyStocksSumm_100000000, INT32_MAX);
    EXPECT_EQ(task(103).countDone, INT32_MAX);

    player->setCountActionInTask(typeTask::none, 3);  // no task has it: nothing happens
    // Leaves out the types counted above, the first work day and those from 100 up; every other
    // counter must still be zero.
    for (auto& [id, t] : player->tasks)
        if (t->type != typeTask::completeFirstWorkDay && static_cast<int32_t>(t->type) < 100) {
            EXPECT_EQ(t->countDone, 0) << t->nameTask;
        }
}

class ActionLimits : public GoalTasks {
protected:
    // Builds a new object for the same action id, which lets a test tell a limit remembered by the
    // player from one remembered by the row.
    std::shared_ptr<ActionMyPlayer> row(const std::string& id) {
        auto a = std::make_shared<ActionMyPlayer>();
        a->id = id;
        return a;
    }
    // Steps the night on and closes the end-of-day panel whenever it shows, since the night waits
    // for that. The guard ends the loop after ten steps, so a stuck night becomes a failure and
    // not an endless test.
    void wholeNight() {
        ui->startNextDay();
        for (int guard = 0; guard < 10 && ui->nightRunning(); ++guard) {
            runNight(1.0);
            if (hudAt("Panel_InfoEndDay")->activeSelf()) {
                ASSERT_TRUE(harness.click("Game/HUD/Panel_InfoEndDay/Button_Close"));
            }
        }
        ASSERT_FALSE(ui->nightRunning());
    }
};

TEST_F(ActionLimits, AnActionIsDoneOncePerPlacePerDay) {
    Build* fitness = place("build_fitness_1");
    Build* cafe = place("build_cafe_1");
    ASSERT_TRUE(fitness && cafe);
    auto run = row("action_1");
    EXPECT_TRUE(player->checkActionLimit(run, *fitness));
    EXPECT_FALSE(player->checkActionLimit(row("action_1"), *fitness)) << "a fresh row of the same action";
    EXPECT_TRUE(player->checkActionLimit(row("action_2"), *fitness)) << "another action at the same place";
    EXPECT_TRUE(player->checkActionLimit(run, *cafe)) << "the same action at another place";
    EXPECT_FALSE(player->checkActionLimit(run, *fitness)) << "the row counted elsewhere stays refused here";
    EXPECT_FALSE(player->checkActionLimit(row("action_1"), *cafe));
    // The key is the building's id followed directly by the action's id, which is why place and
    // action are limited together.
    EXPECT_TRUE(player->actions_limit.contains(fitness->idBuild + "action_1"));

    wholeNight();
    // The night drops every entry, after which even the row object used before it is accepted once
    // more.
    EXPECT_TRUE(player->actions_limit.empty());
    EXPECT_TRUE(player->checkActionLimit(run, *fitness)) << "a new day";
    EXPECT_FALSE(player->checkActionLimit(run, *fitness));
    EXPECT_FALSE(player->checkActionLimit(nullptr, *fitness));
}

TEST_F(ActionLimits, ALimitAboveOneAllowsThatManyUses) {
    Build* fitness = place("build_fitness_1");
    ASSERT_TRUE(fitness);
    auto twice = row("action_3");
    twice->limit = 2;
    EXPECT_TRUE(player->checkActionLimit(twice, *fitness));
    EXPECT_TRUE(player->checkActionLimit(twice, *fitness));
    EXPECT_FALSE(player->checkActionLimit(twice, *fitness));
    // Only accepted uses are counted: the refused third call leaves the count at 2.
    EXPECT_EQ(twice->countDoneForDay, 2);
}

}  // namespace

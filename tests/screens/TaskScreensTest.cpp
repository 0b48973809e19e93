/*
 * Checks the task list and the reward popup against the live player's task table. The fixture
 * loads the scene with recording hubs, starts a new game and finds both screens. A test changes
 * the player's data first and opens or refills a screen afterwards, since the texts, bars and
 * positions it expects are read back from the scene objects which that fill leaves behind. The
 * popup tests also follow a reward from the task check to the balance and the save.
 */
#include <gtest/gtest.h>

#include "content/Job.h"
#include "content/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "screens/Panel_Tasks.h"
#include "screens/Popup_GetReward.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

namespace {

class TaskScreens : public RecordingHubsWorld {
protected:
    // The order matters: the base loads the scene, newGame() starts the player, and only then are
    // the intro switched off and the mode cleared. The first test relies on that free map when it
    // expects closing the list to give modeGame::none.
    void SetUp() override {
        RecordingHubsWorld::SetUp();
        newGame();
        testAccess(*hub).introMode() = false;
        hub->setMode(modeGame::none);
        list = hudAt("Panel_Tasks")->getComponent<Panel_Tasks>();
        popup = hudAt("Popup_GetReward")->getComponent<Popup_GetReward>();
        ASSERT_TRUE(list && popup);
    }
    // Returns the player's own object, so task(23).done = true changes what the screens read. The
    // first match in table order wins. On a miss the test is marked failed but keeps running, and
    // the static Task is there because a reference must refer to something.
    Task& task(int32_t type) {
        for (auto& [id, t] : player->tasks)
            if (static_cast<int32_t>(t->type) == type) return *t;
        ADD_FAILURE() << "no task of type " << type;
        static Task none;
        return none;
    }
    // Matches the title a row shows, not its object name. A miss records a failure and gives null,
    // so check the result before using it. Look a row up again after a tab change, which replaces
    // the rows.
    plat::GameObject* rowOf(const std::string& name) const {
        for (plat::GameObject* r : list->list_tasksObjects)
            if (r->findChild("Text_Name")->getComponent<plat::Text>()->text == name) return r;
        ADD_FAILURE() << "no row " << name;
        return nullptr;
    }
    static std::string textAt(plat::GameObject* row, const char* path) {
        return row->findChild(path)->getComponent<plat::Text>()->text;
    }
    static bool shown(plat::GameObject* row, const char* path) { return row->findChild(path)->activeSelf(); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (plat::GameObject* r : list->list_tasksObjects)
            out.push_back(r->name + " " + r->findChild("Text_Name")->getComponent<plat::Text>()->text);
        return out;
    }
    // The counter rises only for tasks of the asked section, so numbers start at 1 in each: the
    // second career task is expected as "Task_2 First money" wherever it stands in the full table.
    // Comparing with names() checks object names, titles and order together.
    std::vector<std::string> tableNames(sectionTasks section) const {
        std::vector<std::string> out;
        int n = 0;
        for (auto& [id, t] : player->tasks)
            if (t->section == section) out.push_back("Task_" + std::to_string(++n) + " " + t->nameTask);
        return out;
    }
    bool focus(const char* tab) const { return hudAt(std::string("Panel_Tasks/TabMenu/Tab_") + tab + "/Focus")->activeSelf(); }

    Panel_Tasks* list = nullptr;
    Popup_GetReward* popup = nullptr;
};

TEST_F(TaskScreens, TheHudOpensTheCareerTabInTableOrderWithDoneMarks) {
    task(23).done = true;  // "First money", the second career task
    ui->openTasksAction();
    EXPECT_TRUE(hudAt("Panel_Tasks")->activeSelf());
    EXPECT_EQ(mode(), modeGame::openedMenu);
    EXPECT_EQ(names(), tableNames(sectionTasks::career));
    EXPECT_EQ(list->list_tasksObjects.size(), 23u);
    // Every row is checked, so a mark on the wrong row fails as well as a missing one; index 1 is
    // the second task, set done above.
    for (std::size_t i = 0; i < list->list_tasksObjects.size(); ++i)
        EXPECT_EQ(shown(list->list_tasksObjects[i], "Icon_Done"), i == 1) << i;
    EXPECT_TRUE(focus("career"));
    EXPECT_FALSE(focus("business"));
    EXPECT_FALSE(list->taskObject->activeSelf()) << "the template is hidden";
    // Each row stands below the one before it, the first at the top of the list's view.
    const auto rectOf = [](plat::GameObject* r) { return plat::RectTransform::screenRectOf(r, 1280, 720); };
    const plat::Rect view = rectOf(list->contentTask->parent());
    EXPECT_NEAR(rectOf(list->list_tasksObjects[0]).top(), view.top(), 10);
    // Screen y grows upwards here and a rect's y is its lower edge, so a row's top may touch the
    // bottom of the row before it but not overlap it.
    for (std::size_t i = 1; i < list->list_tasksObjects.size(); ++i)
        EXPECT_LE(rectOf(list->list_tasksObjects[i]).top(), rectOf(list->list_tasksObjects[i - 1]).y) << i;

    // A tab replaces the rows with its own section's.
    ASSERT_TRUE(harness.click("Game/HUD/Panel_Tasks/TabMenu/Tab_business"));
    harness.stepFrames(1);
    EXPECT_EQ(names(), tableNames(sectionTasks::business));
    EXPECT_TRUE(focus("business"));
    EXPECT_FALSE(focus("career"));
    // The hidden template stays a child of the content beside the 26 business rows. Career rows
    // left behind would raise the count to 1 + 23 + 26 = 50.
    EXPECT_EQ(list->contentTask->childCount(), 1u + 26u);

    ASSERT_TRUE(harness.click("Game/HUD/Panel_Tasks/Button_Close"));
    EXPECT_FALSE(hudAt("Panel_Tasks")->activeSelf());
    EXPECT_EQ(mode(), modeGame::none);
}

TEST_F(TaskScreens, ASectionNameItDoesNotKnowShowsCareer) {
    hudAt("Panel_Tasks")->setActive(true);
    list->updateInfo("shopping");
    EXPECT_EQ(names(), tableNames(sectionTasks::career));
    EXPECT_TRUE(plat::Log::contains("no section 'shopping'"));
}

TEST_F(TaskScreens, RowsShowTheirRewardsAndProgress) {
    // 600 points against a need of 500 give a bar value of 600 / 500 = 1.2, which is why the check
    // below expects a value above 1.
    player->points_business = 600;
    task(95).countDone = 0;
    task(100).countDone = 2500;  // stock dollars: 2500 of 10000
    hudAt("Panel_Tasks")->setActive(true);
    list->updateInfo("business");

    plat::GameObject* points = rowOf("True Businessman");  // 500 business points
    ASSERT_TRUE(points);
    EXPECT_TRUE(shown(points, "Slider"));
    EXPECT_FLOAT_EQ(points->findChild("Slider")->getComponent<plat::Slider>()->value(), 1.2f) << "not capped";
    EXPECT_EQ(textAt(points, "Slider/Text_Slider"), "600/500");
    EXPECT_EQ(textAt(points, "Reward_1/Text_1"), "+125000$");
    EXPECT_EQ(textAt(points, "Reward_2/Text_2"), "Popularity +5");

    plat::GameObject* stocks = rowOf("Buy Stocks - Level 1");
    ASSERT_TRUE(stocks);
    EXPECT_FLOAT_EQ(stocks->findChild("Slider")->getComponent<plat::Slider>()->value(), 0.25f);
    EXPECT_EQ(textAt(stocks, "Slider/Text_Slider"), "2500/10000");

    // Money 0 and 3 points: the points take the money's place.
    plat::GameObject* noMoney = rowOf("Max Level");
    ASSERT_TRUE(noMoney);
    EXPECT_FALSE(shown(noMoney, "Reward_1"));
    EXPECT_TRUE(shown(noMoney, "Reward_2"));
    EXPECT_EQ(textAt(noMoney, "Reward_2/Text_2"), "Business +3");
    // The hidden Reward_1 still supplies the position to compare with. The last check uses a row
    // that shows both rewards, to prove that Reward_2 really moved and does not simply share that
    // spot in every row.
    auto* r1 = noMoney->findChild("Reward_1")->getComponent<plat::RectTransform>();
    auto* r2 = noMoney->findChild("Reward_2")->getComponent<plat::RectTransform>();
    EXPECT_EQ(r2->anchoredPosition.x, r1->anchoredPosition.x);
    EXPECT_EQ(r2->anchoredPosition.y, r1->anchoredPosition.y);
    EXPECT_NE(r2->anchoredPosition.y, points->findChild("Reward_2")->getComponent<plat::RectTransform>()->anchoredPosition.y);

    // No need count and no points to reach: no bar.
    plat::GameObject* company = rowOf("First business");
    ASSERT_TRUE(company);
    EXPECT_FALSE(shown(company, "Slider"));
    EXPECT_TRUE(shown(company, "Reward_1"));
    EXPECT_EQ(textAt(company, "Reward_1/Text_1"), "+1000$");

    // The icon is the HUD's sprite of the task's index.
    auto* icon = company->findChild("Icon_")->getComponent<plat::Image>();
    EXPECT_EQ(icon->sprite, ui->taskIcons().at(static_cast<std::size_t>(task(87).indexIcon)));
}

TEST_F(TaskScreens, CharmTasksMeasureTheLookAndParkedCarsToo) {
    structClothesPlayer look;
    look.points_charm = 30;
    // The look must be stored under the same key that idLook names. Its 30 charm is added to the
    // player's own 10, so both rows show 40, even where only 25 is needed.
    player->clothes.set("look_test", look);
    player->idLook = "look_test";
    player->points_charm = 10;
    hudAt("Panel_Tasks")->setActive(true);
    list->updateInfo("showBusiness");
    EXPECT_EQ(textAt(rowOf("Attractive guy"), "Slider/Text_Slider"), "40/100");
    EXPECT_EQ(textAt(rowOf("Nice guy"), "Slider/Text_Slider"), "40/25");
}

TEST_F(TaskScreens, TheScreenshotStagingHidesTheTabBar) {
    // Set before the list is opened, because opening is the step expected to hide the tabs. The
    // rows must still be filled.
    testAccess(*ui).modeScreen_8() = true;
    ui->openTasksAction();
    EXPECT_FALSE(hudAt("Panel_Tasks/TabMenu")->activeSelf());
    EXPECT_FALSE(list->list_tasksObjects.empty());
}

TEST_F(TaskScreens, TheRewardIsPaidOnceWhenThePopupIsFilled) {
    auto job = std::make_shared<Job>();
    job->lineOfWork = lineOfWork::none;
    job->profitDay = 160;
    player->jobData = job;
    player->coefPoints = 2;
    const double start = player->balance;
    // Drops the writes made while the game was being set up, so a write found later can only come
    // from the steps below.
    save->clearWrites();

    player->checkDoneTargets();
    ASSERT_TRUE(hudAt("Popup_GetReward")->activeSelf());
    EXPECT_EQ(harness.text("Game/HUD/Popup_GetReward/Window/Text_NameTask"), "First job");
    EXPECT_EQ(harness.text("Game/HUD/Popup_GetReward/Window/Frame_Money/Text_MoneyBonus"), "+150$");
    EXPECT_TRUE(popup->frameMoney->activeSelf());
    EXPECT_FALSE(popup->framePoints->activeSelf());
    EXPECT_EQ(player->balance, start + 150);
    EXPECT_FALSE(save->writes().empty()) << "the money is saved at once";
    EXPECT_EQ(richList->uploads, 1);

    // Filled again, nothing more is paid; never closed, the next task still comes.
    popup->updateInfo();
    // The balance is compared with the same sum as before: refilling the popup for a task already
    // paid must add nothing.
    EXPECT_EQ(player->balance, start + 150);
    player->checkDoneTargets();
    EXPECT_EQ(harness.text("Game/HUD/Popup_GetReward/Window/Text_NameTask"), "First steps");
    EXPECT_EQ(harness.text("Game/HUD/Popup_GetReward/Window/Frame_Points/Text_NamePointsBonus"), "Career");
    EXPECT_EQ(harness.text("Game/HUD/Popup_GetReward/Window/Frame_Points/Text_PointsBonus"), "+1");
    EXPECT_TRUE(popup->framePoints->activeSelf());
    // The second reward adds 800 to the first 150. Money ignores coefPoints, or the first payment
    // would have been 300.
    EXPECT_EQ(player->balance, start + 950);
    // The popup shows the plain +1, while the player receives 1 x 2 = 2.
    EXPECT_EQ(player->points_totalWork, 2) << "points are paid with the multiplier";

    // A screen opened under the popup keeps the map blocked when the popup closes.
    hub->setMode(modeGame::openedMenu);
    ASSERT_TRUE(harness.click("Game/HUD/Popup_GetReward/Window/Button_Get"));
    EXPECT_FALSE(hudAt("Popup_GetReward")->activeSelf());
    EXPECT_EQ(mode(), modeGame::openedMenu);
}

TEST_F(TaskScreens, ThePopupIconAndItsScale) {
    Task& t = task(1);
    // This write goes through the task found by type, and the popup is then given the task found
    // by id; the check holds because both are the same object.
    t.indexIcon = 5;
    popup->currentTask = player->tasks.get("task_1");
    popup->updateInfo();
    EXPECT_EQ(popup->image_task->sprite, ui->taskIcons().at(5));

    struct Case {
        int32_t index;
        plat::Vec3 scale;
    };
    // The cases sit on both sides of the points where the scale changes, such as 39 and 40, 49 and
    // 50, or 59 and 60, so a range shifted by one is caught.
    const Case cases[] = {
        {39, {0.9f, 0.9f, 0.9f}}, {40, {0.9f, 1, 0.9f}},  {49, {0.9f, 1, 0.9f}}, {50, {1, 0.9f, 0.9f}},
        {59, {1, 0.9f, 0.9f}},    {60, {0.9f, 0.9f, 0.9f}}, {66, {1, 0.9f, 0.9f}}, {68, {1, 0.9f, 0.9f}},
        {69, {0.9f, 0.9f, 0.9f}},
    };
    for (const Case& c : cases) {
        const plat::Vec3 s = Popup_GetReward::iconScale(c.index);
        EXPECT_TRUE(s.x == c.scale.x && s.y == c.scale.y && s.z == c.scale.z) << c.index;
    }

    // An index past the HUD's list shows no icon and says so.
    t.indexIcon = 45;
    // The popup gets a separate copy that carries index 45, not the player's own task object.
    popup->currentTask = std::make_shared<Task>(t);
    popup->updateInfo();
    EXPECT_EQ(popup->image_task->sprite, "");
    EXPECT_TRUE(plat::Log::contains("Task icon 45 is not in the HUD's list"));
    // Index 45 lies between the tested 40 and 49, whose y scale is also 1, so a missing sprite
    // must not leave the image with a reduced height.
    const plat::Vec3 s = popup->image_task->gameObject()->transform.localScale();
    EXPECT_EQ(s.y, 1.0f);
}

}  // namespace

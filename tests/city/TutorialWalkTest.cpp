// The whole tutorial, step 1 to 30, walked as a new player walks it: every
// step done through the HUD, the lists and the screens with taps and drags
// where a finger would make them, on the real hubs. The hero's bubble and the
// reward popup are tapped away whenever they come up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/CityEvent.h"
#include "content/DataGame.h"
#include "content/Task.h"
#include "platform/AdNetwork.h"
#include "platform/RichText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycast.h"
#include "tests/support/WholeGame.h"

namespace {

constexpr const char* kApps = "HUD/ControlUI/Panel_MainControl/Panel_MenuControl/";

class TutorialWalk : public WholeGame {
protected:
    int32_t step() const { return player->currentNumberStoryTask; }

    // The bubble and the reward popup sit over everything: a player taps them away first.
    void dismiss() {
        for (int i = 0; i < 20; ++i) {
            if (shown("HUD/Popup_GetReward")) tap("HUD/Popup_GetReward/Window/Button_Get");
            else if (shown("HUD/Panel_Info")) tap("HUD/Panel_Info/Button_Close");
            else return;
        }
    }
    // A tap after the popups are gone; false when no finger could reach it.
    bool press(const std::string& path) {
        dismiss();
        const bool reached = harness.tap("Game/" + path);
        EXPECT_TRUE(reached) << "could not tap " << path << ": " << lastHarnessLine();
        harness.stepFrames(1);
        return reached;
    }
    // The game's own loop hands the ad network's replies over before each frame.
    void waitWithAds(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            plat::AdNetwork::current().poll();
            harness.stepFrames(1, 0.05f);
        }
    }

    // The row of a list whose name reads `name`, dragged into view when the list has it scrolled away.
    plat::GameObject* rowNamed(const std::string& contentPath, const std::string& name) {
        dismiss();
        plat::GameObject* content = game->findChild(contentPath);
        if (!content) return nullptr;
        plat::GameObject* row = nullptr;
        for (const auto& child : content->children()) {
            if (!child->activeSelf()) continue;
            plat::GameObject* label = child->findChild("Text_Name");
            auto* text = label ? label->getComponent<plat::Text>() : nullptr;
            if (text && text->plainText() == name) row = child.get();
        }
        if (!row) return nullptr;
        for (int i = 0; i < 20; ++i) {
            dismiss();
            plat::Vec2f at;
            const std::string why = plat::whyNotTappable(harness.scene(), *row, 1280, 720, at);
            if (why.find("scrolled") == std::string::npos && why.find("off the screen") == std::string::npos) break;
            const plat::Rect clip = plat::RectTransform::clipRectOf(row, 1280, 720);
            const plat::Rect r = plat::RectTransform::screenRectOf(row, 1280, 720);
            const float dy = std::clamp(clip.center().y - r.center().y, -clip.height * 0.4f, clip.height * 0.4f);
            // The finger goes down on a row in sight (the gaps between rows do not scroll).
            plat::Vec2f from = clip.center();
            float best = 1e9f;
            for (const auto& other : content->children()) {
                if (!other->activeSelf()) continue;
                const plat::Vec2f c = plat::RectTransform::screenRectOf(other.get(), 1280, 720).center();
                if (clip.contains(c) && std::abs(c.y - clip.center().y) < best) {
                    best = std::abs(c.y - clip.center().y);
                    from = c;
                }
            }
            harness.dragAt(from.x, 720 - from.y, from.x, 720 - from.y - dy, 12);
            wait(0.5);
        }
        return row;
    }
    // The names of the rows the tutorial marks, top first.
    std::vector<std::string> markedRows(const std::string& contentPath) const {
        std::vector<std::string> names;
        plat::GameObject* content = game->findChild(contentPath);
        if (!content) return names;
        for (const auto& child : content->children()) {
            plat::GameObject* mark = child->findChild("task_effect");
            plat::GameObject* label = child->findChild("Text_Name");
            if (child->activeSelf() && mark && mark->activeSelf() && label)
                if (auto* text = label->getComponent<plat::Text>()) names.push_back(text->plainText());
        }
        return names;
    }
    bool pressRow(const std::string& contentPath, const std::string& name) {
        plat::GameObject* row = rowNamed(contentPath, name);
        EXPECT_TRUE(row) << "no row '" << name << "' under " << contentPath;
        return row && press(row->path().substr(std::string("Game/").size()));
    }
    bool reachable(const std::string& path) {
        plat::Vec2f at;
        plat::GameObject* o = game->findChild(path);
        return o && plat::whyNotTappable(harness.scene(), *o, 1280, 720, at).empty();
    }
    // The apps grid in sight: out of its folded panel (once any slide has ended), back from a list it shows.
    void openApps() {
        dismiss();
        if (shown("HUD/ControlUI/Panel_MainControl/Panel_CityEvents"))
            press("HUD/ControlUI/Panel_MainControl/Panel_CityEvents/Button_Back");
        for (int i = 0; i < 6; ++i) {
            if (reachable(std::string(kApps) + "Button_Navigation")) return;
            if (reachable("HUD/ControlUI/Button_ShowControlMenu")) press("HUD/ControlUI/Button_ShowControlMenu");
            wait(1);
        }
        ADD_FAILURE() << "the apps never came into sight";
    }
    // A timed action from the open place's list, let run, then the list closed.
    void doAction(const std::string& name) {
        pressRow("HUD/Panel_Actions/Panel_ActionsList/ScrollRect/Content", name);
        wait(2);
        press("HUD/Panel_Actions/Button_Close");
    }
    // From the place list to a place, by taxi; the place's screen opens on arrival.
    void travelTo(int tab, const std::string& place) {
        openApps();
        press(std::string(kApps) + "Button_Navigation");
        wait(0.5);
        press("HUD/Panel_Navigation/Tabs/Tab_" + std::to_string(tab));
        wait(0.3);
        pressRow("HUD/Panel_Navigation/ScrollRect/Content", place);
        wait(0.3);
        press("HUD/Panel_Moving/Button_Taxi");
        wait(3);
    }
    std::vector<std::string> doneTasks() const {
        std::vector<std::string> ids;
        for (const auto& [id, t] : player->tasks)
            if (t && t->done) ids.push_back(id);
        return ids;
    }
    // The money of the tasks done since `before` was taken.
    double rewardsSince(const std::vector<std::string>& before) const {
        double money = 0;
        for (const auto& [id, t] : player->tasks)
            if (t && t->done && std::find(before.begin(), before.end(), id) == before.end()) money += t->moneyBonus;
        return money;
    }
    // Runs the clock until the tutorial has moved past `n`.
    bool stepDone(int32_t n, double seconds = 3) {
        return harness.scene().runUntil([&] { return step() != n; }, seconds, 0.05f);
    }
};

TEST_F(TutorialWalk, FromTheFirstStepToTheLastWithItsBonusPaidOnce) {
    playNewGame();
    ASSERT_EQ(step(), 1) << "the intro hands over to the first step";

    // 1, 2: the flat's actions, a coffee.
    press("HUD/LowerUI/Panel_CurrentPlace/Button_Open");
    EXPECT_EQ(step(), 2);
    doAction("Coffee");
    EXPECT_EQ(step(), 3);

    // 3, 4: the apps slide in; the place list.
    openApps();
    EXPECT_EQ(step(), 4);
    press(std::string(kApps) + "Button_Navigation");
    EXPECT_EQ(step(), 5);

    // 5, 6: the cafe the tutorial marks, chosen in the list, the trip there; a
    // new hero gets in, so the step leads to no place that turns it away.
    const auto marked = markedRows("HUD/Panel_Navigation/ScrollRect/Content");
    EXPECT_EQ(marked, std::vector<std::string>{"Cafe on Main Street"});
    ASSERT_FALSE(marked.empty());
    pressRow("HUD/Panel_Navigation/ScrollRect/Content", marked.front());
    EXPECT_EQ(step(), 6);
    press("HUD/Panel_Moving/Button_Taxi");
    wait(3);
    EXPECT_EQ(step(), 7);
    EXPECT_TRUE(shown("HUD/Panel_Actions")) << "the marked cafe lets the new hero in";

    // 7: a meal fills the hero up; the clock sees it.
    doAction("Chicken with rices");
    ASSERT_TRUE(stepDone(7));
    EXPECT_EQ(step(), 8);

    // 8, 9: the job search, a job.
    openApps();
    press(std::string(kApps) + "Button_FindWork");
    EXPECT_EQ(step(), 9);
    press("HUD/Panel_FindWork/ScrollRect/Content/job_4");
    press("HUD/Panel_FindWork/Panel_Detail/Button_GetWork");
    EXPECT_EQ(step(), 10);
    wait(1);
    press("HUD/Panel_FindWork/Button_Close");

    // 10, 11: the character screen, opened and closed.
    press("HUD/MyPlayerUI/Button_Character");
    EXPECT_EQ(step(), 11);
    wait(1);
    press("HUD/Panel_MenuMyPlayer/Button_Close");
    EXPECT_EQ(step(), 12);

    // 12: home again.
    travelTo(2, "Small rented flat");
    EXPECT_EQ(step(), 13);
    press("HUD/Panel_Actions/Button_Close");

    // 13, 14: the night starts the work day; it ends by the skip ad's reward.
    press("HUD/LowerUI/Button_NextDay");
    wait(0.5);
    if (shown("HUD/PopupNextDay")) press("HUD/PopupNextDay/Button_Yes");
    ASSERT_TRUE(harness.scene().runUntil(
        [&] {
            if (shown("HUD/Panel_InfoEndDay")) tap("HUD/Panel_InfoEndDay/Button_Close");
            return DataGame::loadMiniGame;
        },
        8, 0.05f));
    EXPECT_EQ(step(), 14);
    waitWithAds(1);
    press("HUD/Panel_MiniGame/ButtonAdsSkip");
    ASSERT_TRUE(harness.scene().runUntil(
        [&] {
            plat::AdNetwork::current().poll();
            return !DataGame::loadMiniGame;
        },
        30, 0.05f))
        << "the work day is over";
    EXPECT_EQ(step(), 15);

    // 15 to 17: the cinema, a film, the screen closed.
    travelTo(6, "Cinema on the square");
    EXPECT_EQ(step(), 16);
    doAction("Watch a comedy");
    EXPECT_EQ(step(), 18);

    // 18 to 22: the day's news from the events list, shares bought, the screen closed.
    openApps();
    press(std::string(kApps) + "Button_Events");
    EXPECT_EQ(step(), 19);
    const auto news = std::find_if(player->list_events.begin(), player->list_events.end(),
                                   [](const auto& e) { return e && e->type == typeEvent::company_news; });
    ASSERT_NE(news, player->list_events.end()) << "the second day brings company news";
    pressRow("HUD/ControlUI/Panel_MainControl/Panel_CityEvents/ScrollRect/Content",
             plat::plainRichText((*news)->nameEvent));
    EXPECT_EQ(step(), 20);
    press("HUD/Panel_EventBegin/Panel_Dialog/Button_Begin");
    EXPECT_EQ(step(), 21);
    press("HUD/Panel_ControlCompany/Panel_ControlStocks/InputField_BuyStocks");
    ASSERT_TRUE(harness.type("Game/HUD/Panel_ControlCompany/Panel_ControlStocks/InputField_BuyStocks", "1"));
    press("HUD/Panel_ControlCompany/Panel_ControlStocks/Button_BuyStocks");
    EXPECT_EQ(step(), 22);
    press("HUD/Panel_ControlCompany/Button_Close");
    EXPECT_EQ(step(), 23);

    // 23, 24: the gym's entry paid, a workout.
    travelTo(6, "Fitness club");
    press("HUD/Popup_YesNo/Button_Yes");
    EXPECT_EQ(step(), 24);
    doAction("Treadmill");
    EXPECT_EQ(step(), 25);

    // 25 to 27: the clothes shop, a look bought, the shop closed.
    travelTo(0, "Clothes shop on Main Street");
    EXPECT_EQ(step(), 26);
    press("HUD/Panel_Butik/Panel_Side/Button_Buy");
    EXPECT_EQ(step(), 27);
    wait(1);
    press("HUD/Panel_Butik/Button_Close");
    EXPECT_EQ(step(), 28);

    // 28, 29: the task list, then a task done: a first criminal job completes one.
    openApps();
    press(std::string(kApps) + "Button_Tasks");
    EXPECT_EQ(step(), 29);
    press("HUD/Panel_Tasks/Button_Close");
    openApps();
    press(std::string(kApps) + "Button_FindWork");
    press("HUD/Panel_FindWork/Tabs/Button_Tab_5");
    press("HUD/Panel_FindWork/ScrollRect/Content/job_200");
    press("HUD/Panel_FindWork/Panel_Detail/Button_GetWork");
    wait(1);
    press("HUD/Panel_FindWork/Button_Close");
    // 30: its bonus, once; the reward popups of the tasks done meanwhile pay their own money.
    double before = player->balance;
    auto done = doneTasks();
    ASSERT_TRUE(harness.scene().runUntil([&] { return step() == 0; }, 20, 0.05f))
        << "the tutorial stopped at step " << step();
    EXPECT_DOUBLE_EQ(player->balance, before + 1000 + rewardsSince(done));
    before = player->balance;
    done = doneTasks();
    dismiss();
    wait(20);
    EXPECT_EQ(step(), 0);
    EXPECT_DOUBLE_EQ(player->balance, before + rewardsSince(done)) << "the last step pays once";
}

}  // namespace

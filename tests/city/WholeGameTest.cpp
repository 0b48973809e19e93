// Flows that cross the HUD, the scene hub and the screens, played through the
// pointer on the real hubs.
#include <gtest/gtest.h>

#include <cmath>

#include "city/FollowCamera.h"
#include "content/Build.h"
#include "content/Car.h"
#include "content/CityEvent.h"
#include "content/Task.h"
#include "platform/Camera.h"
#include "platform/Physics.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/RectTransform.h"

#include "tests/support/HubAccess.h"
#include "tests/support/WholeGame.h"

namespace {

// A new game past its intro, the hero's first line closed; the HUD is pressed
// where a finger would press it.
class CityInPlay : public WholeGame {
protected:
    void SetUp() override {
        WholeGame::SetUp();
        playNewGame();
        if (shown("HUD/Panel_Info")) tap("HUD/Panel_Info/Button_Close");
    }
    bool press(const std::string& hudPath) {
        const bool reached = harness.tap("Game/HUD/" + hudPath);
        harness.stepFrames(1);
        return reached;
    }
    bool up(const std::string& hudPath) const { return shown("HUD/" + hudPath); }
};

TEST_F(CityInPlay, TheScaleButtonTogglesNearAndFarAndTheCameraFollows) {
    const plat::GameObject* camera = hub->sceneCamera()->gameObject();
    const struct {
        int32_t scale;
        float height;
    } presses[] = {{2, FollowCamera::kFarHeight}, {1, FollowCamera::kNearHeight}, {2, FollowCamera::kFarHeight}};
    for (const auto& p : presses) {
        ASSERT_TRUE(press("LowerUI/Button_ScaleMap"));
        EXPECT_EQ(hub->scaleMapMode(), p.scale);
        harness.stepSeconds(4);
        EXPECT_NEAR(camera->transform.position().y, p.height, 1.5f) << "scale " << p.scale;
    }
}

// The character screen opened at night stays in charge of the map when the
// day's summary comes and goes over it.
TEST_F(CityInPlay, TheSummaryClosedOverTheCharacterScreenLeavesItsMenuMode) {
    MyPlayer& p = *player;
    p.list_events.clear();
    p.energy = 10;  // nothing to warn of: the night starts at once
    p.addInfoEndDay(typeInfoDay::other, "Points Sport", "+1", "orange");
    ASSERT_TRUE(press("LowerUI/Button_NextDay"));
    ASSERT_TRUE(ui->nightRunning());
    ASSERT_TRUE(press("MyPlayerUI/Button_Character"));
    ASSERT_TRUE(up("Panel_MenuMyPlayer"));
    ASSERT_TRUE(harness.scene().runUntil([&] { return up("Panel_InfoEndDay"); }, 3, 0.02f));
    ASSERT_TRUE(press("Panel_InfoEndDay/Button_Close"));
    EXPECT_EQ(hub->mode(), modeGame::openedMenu) << "the character screen is still open";
    ASSERT_TRUE(harness.scene().runUntil([&] { return !ui->nightRunning(); }, 3, 0.02f));
    EXPECT_EQ(hub->mode(), modeGame::openedMenu);
    ASSERT_TRUE(press("Panel_MenuMyPlayer/Button_Close"));
    EXPECT_EQ(hub->mode(), modeGame::none);
}

// The bottom place panel takes the taps on it, its empty part too: a finger on
// it never picks the building the map shows behind it.
TEST_F(CityInPlay, ATapOnThePlacePanelSelectsNothingBehindIt) {
    plat::GameObject* panel = game->findChild("HUD/LowerUI/Panel_CurrentPlace/Background");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    const plat::Rect r = plat::RectTransform::screenRectOf(panel, 1280, 720);
    Build* before = player->choosedBuildOnMap;
    int tried = 0;
    for (float fy = 0.1f; fy < 1.0f; fy += 0.2f)
        for (float fx = 0.05f; fx < 1.0f; fx += 0.05f) {
            const plat::Vec2f p{r.x + r.width * fx, r.y + r.height * fy};
            // Only the panel's own empty part, not its buttons.
            if (plat::uiControlAt(harness.scene(), p, 1280, 720)) continue;
            auto hits = plat::uiRaycast(harness.scene(), p, 1280, 720);
            if (hits.empty() || hits.front().object != panel) continue;
            bool buildBehind = false;
            for (const auto& hit : plat::Physics::raycastAll(hub->sceneCamera()->screenPointToRay(p.x, p.y), 200))
                buildBehind = buildBehind || (hit.object && hit.object->getComponent<Build>());
            if (!buildBehind) continue;
            ++tried;
            harness.tapAt(p.x, 720 - p.y);
            harness.stepFrames(2);
            EXPECT_EQ(player->choosedBuildOnMap, before) << "a tap at " << p.x << "," << p.y << " went through the panel";
        }
    EXPECT_GT(tried, 0) << "the panel hides no building at this camera place";
}

// The place list and the task list open at their first row, and so does each
// of their tabs, however far the list was dragged before: a tap on where a row
// was must land on that row.
TEST_F(CityInPlay, ListsOpenAtTheirTopOnEachOpeningAndTab) {
    constexpr const char* kApps = "ControlUI/Panel_MainControl/Panel_MenuControl/";
    const auto dismiss = [&] {
        for (int i = 0; i < 10 && (up("Panel_Info") || up("Popup_GetReward")); ++i)
            press(up("Popup_GetReward") ? "Popup_GetReward/Window/Button_Get" : "Panel_Info/Button_Close");
    };
    // The first shown row stands whole at the top of its view.
    const auto atTop = [&](const std::string& content) {
        plat::GameObject* list = game->findChild("HUD/" + content);
        if (!list) return ::testing::AssertionFailure() << "no " << content;
        for (const auto& row : list->children()) {
            if (!row->activeSelf()) continue;
            const plat::Rect r = plat::RectTransform::screenRectOf(row.get(), 1280, 720);
            const plat::Rect view = plat::RectTransform::screenRectOf(list->parent(), 1280, 720);
            if (r.top() <= view.top() + 0.5f && r.top() >= view.top() - 20) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << row->path() << " tops at " << r.top() << ", the view at " << view.top();
        }
        return ::testing::AssertionFailure() << content << " shows no row";
    };
    const auto dragDown = [&] {
        dismiss();
        harness.dragAt(640, 560, 640, 200, 12);  // the finger goes up: the rows further down come
        wait(0.3);
    };
    const struct {
        std::string app, content, tab, close;
    } lists[] = {
        {"Button_Navigation", "Panel_Navigation/ScrollRect/Content", "Panel_Navigation/Tabs/Tab_5", "Panel_Navigation/Button_Close"},
        {"Button_Tasks", "Panel_Tasks/ScrollRect/Content", "Panel_Tasks/TabMenu/Tab_business", "Panel_Tasks/Button_Close"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.app);
        for (int opening = 0; opening < 2; ++opening) {
            dismiss();
            if (!up(std::string(kApps) + l.app)) {
                ASSERT_TRUE(press("ControlUI/Button_ShowControlMenu"));
                wait(1);
                dismiss();
            }
            ASSERT_TRUE(press(std::string(kApps) + l.app));
            wait(0.5);
            EXPECT_TRUE(atTop(l.content)) << "opening " << opening;
            dragDown();
            ASSERT_FALSE(atTop(l.content)) << "the drag moves the list";
            dismiss();
            ASSERT_TRUE(press(l.tab));
            wait(0.3);
            EXPECT_TRUE(atTop(l.content)) << "a new tab, opening " << opening;
            dragDown();
            dismiss();
            ASSERT_TRUE(press(l.close));
            wait(0.5);
        }
    }
}

// A street race started as a player starts one: the city-events list, the
// event's row, Begin. Each way of leaving the HUD mid-race must still let the
// race reach its result screen and give the HUD back.
class RaceInPlay : public CityInPlay {
protected:
    static constexpr const char* kApps = "ControlUI/Panel_MainControl/Panel_MenuControl/";
    static constexpr const char* kEvents = "ControlUI/Panel_MainControl/Panel_CityEvents/";

    void SetUp() override {
        CityInPlay::SetUp();
        MyPlayer& p = *player;
        car = p.saveCar(*DataGame::dict_Cars.at("Car_19B"), {1, 0.5f, 1}, Build::of(p.currentBuild));
        car->petrol = 40;
        race = std::make_shared<CityEvent>();
        race->id = "event_0";
        race->type = typeEvent::race;
        race->nameEvent = "Street Race";
        race->idPoint = "Race1_Start";
        race->level = 1;
        race->needPetrol = 10;
        race->carRace = DataGame::dict_Cars.at("Car_1A");
        p.list_events = {race};
        hub->addEventsOnMap();
        // The apps come out from their folded panel.
        ASSERT_TRUE(press("ControlUI/Button_ShowControlMenu"));
        wait(1);
    }
    // From the events list to the countdown.
    void beginRace() {
        car->petrol = 40;
        player->list_events = {race};
        // A booked event leaves the events list open: back to the apps grid first.
        if (up("ControlUI/Panel_MainControl/Panel_CityEvents")) {
            ASSERT_TRUE(press(std::string(kEvents) + "Button_Back"));
        }
        ASSERT_TRUE(press(std::string(kApps) + "Button_Events"));
        ASSERT_TRUE(press(std::string(kEvents) + "ScrollRect/Content/eventList_0"));
        ASSERT_TRUE(up("Panel_EventBegin"));
        ASSERT_TRUE(press("Panel_EventBegin/Panel_Dialog/Button_Begin"));
        ASSERT_EQ(hub->mode(), modeGame::race);
        // Back to the apps grid, as the list stays open over the race.
        ASSERT_TRUE(press(std::string(kEvents) + "Button_Back"));
    }
    // The result screen, its booking, and the city as it was before the race.
    void expectResultsAndTheHudBack() {
        ASSERT_TRUE(harness.scene().runUntil([&] { return up("Panel_EventFinish"); }, 40, 0.05f))
            << "the race never showed its result (mode " << static_cast<int>(mode()) << ", count " << testAccess(*hub).startCounterRace()
            << ")";
        ASSERT_TRUE(press("Panel_EventFinish/Panel_Dialog/Button_Finish"));
        EXPECT_EQ(hub->mode(), modeGame::none);
        EXPECT_TRUE(up("LowerUI"));
        EXPECT_FALSE(up("Text_Race"));
        EXPECT_TRUE(hub->sceneCamera()->enabled());
        EXPECT_FALSE(testAccess(*hub).cameraRaceCar()->enabled());
        EXPECT_TRUE(press("LowerUI/Button_ScaleMap")) << "the HUD takes presses again";
    }

    std::shared_ptr<Car> car;
    std::shared_ptr<CityEvent> race;
};

TEST_F(RaceInPlay, NoHudScreenOpensDuringTheCountdown) {
    const struct {
        const char* button;
        const char* screen;
    } openers[] = {
        {"MyPlayerUI/Button_Character", "Panel_MenuMyPlayer"},
        {"ControlUI/Panel_MainControl/Panel_MenuControl/Button_Tasks", "Panel_Tasks"},
        {"ControlUI/Panel_MainControl/Panel_MenuControl/Button_Navigation", "Panel_Navigation"},
        {"ControlUI/Panel_MainControl/Panel_MenuControl/Button_MyCars", "Panel_MyCars"},
    };
    for (const auto& o : openers) {
        SCOPED_TRACE(o.button);
        beginRace();
        harness.stepSeconds(0.5);
        EXPECT_TRUE(press(o.button)) << "the button is there to press";
        EXPECT_FALSE(up(o.screen));
        EXPECT_EQ(hub->mode(), modeGame::race);
        expectResultsAndTheHudBack();
    }
}

TEST_F(RaceInPlay, TheGoalJudgeWaitsForTheRaceToEnd) {
    // Two seconds before a check, money enough for a goal task: the check falls in the race.
    ASSERT_TRUE(harness.scene().runUntil(
        [&] { return std::fmod(testAccess(*hub).timeValue(), SceneControl::kTaskCheckEvery) == 13; }, 20, 0.05f));
    ASSERT_FALSE(up("Popup_GetReward"));
    player->balance = 20000;
    beginRace();
    // The player closes any popup that comes up mid-race.
    bool popupDuringRace = false;
    for (int frame = 0; frame < 600 && !up("Panel_EventFinish"); ++frame) {
        if (up("Popup_GetReward")) {
            popupDuringRace = true;
            press("Popup_GetReward/Window/Button_Close");
        }
        harness.stepFrames(1, 0.05f);
    }
    EXPECT_FALSE(popupDuringRace) << "no task completes while the race runs";
    expectResultsAndTheHudBack();
    ASSERT_TRUE(harness.scene().runUntil([&] { return up("Popup_GetReward"); }, 16, 0.05f))
        << "the task completes at the first check after the race";
    ASSERT_TRUE(press("Popup_GetReward/Window/Button_Close"));
    EXPECT_EQ(hub->mode(), modeGame::none);
}

TEST_F(RaceInPlay, TheTitleMenuExitWaitsForTheRaceToEnd) {
    beginRace();
    harness.stepSeconds(1);
    EXPECT_TRUE(press("UpperUI/Button_MainMenu")) << "the button is there to press";
    EXPECT_FALSE(DataGame::mainMenuMode) << "the exit is refused mid-race";
    expectResultsAndTheHudBack();
    // Once the race is over the exit and Continue work as ever.
    ASSERT_TRUE(press("UpperUI/Button_MainMenu"));
    EXPECT_TRUE(DataGame::mainMenuMode);
    harness.stepSeconds(0.5);
    ASSERT_TRUE(harness.click("Game/MainMenu/Panel_Buttons/Button_Continue"));
    harness.stepSeconds(1);
    EXPECT_EQ(hub->mode(), modeGame::none);
    EXPECT_TRUE(hub->sceneCamera()->enabled());
}

}  // namespace

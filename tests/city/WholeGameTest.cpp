// Flows that cross the HUD, the scene hub and the screens, played through the
// pointer on the real hubs.
#include <gtest/gtest.h>

#include <cmath>

#include "city/FollowCamera.h"
#include "content/Car.h"
#include "content/CityEvent.h"
#include "content/Task.h"
#include "platform/Camera.h"

#include "GameWorld.h"

namespace {

TEST_F(GameWorld, TheScaleButtonTogglesNearAndFarAndTheCameraFollows) {
    ASSERT_TRUE(g().newGame());
    const plat::GameObject* camera = g().hub->cameraScene->gameObject();
    const struct {
        int32_t scale;
        float height;
    } presses[] = {{2, FollowCamera::kFarHeight}, {1, FollowCamera::kNearHeight}, {2, FollowCamera::kFarHeight}};
    for (const auto& p : presses) {
        ASSERT_TRUE(g().click("LowerUI/Button_ScaleMap"));
        EXPECT_EQ(g().hub->modeScaleMap, p.scale);
        g().harness.stepSeconds(4);
        EXPECT_NEAR(camera->transform.position().y, p.height, 1.5f) << "scale " << p.scale;
    }
}

// The character screen opened at night stays in charge of the map when the
// day's summary comes and goes over it.
TEST_F(GameWorld, TheSummaryClosedOverTheCharacterScreenLeavesItsMenuMode) {
    ASSERT_TRUE(g().newGame());
    MyPlayer& p = *g().player;
    p.list_events.clear();
    p.energy = 10;  // nothing to warn of: the night starts at once
    p.addInfoEndDay(typeInfoDay::other, "Points Sport", "+1", "orange");
    ASSERT_TRUE(g().click("LowerUI/Button_NextDay"));
    ASSERT_TRUE(g().ui->nextDayStart);
    ASSERT_TRUE(g().click("MyPlayerUI/Button_Character"));
    ASSERT_TRUE(g().shown("Panel_MenuMyPlayer"));
    ASSERT_TRUE(g().harness.scene().runUntil([&] { return g().shown("Panel_InfoEndDay"); }, 3, 0.02f));
    ASSERT_TRUE(g().click("Panel_InfoEndDay/Button_Close"));
    EXPECT_EQ(g().hub->mode, modeGame::openedMenu) << "the character screen is still open";
    ASSERT_TRUE(g().harness.scene().runUntil([&] { return !g().ui->nextDayStart; }, 3, 0.02f));
    EXPECT_EQ(g().hub->mode, modeGame::openedMenu);
    ASSERT_TRUE(g().click("Panel_MenuMyPlayer/Button_Close"));
    EXPECT_EQ(g().hub->mode, modeGame::none);
}

// A street race started as a player starts one: the city-events list, the
// event's row, Begin. Each way of leaving the HUD mid-race must still let the
// race reach its result screen and give the HUD back.
class RaceInPlay : public GameWorld {
protected:
    static constexpr const char* kApps = "ControlUI/Panel_MainControl/Panel_MenuControl/";
    static constexpr const char* kEvents = "ControlUI/Panel_MainControl/Panel_CityEvents/";

    void SetUp() override {
        GameWorld::SetUp();
        ASSERT_TRUE(g().newGame());
        MyPlayer& p = *g().player;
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
        g().hub->addEventsOnMap();
    }
    // From the events list to the countdown.
    void beginRace() {
        car->petrol = 40;
        g().player->list_events = {race};
        // A booked event leaves the events list open: back to the apps grid first.
        if (g().shown("ControlUI/Panel_MainControl/Panel_CityEvents")) {
            ASSERT_TRUE(g().click(std::string(kEvents) + "Button_Back"));
        }
        ASSERT_TRUE(g().click(std::string(kApps) + "Button_Events"));
        ASSERT_TRUE(g().click(std::string(kEvents) + "ScrollRect/Content/eventList_0"));
        ASSERT_TRUE(g().shown("Panel_EventBegin"));
        ASSERT_TRUE(g().click("Panel_EventBegin/Panel_Dialog/Button_Begin"));
        ASSERT_EQ(g().hub->mode, modeGame::race);
        // Back to the apps grid, as the list stays open over the race.
        ASSERT_TRUE(g().click(std::string(kEvents) + "Button_Back"));
    }
    // The result screen, its booking, and the city as it was before the race.
    void expectResultsAndTheHudBack() {
        ASSERT_TRUE(g().harness.scene().runUntil([&] { return g().shown("Panel_EventFinish"); }, 40, 0.05f))
            << "the race never showed its result (mode " << g().mode() << ", count " << g().hub->startCounterRace
            << ")";
        ASSERT_TRUE(g().click("Panel_EventFinish/Panel_Dialog/Button_Finish"));
        EXPECT_EQ(g().hub->mode, modeGame::none);
        EXPECT_TRUE(g().shown("LowerUI"));
        EXPECT_FALSE(g().shown("Text_Race"));
        EXPECT_TRUE(g().hub->cameraScene->enabled());
        EXPECT_FALSE(g().hub->cameraRaceCar->enabled());
        EXPECT_TRUE(g().click("LowerUI/Button_ScaleMap")) << "the HUD takes presses again";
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
        g().harness.stepSeconds(0.5);
        g().click(o.button);
        EXPECT_FALSE(g().shown(o.screen));
        EXPECT_EQ(g().hub->mode, modeGame::race);
        expectResultsAndTheHudBack();
    }
}

TEST_F(RaceInPlay, TheGoalJudgeWaitsForTheRaceToEnd) {
    // Two seconds before a check, money enough for a goal task: the check falls in the race.
    ASSERT_TRUE(g().harness.scene().runUntil(
        [&] { return std::fmod(g().hub->timeValue, SceneControl::kTaskCheckEvery) == 13; }, 20, 0.05f));
    ASSERT_FALSE(g().shown("Popup_GetReward"));
    g().player->balance = 20000;
    beginRace();
    // The player closes any popup that comes up mid-race.
    bool popupDuringRace = false;
    for (int frame = 0; frame < 600 && !g().shown("Panel_EventFinish"); ++frame) {
        if (g().shown("Popup_GetReward")) {
            popupDuringRace = true;
            g().click("Popup_GetReward/Window/Button_Close");
        }
        g().harness.stepFrames(1, 0.05f);
    }
    EXPECT_FALSE(popupDuringRace) << "no task completes while the race runs";
    expectResultsAndTheHudBack();
    ASSERT_TRUE(g().harness.scene().runUntil([&] { return g().shown("Popup_GetReward"); }, 16, 0.05f))
        << "the task completes at the first check after the race";
    ASSERT_TRUE(g().click("Popup_GetReward/Window/Button_Close"));
    EXPECT_EQ(g().hub->mode, modeGame::none);
}

TEST_F(RaceInPlay, TheTitleMenuExitWaitsForTheRaceToEnd) {
    beginRace();
    g().harness.stepSeconds(1);
    g().click("UpperUI/Button_MainMenu");
    EXPECT_FALSE(DataGame::mainMenuMode) << "the exit is refused mid-race";
    expectResultsAndTheHudBack();
    // Once the race is over the exit and Continue work as ever.
    ASSERT_TRUE(g().click("UpperUI/Button_MainMenu"));
    EXPECT_TRUE(DataGame::mainMenuMode);
    g().harness.stepSeconds(0.5);
    ASSERT_TRUE(g().harness.click("Game/MainMenu/Panel_Buttons/Button_Continue"));
    g().harness.stepSeconds(1);
    EXPECT_EQ(g().hub->mode, modeGame::none);
    EXPECT_TRUE(g().hub->cameraScene->enabled());
}

}  // namespace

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
    const plat::GameObject* camera = hub->cameraScene->gameObject();
    const struct {
        int32_t scale;
        float height;
    } presses[] = {{2, FollowCamera::kFarHeight}, {1, FollowCamera::kNearHeight}, {2, FollowCamera::kFarHeight}};
    for (const auto& p : presses) {
        ASSERT_TRUE(press("LowerUI/Button_ScaleMap"));
        EXPECT_EQ(hub->modeScaleMap, p.scale);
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
    ASSERT_TRUE(ui->nextDayStart);
    ASSERT_TRUE(press("MyPlayerUI/Button_Character"));
    ASSERT_TRUE(up("Panel_MenuMyPlayer"));
    ASSERT_TRUE(harness.scene().runUntil([&] { return up("Panel_InfoEndDay"); }, 3, 0.02f));
    ASSERT_TRUE(press("Panel_InfoEndDay/Button_Close"));
    EXPECT_EQ(hub->mode, modeGame::openedMenu) << "the character screen is still open";
    ASSERT_TRUE(harness.scene().runUntil([&] { return !ui->nextDayStart; }, 3, 0.02f));
    EXPECT_EQ(hub->mode, modeGame::openedMenu);
    ASSERT_TRUE(press("Panel_MenuMyPlayer/Button_Close"));
    EXPECT_EQ(hub->mode, modeGame::none);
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
        ASSERT_EQ(hub->mode, modeGame::race);
        // Back to the apps grid, as the list stays open over the race.
        ASSERT_TRUE(press(std::string(kEvents) + "Button_Back"));
    }
    // The result screen, its booking, and the city as it was before the race.
    void expectResultsAndTheHudBack() {
        ASSERT_TRUE(harness.scene().runUntil([&] { return up("Panel_EventFinish"); }, 40, 0.05f))
            << "the race never showed its result (mode " << mode() << ", count " << hub->startCounterRace
            << ")";
        ASSERT_TRUE(press("Panel_EventFinish/Panel_Dialog/Button_Finish"));
        EXPECT_EQ(hub->mode, modeGame::none);
        EXPECT_TRUE(up("LowerUI"));
        EXPECT_FALSE(up("Text_Race"));
        EXPECT_TRUE(hub->cameraScene->enabled());
        EXPECT_FALSE(hub->cameraRaceCar->enabled());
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
        EXPECT_EQ(hub->mode, modeGame::race);
        expectResultsAndTheHudBack();
    }
}

TEST_F(RaceInPlay, TheGoalJudgeWaitsForTheRaceToEnd) {
    // Two seconds before a check, money enough for a goal task: the check falls in the race.
    ASSERT_TRUE(harness.scene().runUntil(
        [&] { return std::fmod(hub->timeValue, SceneControl::kTaskCheckEvery) == 13; }, 20, 0.05f));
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
    EXPECT_EQ(hub->mode, modeGame::none);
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
    EXPECT_EQ(hub->mode, modeGame::none);
    EXPECT_TRUE(hub->cameraScene->enabled());
}

}  // namespace

/*
 * Runs whole street races through the hub in a stepped scene and checks the countdown, both
 * outcomes, the petrol charge and the return of the map. The fixture starts a new game and swaps
 * the result screen for a probe that only records events, so a test can tell when a race is over
 * and which event it belonged to. A race starts with beginRace, counts down one second at a time,
 * and ends either when a car drives to the finish or when a test calls finishRace itself. The
 * probe does no booking, so after a race the mode stays at openedMenu until a test resets it.
 */
#include <gtest/gtest.h>

#include "city/CameraRace.h"
#include "city/CarDriver.h"
#include "city/CarDriverAI.h"
#include "city/RaceResultView.h"
#include "platform/Camera.h"
#include "platform/Time.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

namespace {

// Stands in for the result screen on panel_eventFinish.
struct ResultProbe : plat::ComponentOf<ResultProbe>, RaceResultView {
    // Holds the reported events in order and by shared pointer, so a test can check both how many
    // came and that the very same event came back.
    std::vector<std::shared_ptr<CityEvent>> shown;
    void showRaceResult(SceneHub&, const std::shared_ptr<CityEvent>& e) override { shown.push_back(e); }
};

class StreetRace : public SceneHubWorld {
protected:
    // The base has to run first, since the lines after it already use settings and ui. The frame
    // stepped at the end lets the swap of screens take effect before a test starts a race.
    void SetUp() override {
        SceneHubWorld::SetUp();
        settings->setInt("detailedGraphics", 0);
        newGame();
        // The hub's side of the result: the real screen steps aside for a probe.
        for (const auto& c : testAccess(*ui).panel_eventFinish()->components())
            if (dynamic_cast<RaceResultView*>(c.get())) plat::destroy(c.get());
        probe = testAccess(*ui).panel_eventFinish()->addComponent<ResultProbe>();
        harness.stepFrames(1);
    }
    // idPoint is only a stem: the player's car goes under Race1_Start1 and the opponent's under
    // Race1_Start2. The opponent is looked up right here, so its id has to be a key of dict_Cars.
    std::shared_ptr<CityEvent> race(const std::string& opponent) {
        auto e = std::make_shared<CityEvent>();
        e->id = "event_0";
        e->type = typeEvent::race;
        e->idPoint = "Race1_Start";
        e->carRace = DataGame::dict_Cars.at(opponent);
        e->needPetrol = 10;
        e->level = 1;
        return e;
    }
    std::string raceText() { return text(testAccess(*ui).textRace()); }
    // Runs frames until the result screen has heard of the race; false after `limit` seconds.
    bool runToResults(double limit) {
        return harness.scene().runUntil([&] { return !probe->shown.empty(); }, limit, 0.1f);
    }
    // Belongs to the panel it was added to; the fixture only borrows the pointer.
    ResultProbe* probe = nullptr;
};

TEST_F(StreetRace, CountdownStartAndAWinWhenThePlayersCarArrivesFirst) {
    auto mine = ownCar("Car_19B", "build_apartments_1");  // the fastest model against a slow one
    auto e = race("Car_1A");
    ASSERT_TRUE(hub->beginRace(e, mine));

    EXPECT_EQ(hub->mode(), modeGame::race);
    EXPECT_EQ(raceText(), "3");
    EXPECT_FALSE(testAccess(*ui).panel_Main()->activeSelf());
    EXPECT_TRUE(testAccess(*ui).textRace()->gameObject()->activeSelf());
    EXPECT_FALSE(hub->trafficFolder()->activeSelf());
    EXPECT_FALSE(hub->sceneCamera()->enabled());
    EXPECT_TRUE(testAccess(*hub).cameraRaceCar()->enabled());
    EXPECT_EQ(testAccess(*hub).cameraRaceCar()->gameObject()->getComponent<CameraRace>()->objectFollow.get(), testAccess(*hub).myCarRace());
    ASSERT_TRUE(testAccess(*hub).myCarRace() && testAccess(*hub).playerCarRace());
    EXPECT_EQ(testAccess(*hub).myCarRace()->parent()->name, "Race1_Start1");
    // playerCarRace is the opponent's car; myCarRace is the one made from the player's own
    // Car_19B.
    EXPECT_EQ(testAccess(*hub).playerCarRace()->parent()->name, "Race1_Start2");
    EXPECT_EQ(testAccess(*hub).myCarRace()->name, "Car_19B");
    EXPECT_TRUE(testAccess(*hub).currentFinish() && testAccess(*hub).currentFinish()->activeSelf());
    auto* myAI = testAccess(*hub).myCarRace()->getComponent<CarDriverAI>();
    EXPECT_FALSE(myAI->enabled()) << "no one drives before the start";
    EXPECT_EQ(myAI->mode, modeCarRace::wait);
    EXPECT_FLOAT_EQ(testAccess(*hub).myCarRace()->getComponent<CarDriver>()->speedMax, 260 * 0.125f);
    const float acc = testAccess(*hub).myCarRace()->getComponent<CarDriver>()->acceleration;
    // The acceleration is checked as a range, not one value: 820 * 0.25 is 205, so it may lie from
    // 184.5 to 223.45. The extra 1e-3 allows for float rounding at the upper end.
    EXPECT_GE(acc, 0.9f * 820 * 0.25f);
    EXPECT_LE(acc, 1.09f * 820 * 0.25f + 1e-3f);

    const char* countdown[] = {"2", "1", "START"};
    for (const char* shown : countdown) {
        // Each pass covers one tick of the countdown, so the text read after it is the one that
        // tick has set.
        harness.stepSeconds(1.0, 0.05f);
        EXPECT_EQ(raceText(), shown);
    }
    EXPECT_TRUE(myAI->enabled());
    EXPECT_EQ(myAI->mode, modeCarRace::race);
    harness.stepSeconds(1.0, 0.05f);
    EXPECT_EQ(raceText(), "") << "an empty text while they drive";

    ASSERT_TRUE(runToResults(40));
    ASSERT_EQ(probe->shown.size(), 1u);
    EXPECT_EQ(probe->shown[0], e);
    EXPECT_EQ(e->mode, modeEvent::win);
    // needPetrol is 10, so 30 left means the car came with 40.
    EXPECT_DOUBLE_EQ(mine->petrol, 30) << "the race's petrol comes off the player's own car";

    // The map is given back under the result screen.
    EXPECT_EQ(hub->mode(), modeGame::openedMenu);
    EXPECT_EQ(testAccess(*hub).startCounterRace(), 0);
    EXPECT_TRUE(testAccess(*ui).panel_eventFinish()->activeSelf());
    EXPECT_TRUE(testAccess(*ui).panel_Main()->activeSelf());
    EXPECT_FALSE(testAccess(*ui).textRace()->gameObject()->activeSelf());
    EXPECT_TRUE(hub->trafficFolder()->activeSelf());
    EXPECT_TRUE(hub->sceneCamera()->enabled());
    EXPECT_FALSE(testAccess(*hub).cameraRaceCar()->enabled());
    EXPECT_FALSE(testAccess(*hub).currentFinish()->activeSelf());
    // Gives pending removals a frame to take effect before the children are counted.
    harness.stepFrames(1);
    EXPECT_EQ(object("Race1_Start1")->childCount(), 0u);
    EXPECT_EQ(object("Race1_Start2")->childCount(), 0u);
}

TEST_F(StreetRace, TheOpponentArrivingFirstIsADefeatAndThePetrolIsSpentAllTheSame) {
    auto mine = ownCar("Car_20A", "build_apartments_1");
    auto e = race("Car_19B");
    ASSERT_TRUE(hub->beginRace(e, mine));
    ASSERT_TRUE(runToResults(60));
    EXPECT_EQ(e->mode, modeEvent::defeat);
    EXPECT_DOUBLE_EQ(mine->petrol, 30);
}

TEST_F(StreetRace, TwoRacesInOneRunEachCountDownOneSecondApart) {
    auto mine = ownCar("Car_6A", "build_apartments_1");
    for (int run = 0; run < 2; ++run) {
        probe->shown.clear();
        hub->setMode(modeGame::none);  // the result screen's booking frees the map
        // Each run needs a new event, because the race writes its outcome into e->mode and an old
        // win would satisfy the check below.
        auto e = race("Car_1A");
        ASSERT_TRUE(hub->beginRace(e, mine)) << run;
        // The list begins with the text already set by beginRace, so three steps give four
        // entries.
        std::vector<std::string> texts{raceText()};
        for (int s = 0; s < 3; ++s) {
            harness.stepSeconds(1.0, 0.05f);
            texts.push_back(raceText());
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"3", "2", "1", "START"})) << run;
        // The player's car arrives: three ticks of "Finish", the fourth shows the results.
        harness.stepSeconds(0.5, 0.05f);
        // The call comes half a second after START, before the tick that would blank the text.
        // Calling it by hand ends the race without waiting for a car to cover the track.
        hub->finishRace();
        hub->finishRace();  // told twice, counted once
        EXPECT_EQ(testAccess(*hub).startCounterRace(), -2);
        for (int s = 0; s < 3; ++s) {
            harness.stepSeconds(1.0, 0.05f);
            EXPECT_EQ(raceText(), "Finish") << run << " " << s;
        }
        EXPECT_TRUE(probe->shown.empty());
        harness.stepSeconds(1.0, 0.05f);
        EXPECT_EQ(probe->shown.size(), 1u) << run;
        EXPECT_EQ(e->mode, modeEvent::win) << run;
        // A timer still pending here would tick into the next run's countdown and upset its
        // one-second spacing.
        EXPECT_FALSE(hub->isInvoking("timerRace")) << "the chain ends with the results";
    }
    EXPECT_DOUBLE_EQ(mine->petrol, 20);
}

TEST_F(StreetRace, ARaceThatCannotPlaceItsCarsLeavesTheMapAsItWas) {
    auto mine = ownCar("Car_6A", "build_apartments_1");
    // The id is changed after ownCar has made the car, and on the player's side only. race() can
    // still look up its opponent, so the failure happens inside beginRace.
    mine->idCar = "Car_Unknown";
    ASSERT_FALSE(hub->beginRace(race("Car_1A"), mine));
    EXPECT_EQ(hub->mode(), modeGame::none);
    EXPECT_TRUE(testAccess(*ui).panel_Main()->activeSelf());
    EXPECT_FALSE(testAccess(*ui).textRace()->gameObject()->activeSelf());
    EXPECT_TRUE(hub->trafficFolder()->activeSelf());
    EXPECT_TRUE(hub->sceneCamera()->enabled());
    EXPECT_FALSE(testAccess(*hub).cameraRaceCar()->enabled());
    harness.stepFrames(1);
    EXPECT_EQ(object("Race1_Start2")->childCount(), 0u) << "the opponent made before the failure is gone";
    EXPECT_FALSE(hub->isInvoking("timerRace")) << "no countdown runs";

    // A car arriving with no race driving changes nothing.
    hub->finishRace();
    // In a running race the call moves the counter to -2; here it has to stay at 0, so no finish
    // sequence begins.
    EXPECT_EQ(testAccess(*hub).startCounterRace(), 0);
    EXPECT_TRUE(plat::Log::contains("A race car arrived with no race driving"));
}

}  // namespace

/*
 * Plays the start scene headless and checks what its hub does there: the balance label, the clock
 * with its task judging and gift, choosing places on the map, thinning the cars, icon lookup and
 * the save on quitting. Most tests start with newGame(), change the hub, player or settings
 * directly, step frames through the harness and then read the result, reaching private state
 * through testAccess. MapTap adds a camera held still and a scripted finger: its helpers write
 * plat::Input and step one frame, so the hub has answered by the time they return. The choice
 * itself is read from player->choosedBuildOnMap.
 */
#include <gtest/gtest.h>

#include "city/FollowCamera.h"

#include "content/CityEvent.h"
#include "platform/Camera.h"
#include "platform/Physics.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

namespace {

using SceneHub = RecordingHubsWorld;

// A half goes to the even neighbour on both sides of zero: 2.5 gives 2 but 3.5 gives 4, and
// 1234567.5 gives 1234568. A small loss such as -0.4 must read "0$", without a minus sign before
// the zero.
TEST_F(SceneHub, BalanceLabelRoundsHalvesToEvenAndKeepsTheSign) {
    newGame();
    const std::pair<double, const char*> cases[] = {
        {2.5, "2$"}, {3.5, "4$"}, {-2.5, "-2$"}, {-3.5, "-4$"}, {1000, "1000$"}, {-0.4, "0$"}, {1234567.5, "1234568$"}};
    for (const auto& [balance, shown] : cases) {
        player->balance = balance;
        hub->updateBalance();
        EXPECT_EQ(text(testAccess(*ui).balancePlayer()), shown) << balance;
    }
}

TEST_F(SceneHub, ClockJudgesTasksEveryFifteenSecondsAndKeepsOneChainAfterContinue) {
    newGame();
    EXPECT_EQ(testAccess(*hub).timeValue(), 1);  // the start runs one tick at once
    harness.stepSeconds(45.0, 0.05f);
    // The marks are clock values, not seconds waited. The clock already stands at 1, so 45 seconds
    // bring it to about 46, just past the third mark.
    EXPECT_EQ(hub->judgedAt, (std::vector<float>{15, 30, 45}));

    // Back to the title menu and Continue: the clock goes on from its value, one step a second.
    ASSERT_TRUE(MainMenu::exitInMainMenu(*hub));
    harness.stepFrames(1);
    const float before = testAccess(*hub).timeValue();
    menu->continueAction();
    harness.stepSeconds(14.0, 0.05f);
    // Fourteen seconds give fifteen steps because Continue, like the start, runs one tick at once.
    // A chain left over from before the menu would count alongside the new one and nearly double
    // the gain.
    EXPECT_NEAR(testAccess(*hub).timeValue(), before + 15, 0.5f);
    EXPECT_EQ(hub->judgedAt.back(), 60);
    // The gift comes ten clock seconds after the Continue.
    EXPECT_EQ(ui->gifts, 1);
}

// The judge is told to fail at each mark. The entry at 30 proves that the clock set up its next
// step even after the failure at 15.
TEST_F(SceneHub, AFailingClockStepIsSwallowedAndTheClockGoesOn) {
    newGame();
    hub->failJudge = true;
    harness.stepSeconds(31.0, 0.05f);
    EXPECT_EQ(hub->judgedAt, (std::vector<float>{15, 30}));
    EXPECT_TRUE(plat::Log::contains("Scene clock: a step failed: judge broke"));
}

TEST_F(SceneHub, NoGiftWhileAScreenIsOpenOrAfterANewGame) {
    newGame();
    harness.stepSeconds(12.0, 0.05f);
    EXPECT_EQ(ui->gifts, 0);  // a new game gives none until Continue
    // With the first-launch flag off, the open screen alone holds the gift back. Setting the mode
    // to none is then enough to let it through on the next frame.
    hub->setFirstLaunchGame(false);
    hub->setMode(modeGame::openedMenu);
    harness.stepFrames(3);
    EXPECT_EQ(ui->gifts, 0);
    hub->setMode(modeGame::none);
    harness.stepFrames(1);
    EXPECT_EQ(ui->gifts, 1);
    // The due time falls back to 0 once the gift has been shown, so none is pending any more.
    EXPECT_EQ(testAccess(*hub).endTimeShowGift(), 0);
}

// Holds the camera still with one place in full view, so that a fixed screen point keeps hitting
// that place for the whole test.
class MapTap : public RecordingHubsWorld {
protected:
    void SetUp() override {
        RecordingHubsWorld::SetUp();
        newGame();
        target = place("build_cafe_1");
        ASSERT_TRUE(target);
        // The city camera close enough for the 200-unit ray, held there: the
        // map camera's own glides are not what these taps are about.
        cam = hub->sceneCamera();
        ASSERT_TRUE(cam);
        if (auto* follow = cam->gameObject()->getComponent<FollowCamera>()) follow->setEnabled(false);
        const plat::Vec3 at = target->gameObject()->transform.position() + plat::Vec3{0, 10, 0};
        // The offset puts the camera about 134 units from the aim point (the root of 60² + 120²),
        // well inside the ray's 200.
        cam->transform().setPosition(at + plat::Vec3{0, 60, -120});
        cam->transform().lookAt(at);
        // Taken last, because the point is right only for the camera's final position and
        // direction.
        onPlace = cam->worldToScreenPoint(at);
    }
    // An event marker on the line of sight, nearer than the place.
    plat::GameObject* marker(float fraction) {
        // The event's id and the object's name are both "event_0", which ties the marker to its
        // event. A fraction of 0.5 puts it halfway to the place, about 67 units from the camera;
        // 1.6 puts it about 215 units away, behind the place at 134.
        auto ev = std::make_shared<CityEvent>();
        ev->id = "event_0";
        ev->nameEvent = "Street race";
        player->list_events = {ev};
        plat::GameObject* m = harness.scene().createObject("event_0");
        m->tag = "Event";
        const plat::Vec3 a = cam->transform().position(), b = target->gameObject()->transform.position() + plat::Vec3{0, 10, 0};
        m->transform.setPosition(a + (b - a) * fraction);
        m->addComponent<plat::SphereCollider>()->radius = 3;
        return m;
    }
    // A finger put down at a screen point and held there for a frame.
    void hold(plat::Vec3 screen) {
        // Each call sets pointerDown anew, so a second hold without a lift between counts as a new
        // press.
        auto& in = plat::Input::get();
        in.pointerDown = in.pointerHeld = true;
        in.pointerPosition = {screen.x, screen.y};
        harness.stepFrames(1);
        // Set again after the frame, so that a moveTo that follows still finds the finger down.
        in.pointerHeld = true;
    }
    // The finger moved while still down.
    void moveTo(plat::Vec3 screen) {
        plat::Input::get().pointerPosition = {screen.x, screen.y};
        harness.stepFrames(1);
    }
    void lift() {
        // The position is left alone: the finger comes up wherever hold or moveTo last put it.
        auto& in = plat::Input::get();
        in.pointerHeld = false;
        in.pointerUp = true;
        harness.stepFrames(1);
    }
    Build* target = nullptr;
    plat::Camera* cam = nullptr;
    plat::Vec3 onPlace;
};

TEST_F(MapTap, HoldingOverAPlaceSelectsItAndEmptyGroundClearsIt) {
    hold(onPlace);
    EXPECT_EQ(player->choosedBuildOnMap, target);
    EXPECT_TRUE(hudAt("LowerUI/Panel_CurrentPlace/Button_Go")->activeSelf());
    hold({5, static_cast<float>(plat::Input::get().screenHeight - 5), 0});  // the sky
    EXPECT_EQ(player->choosedBuildOnMap, nullptr);
}

// The chosen place wears its mark, one at a time; the player's own place has its highlight already.
TEST_F(MapTap, TheChosenPlaceIsMarkedUntilTheChoiceMoves) {
    // A mark that is missing and one that is hidden both count as unmarked, so the test does not
    // care how the mark is taken away.
    auto marked = [&](const Build* b) {
        const plat::GameObject* m = b->gameObject()->findChild("effectChosen");
        return m && m->activeInHierarchy();
    };
    hold(onPlace);
    // One more frame lets the mark catch up with the choice made during the press.
    harness.stepFrames(1);
    EXPECT_TRUE(marked(target)) << "a place held on the map is marked";
    hold({5, static_cast<float>(plat::Input::get().screenHeight - 5), 0});  // the sky
    harness.stepFrames(1);
    EXPECT_FALSE(marked(target)) << "empty ground clears the mark";
    lift();
    // Cleared by hand, so the frames below do not see the same release again.
    plat::Input::get().pointerUp = false;

    Build* other = place("build_bar_1");
    player->choosedBuildOnMap = other;  // as the place list chooses
    harness.stepFrames(1);
    EXPECT_TRUE(marked(other));
    player->choosedBuildOnMap = target;
    harness.stepFrames(1);
    EXPECT_TRUE(marked(target));
    EXPECT_FALSE(marked(other)) << "only the chosen place wears the mark";

    // The target is still the chosen place here. Only its becoming the player's own place can take
    // the mark away.
    player->currentBuild = target->gameObject();
    harness.stepFrames(1);
    EXPECT_FALSE(marked(target)) << "the player's own place keeps only its own highlight";
}

// Press and release do different work: the press selects the place behind the marker at once,
// while the event waits for the lift, since until then the press may still turn into a drag.
TEST_F(MapTap, AnEventBeforeThePlaceOpensTheEventWhenTheTapEndsAndSelectsThePlace) {
    marker(0.5f);
    hold(onPlace);
    EXPECT_EQ(player->choosedBuildOnMap, target);
    EXPECT_FALSE(hudAt("Panel_EventBegin")->activeSelf()) << "not while the finger may still drag";
    lift();
    EXPECT_TRUE(hudAt("Panel_EventBegin")->activeSelf());
    EXPECT_EQ(mode(), modeGame::openedMenu);
    EXPECT_EQ(player->choosedBuildOnMap, target);
}

TEST_F(MapTap, ADragOverTheMapIsNoTap) {
    // A place other than the target is chosen first, so giving back the old choice can be told
    // from merely clearing the new one.
    Build* before = place("build_bar_1");
    player->choosedBuildOnMap = before;
    marker(0.5f);
    // Down on the marker and the place, then away across the city and up elsewhere.
    hold(onPlace);
    moveTo({onPlace.x + 4, onPlace.y, 0});
    EXPECT_EQ(player->choosedBuildOnMap, target) << "a finger that rests is still a tap";
    // The moves end about 31, 84 and 167 pixels from the press, against the 4 pixels that still
    // counted as rest.
    for (float dx : {30.0f, 80.0f, 160.0f}) moveTo({onPlace.x + dx, onPlace.y + dx * 0.3f, 0});
    EXPECT_EQ(player->choosedBuildOnMap, before) << "the drag gives back the place chosen before it";
    lift();
    EXPECT_EQ(player->choosedBuildOnMap, before);
    EXPECT_FALSE(hudAt("Panel_EventBegin")->activeSelf()) << "the drag began on the marker, yet opens nothing";
    EXPECT_EQ(mode(), modeGame::none);

    // The next press is a tap again.
    hold(onPlace);
    // Neither the finished drag nor its cancelled event may stick to this press.
    lift();
    EXPECT_TRUE(hudAt("Panel_EventBegin")->activeSelf());
}

TEST_F(MapTap, ThePlaceBeforeAnEventSelectsOnlyThePlace) {
    // The marker behind the building.
    marker(1.6f);
    hold(onPlace);
    EXPECT_EQ(player->choosedBuildOnMap, target);
    EXPECT_FALSE(hudAt("Panel_EventBegin")->activeSelf());
}

TEST_F(MapTap, ATapIsIgnoredOverAControlAndOutsideAFreeMap) {
    player->choosedBuildOnMap = place("build_bar_1");
    Build* before = player->choosedBuildOnMap;
    // The hook reports a button under every point, so the press counts as one on the HUD although
    // the place lies right beneath it.
    plat::Input::get().uiRaycastTags = [](plat::Vec2f) { return std::vector<std::string>{"Button"}; };
    hold(onPlace);
    EXPECT_EQ(player->choosedBuildOnMap, before) << "a press on a HUD button";
    plat::Input::get().uiRaycastTags = nullptr;

    struct Gate {
        const char* what;
        std::function<void(bool)> set;
    };
    // Each gate is switched on alone and off again, so a failure names the one state that let the
    // press through. The intro also gets a far end time, or it could end within the very frame
    // being tested. The two DataGame flags are static and would otherwise stay set for later
    // tests.
    const Gate gates[] = {
        {"screen open", [&](bool on) { hub->setMode(on ? modeGame::openedMenu : modeGame::none); }},
        {"race", [&](bool on) { hub->setMode(on ? modeGame::race : modeGame::none); }},
        {"night", [&](bool on) { testAccess(*ui).nextDayStart() = on; }},
        {"intro", [&](bool on) { testAccess(*hub).introMode() = on; testAccess(*hub).endTimeIntro() = 1e9f; }},
        {"title menu", [&](bool on) { DataGame::mainMenuMode = on; }},
        {"minigame", [&](bool on) { DataGame::loadMiniGame = on; }},
    };
    for (const auto& g : gates) {
        g.set(true);
        hold(onPlace);
        EXPECT_EQ(player->choosedBuildOnMap, before) << g.what;
        g.set(false);
    }
    // The same press now works, which shows that the gates refused it and that the point had not
    // simply missed the place.
    hold(onPlace);
    EXPECT_EQ(player->choosedBuildOnMap, target);
}

// Cars 1, 3 and 5 stay in the thinned view. Only the value 1 brings all five back; a missing key
// and the value 2 both thin them, so the setting is not a plain test for nonzero.
TEST_F(SceneHub, DetailedGraphicsShowsEverySecondCarOnlyWithTheKeySet) {
    // Five cars of the test's own in place of the city's parked ones.
    if (plat::GameObject* city = harness.scene().find("Cars")) city->setActive(false);
    plat::GameObject* cars = harness.scene().createObject("Cars");
    for (int i = 1; i <= 5; ++i) harness.scene().createObject("car_" + std::to_string(i), cars);
    // One digit per car in child order, so "10101" means the second and fourth are hidden.
    auto shown = [&] {
        std::string s;
        for (const auto& c : cars->children()) s += c->activeSelf() ? '1' : '0';
        return s;
    };
    settings->deleteKey("detailedGraphics");
    hub->detailedGraphicsUpdate();
    EXPECT_EQ(shown(), "10101");
    settings->setInt("detailedGraphics", 1);
    hub->detailedGraphicsUpdate();
    EXPECT_EQ(shown(), "11111");
    settings->setInt("detailedGraphics", 2);
    hub->detailedGraphicsUpdate();
    EXPECT_EQ(shown(), "10101");
}

// Ids match exactly, case included, and an unknown one gives an empty string. "icon_crystal_10"
// must not pass merely because it begins like a known icon.
TEST_F(SceneHub, IconsByExactIdAndNothingForOthers) {
    EXPECT_EQ(hub->getImageForID("points_strenght"), "icon_points_strenght");
    EXPECT_EQ(hub->getImageForID("moves"), "icon_game_moves");
    EXPECT_EQ(hub->getImageForID("energy"), "icon_energy");
    EXPECT_EQ(hub->getImageForID("Energy"), "");
    EXPECT_EQ(hub->getImageForID("points_IT"), "");
    EXPECT_EQ(hub->crystalIcon("icon_crystal_9"), "icon_crystal_9");
    EXPECT_EQ(hub->crystalIcon("icon_crystal_10"), "");
}

TEST_F(SceneHub, QuittingSavesWithTheReserveCopyAndTheSceneDataIsWhole) {
    // The log is read before newGame(), since these lines would come from setting up the scene and
    // not from play. The type names are left without a closing quote, so each check catches every
    // type beginning that way.
    EXPECT_FALSE(plat::Log::contains("SceneControl:"));
    EXPECT_FALSE(plat::Log::contains("GameUI:"));
    EXPECT_FALSE(plat::Log::contains("Unknown component type 'Popup"));
    EXPECT_FALSE(plat::Log::contains("Unknown component type 'Panel"));
    EXPECT_FALSE(plat::Log::contains("Unknown component type 'Plain"));
    newGame();
    harness.scene().quit();
    EXPECT_TRUE(save->has("playerReserve.fun"));
}

}  // namespace

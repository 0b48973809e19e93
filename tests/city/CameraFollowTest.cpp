/*
 * Checks how the city cameras move. The drag limits and the glide arithmetic are tried as plain
 * functions on numbers, then the same rules run on a scene built from JSON, with pointer input
 * written into the shared input state and one frame stepped per change. The map camera also reads
 * the hub's mode and scale and two DataGame flags, which outlive a test and have to be put back.
 * The race camera and the key-driven camera are tried on small scenes of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "city/CameraRace.h"
#include "city/CameraTarget.h"
#include "city/DriveComponents.h"
#include "city/FollowCamera.h"
#include "hubs/SceneControl.h"
#include "tests/support/HubAccess.h"
#include "content/DataGame.h"
#include "platform/Camera.h"
#include "drivers/Harness.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"

namespace {

// Seconds per frame. At glide speed 2 a frame covers 2 * 0.02 = 0.04 of the way left, and the
// frame counts and 4 % shares below depend on it.
constexpr float kFrame = 0.02f;

// Points are taken on both sides of the borders. At z 450, for example, x 500 and 850 are refused
// while 700 between them is allowed, so a corner must not spread along the whole edge.
TEST(MapCameraRule, DragAreaRefusesTheSixCorners) {
    const std::tuple<float, float, bool> cases[] = {
        {950, 0, false},  {850, 60, true},    {-10, -100, true}, {-10, 10, false}, {50, -310, false},
        {150, -400, true}, {500, -330, false}, {500, 450, false}, {700, 450, true}, {850, 450, false},
        {400, -320, true},  // the bounds themselves are allowed
    };
    const auto refused = FollowCamera::defaultRefusedAreas();
    for (auto [x, z, allowed] : cases) EXPECT_EQ(FollowCamera::dragAllowed(refused, x, z), allowed) << x << ", " << z;
}

TEST(MapCameraRule, AGlideCoversItsShareOfTheWayLeftAndEndsOnRoundedXAndZ) {
    const plat::Vec3 step = FollowCamera::glideStep({0, 100, 0}, {100, 180, -50}, 2, kFrame);
    EXPECT_NEAR(step.x, 4, 1e-4f);  // 4 % a frame at speed 2
    EXPECT_NEAR(step.y, 103.2f, 1e-4f);
    EXPECT_NEAR(step.z, -2, 1e-4f);
    // Speed 2 over a whole second gives a share of 2, which would land on 20; the share has to be
    // capped at 1.
    EXPECT_EQ(FollowCamera::glideStep({0, 0, 0}, {10, 0, 0}, 2, 1).x, 10) << "never past the target";

    // A target on a half, met from the side that rounds the other way, still ends the glide.
    plat::Vec3 p{0, 100, 0};
    // Coming from 0, z stays above -69.5 and rounds to -69, while the target rounds to the even
    // -70. Comparing rounded values alone might never end the glide, so the loop has a limit of
    // 2000 frames to fail instead of hanging.
    int frames = 0;
    while (!FollowCamera::glideArrived(p, {0, 100, -69.5f}) && frames < 2000) {
        p = FollowCamera::glideStep(p, {0, 100, -69.5f}, 2, kFrame);
        ++frames;
    }
    EXPECT_LT(frames, 300);

    const std::tuple<plat::Vec3, plat::Vec3, bool> cases[] = {
        {{10.4f, 50, 20.5f}, {10, 100, 20}, true},  // 20.5 rounds to the even 20; y is not looked at
        {{10.5f, 0, 0}, {11, 0, 0}, false},         // 10.5 rounds to 10
        {{11.5f, 0, 0}, {12, 0, 0}, true},
        {{3, 0, 7.6f}, {3, 0, 7}, false},
        {{0, 0, -69.4999f}, {0, 0, -69.5f}, true},  // rounds to -69 against -70, yet it is there
        {{0, 0, -69.48f}, {0, 0, -69.5f}, false},
    };
    for (auto [at, target, arrived] : cases)
        EXPECT_EQ(FollowCamera::glideArrived(at, target), arrived) << at.x << ", " << at.z;
}

// A camera over an otherwise empty scene, with a real hub object behind it. Each case starts at
// 200, 100, 50 with the title menu off.
class MapCamera : public testing::Test {
protected:
    void SetUp() override {
        registerDriveComponents(plat::ComponentRegistry::instance());
        plat::Log::clear();
        // The flag is static, so its old value is kept here for TearDown; the title pose would
        // otherwise hold the camera in these cases.
        menuWas = DataGame::mainMenuMode;
        DataGame::mainMenuMode = false;
        // Looking straight down from the near height, so screen x is map x.
        camObj = harness.scene().addRoot(plat::SceneLoader::build(nlohmann::json::parse(R"({
            "name": "Main Camera", "position": [200, 100, 50], "rotation": [90, 0, 0],
            "components": [{"type": "Camera"},
                           {"type": "FollowCamera", "x_diff": 200, "y_diff": 100, "z_diff": 50, "z_diff_move": -40}]})")));
        // The hub is linked by hand and given its city camera before the first frame, because
        // after that frame the follow component must have the same camera as its main one.
        follow = camObj->getComponent<FollowCamera>();
        follow->sceneControl = &hub;
        testAccess(hub).cameraScene() = camObj->getComponent<plat::Camera>();
        harness.stepFrames(1, kFrame);
        ASSERT_EQ(follow->mainCamera, hub.sceneCamera());
    }
    void TearDown() override { DataGame::mainMenuMode = menuWas; }

    // Sets the pointer and runs one frame with it. The height stays at 360, the middle of a 720
    // screen, so a drag is purely sideways and z must not change. A drag is one call with down
    // set, further calls without it, and a last one with held false.
    void pointer(float x, bool down, bool held = true) {
        auto& in = plat::Input::get();
        in.pointerPosition = {x, 360};
        in.pointerDown = down;
        in.pointerHeld = held;
        harness.stepFrames(1, kFrame);
    }
    // Map units under one screen pixel at the camera's height (60 degree view, 16:9).
    static float unitsPerPixel() {
        // Half the view's width on the ground over half the screen's width in pixels: tan 30 * 100
        // is 57.7 units, times 16/9 is 102.6, over 640 is about 0.16 units per pixel.
        return std::tan(30 * std::numbers::pi_v<float> / 180) * 100 * (1280.0f / 720) / 640;
    }
    plat::Vec3 at() const { return camObj->transform.position(); }

    plat::Harness harness;
    SceneControl hub;  // only its mode, scale and city camera are read
    plat::GameObject* camObj = nullptr;
    FollowCamera* follow = nullptr;
    bool menuWas = true;
};

TEST_F(MapCamera, TheMapFollowsTheFingerAtTwiceItsMovementFromWhereTheDragBegan) {
    pointer(640, true);
    pointer(740, false);
    // 100 pixels are about 16 map units, doubled to 32, so x goes from 200 to about 168; the map
    // follows the finger, hence the minus.
    EXPECT_NEAR(at().x, 200 - 2 * 100 * unitsPerPixel(), 1e-2f);
    EXPECT_NEAR(at().z, 50, 1e-3f);
    EXPECT_NEAR(at().y, 100, 1e-4f);
    pointer(840, false);  // measured from the press, not from the last frame
    EXPECT_NEAR(at().x, 200 - 2 * 200 * unitsPerPixel(), 1e-2f);
    pointer(840, false, false);
    pointer(840, false, false);
    EXPECT_NEAR(at().x, 200 - 2 * 200 * unitsPerPixel(), 1e-2f) << "a released finger leaves the map where it is";
}

TEST_F(MapCamera, ADragIntoARefusedCornerStopsAtTheLastAllowedPlace) {
    camObj->transform.setPosition({40, 100, 50});  // x < 0 with z > 0 is refused
    pointer(640, true);
    pointer(690, false);
    // 50 pixels take the camera from 40 to about 24, still on the allowed side of x = 0.
    const float allowedX = 40 - 2 * 50 * unitsPerPixel();
    ASSERT_GT(allowedX, 0);
    EXPECT_NEAR(at().x, allowedX, 1e-2f);
    pointer(840, false);  // would be at about -25
    EXPECT_NEAR(at().x, allowedX, 1e-2f);
    pointer(660, false);  // back inside: follows again
    // The refused move must not shift the start of the drag: 20 pixels from the press at 640 give
    // about 33.6, counted from the original 40.
    EXPECT_NEAR(at().x, 40 - 2 * 20 * unitsPerPixel(), 1e-2f);
}

TEST_F(MapCamera, NoDragWhileAScreenIsOpenOrTheMinigameRuns) {
    for (int blocker = 0; blocker < 2; ++blocker) {
        // The second pass sets the mode back to none, so that the minigame flag alone has to stop
        // the drag.
        hub.setMode(blocker == 0 ? modeGame::openedMenu : modeGame::none);
        DataGame::loadMiniGame = blocker == 1;
        pointer(640, true);
        pointer(900, false);
        EXPECT_NEAR(at().x, 200, 1e-4f) << blocker;
        // Lets the finger go, so the next pass begins with a fresh press.
        pointer(900, false, false);
    }
    // Static as well; left on, it would block the drags of later tests.
    DataGame::loadMiniGame = false;
}

TEST_F(MapCamera, TheScaleButtonTwiceGlidesOutAndBackToTheNearHeight) {
    // With no x shift, the glide's target differs from the camera's place only in z, by -60, and
    // in height, from 100 to 180.
    follow->x_diff = 0;
    follow->z_diff = -60;
    hub.setScaleMapMode(2);
    follow->UpdateScaleCamera();
    harness.stepFrames(1, kFrame);
    EXPECT_NEAR(at().z, 50 - 60 * 0.04f, 1e-3f);
    EXPECT_NEAR(at().y, 100 + 80 * 0.04f, 1e-3f);
    // 4 % a frame: about 117 frames until the rest rounds away.
    harness.stepFrames(100, kFrame);
    EXPECT_TRUE(follow->started);
    harness.stepFrames(30, kFrame);
    EXPECT_FALSE(follow->started);
    EXPECT_NEAR(at().y, 180, 1);
    EXPECT_EQ(follow->y_diff, 180);

    hub.setScaleMapMode(1);
    follow->UpdateScaleCamera();
    harness.stepFrames(300, kFrame);
    EXPECT_FALSE(follow->started);
    EXPECT_EQ(follow->y_diff, 100);
    EXPECT_NEAR(at().y, 100, 1);
    // Both presses shift z by z_diff, out and back alike, so the camera ends 120 from its start
    // rather than where it began.
    EXPECT_NEAR(at().z, 50 - 120, 1);
}

TEST_F(MapCamera, AGlideToAPlaceEndsNearAndATouchDropsIt) {
    follow->y_diff = 180;
    hub.setScaleMapMode(2);
    // Without a place there is nothing to glide to, and no glide may start.
    follow->moveToObject(nullptr, 0, 0);
    EXPECT_FALSE(follow->started);

    plat::GameObject* place = harness.scene().createObject("build_cafe_1");
    place->transform.setPosition({100, 0, 90});
    follow->moveToObject(place, 5, -10);
    EXPECT_TRUE(follow->started);
    // x is 100 + 5; z is 90 - 10 and then z_diff_move of -40, which gives 40. The height is the
    // near one, although y_diff was 180 before the call.
    EXPECT_EQ(follow->objectMove_position, (plat::Vec3{105, 100, 40}));  // the shifts, then the glide offset
    EXPECT_EQ(follow->y_diff, 100);
    EXPECT_EQ(hub.scaleMapMode(), 2) << "the scale is the HUD's to change";

    harness.stepFrames(10, kFrame);
    // Read before the touch: the drag that follows is measured from this place, not from the start
    // or the glide's target.
    const plat::Vec3 midway = at();
    EXPECT_LT(midway.x, 200);
    pointer(640, true);  // the touch drops the glide and the drag starts from here
    EXPECT_FALSE(follow->started);
    EXPECT_EQ(follow->objectMove_position, plat::Vec3{});
    EXPECT_NEAR(at().x, midway.x, 1e-3f);
    pointer(740, false);
    EXPECT_NEAR(at().x, midway.x - 2 * 100 * unitsPerPixel(), 1e-2f);
}

TEST_F(MapCamera, TitleMenuPoseAndSwipeOffHoldTheCamera) {
    DataGame::mainMenuMode = true;
    pointer(640, true);
    pointer(900, false);
    // The title pose is compared in local coordinates, and the drag before it must leave no trace.
    EXPECT_EQ(camObj->transform.localPosition(), (plat::Vec3{736, 49.37f, 124}));
    DataGame::mainMenuMode = false;

    follow->swipeCamera = false;
    // With swiping off the camera stands at its diffs, so the changed x_diff moves it to 10 while
    // the 260 pixel drag does nothing.
    follow->x_diff = 10;
    pointer(640, true);
    pointer(900, false);
    EXPECT_EQ(at(), (plat::Vec3{10, 100, 50}));
}

TEST_F(MapCamera, RefusedAreasComeFromTheSceneAndBadOnesKeepTheDefaults) {
    FollowCamera fc;
    // An area may name a single bound: the first one refuses whatever lies below x = -330, at
    // whichever z. Areas from the scene replace the default list instead of adding to it.
    fc.load(nlohmann::json::parse(R"({"refusedAreas": [{"xBelow": -330}, {"zAbove": 270, "xAbove": 0}]})"));
    ASSERT_EQ(fc.refusedAreas.size(), 2u);
    EXPECT_FALSE(FollowCamera::dragAllowed(fc.refusedAreas, -331, 0));
    EXPECT_TRUE(FollowCamera::dragAllowed(fc.refusedAreas, -10, 10)) << "the default corner is gone";
    EXPECT_FALSE(FollowCamera::dragAllowed(fc.refusedAreas, 10, 280));

    // An area without bounds, a bound that is text, an unknown key and a value that is no list:
    // each must leave the full default list and a log line.
    for (const char* bad : {R"({"refusedAreas": [{}]})", R"({"refusedAreas": [{"xBelow": "left"}]})",
                            R"({"refusedAreas": [{"yAbove": 3}]})", R"({"refusedAreas": 5})"}) {
        // Cleared on each pass, so the message found below comes from this value and not from the
        // one before.
        plat::Log::clear();
        FollowCamera d;
        d.load(nlohmann::json::parse(bad));
        EXPECT_EQ(d.refusedAreas.size(), FollowCamera::defaultRefusedAreas().size()) << bad;
        EXPECT_TRUE(plat::Log::contains("FollowCamera: bad value of refusedAreas")) << bad;
    }
}

TEST(FollowCameras, RaceCameraKeepsItsOffsetAtAnAbsoluteHeight) {
    registerDriveComponents(plat::ComponentRegistry::instance());
    plat::Harness h;
    plat::GameObject* cam = h.scene().addRoot(plat::SceneLoader::build(nlohmann::json::parse(
        R"({"name": "RaceCamera", "components": [{"type": "CameraRace", "x_extra": 0, "y_extra": 30, "z_extra": -25}]})")));
    plat::GameObject* car = h.scene().createObject("Car");
    car->transform.setPosition({-300, 2, 40});
    auto* race = cam->getComponent<CameraRace>();
    h.stepFrames(1);
    EXPECT_EQ(cam->transform.position(), plat::Vec3{}) << "nothing followed yet";
    race->follow(car);
    h.stepFrames(1);
    // x and z are the car's plus the offset, 40 - 25 = 15 for z, but the height is y_extra itself:
    // 30, not 2 + 30.
    EXPECT_EQ(cam->transform.position(), (plat::Vec3{-300, 30, 15}));
    plat::destroy(car);
    h.stepFrames(2);
    EXPECT_EQ(cam->transform.position(), (plat::Vec3{-300, 30, 15})) << "a destroyed car leaves the camera still";
}

TEST(FollowCameras, TargetCameraMovesByTheKeyAxes) {
    plat::Harness h;
    plat::GameObject* cam = h.scene().createObject("TargetCamera");
    cam->addComponent<CameraTarget>();
    auto& in = plat::Input::get();
    in.keysHeld = {"Right", "W"};
    h.stepFrames(1, 0.1f);
    // 10 units in a 0.1 s frame, which is 100 units a second on each axis.
    EXPECT_EQ(cam->transform.position(), (plat::Vec3{10, 0, 10}));
    // A and Left mean the same direction and must not add up: x goes back by 10, not by 20.
    in.keysHeld = {"A", "Down", "Left"};
    h.stepFrames(1, 0.1f);
    EXPECT_EQ(cam->transform.position(), (plat::Vec3{0, 0, 0}));
    // The input state is shared, so held keys would carry over into later tests.
    in.keysHeld.clear();
}

}  // namespace

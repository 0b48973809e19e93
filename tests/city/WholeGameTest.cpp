// Flows that cross the HUD, the scene hub and the screens, played through the
// pointer on the real hubs.
#include <gtest/gtest.h>

#include "city/FollowCamera.h"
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

}  // namespace

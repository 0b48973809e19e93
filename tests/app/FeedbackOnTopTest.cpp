#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycast.h"
#include "tests/support/WholeGame.h"

// What the hero says about a tap lies over the screen the tap was made on:
// the player reads it and can close it there and then.
class FeedbackOnTop : public WholeGame {
protected:
    void SetUp() override {
        WholeGame::SetUp();
        playNewGame();
        closeBubble();
        tap("HUD/ControlUI/Button_ShowControlMenu");
        wait(1);
    }
    void closeBubble() {
        if (shown("HUD/Panel_Info")) tap("HUD/Panel_Info/Button_Close");
    }
    // The bubble is shown with a line holding `words`, typed out, and a finger reaches its close.
    void expectBubbleOnTop(const std::string& words) {
        wait(3);  // typed out letter by letter
        ASSERT_TRUE(shown("HUD/Panel_Info"));
        EXPECT_NE(game->findChild("HUD/Panel_Info/Text_Info")->getComponent<plat::Text>()->plainText().find(words),
                  std::string::npos);
        plat::Vec2f at;
        EXPECT_EQ(plat::whyNotTappable(harness.scene(), *game->findChild("HUD/Panel_Info/Button_Close"), 1280, 720, at), "");
        plat::GameObject* bubble = game->findChild("HUD/Panel_Info");
        auto hits = plat::uiRaycast(harness.scene(), plat::RectTransform::screenRectOf(bubble, 1280, 720).center(), 1280, 720);
        ASSERT_FALSE(hits.empty());
        EXPECT_TRUE(hits.front().object == bubble || hits.front().object->isChildOf(bubble))
            << "the bubble is the topmost thing where it stands, not " << hits.front().object->path();
    }
};

TEST_F(FeedbackOnTop, ANewJobIsAnnouncedOverTheJobsScreen) {
    tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_FindWork");
    closeBubble();
    tap("HUD/Panel_FindWork/ScrollRect/Content/job_4");
    tap("HUD/Panel_FindWork/Panel_Detail/Button_GetWork");
    ASSERT_TRUE(shown("HUD/Panel_FindWork")) << "the screen stays open";
    expectBubbleOnTop("You have got a new job!");
}

TEST_F(FeedbackOnTop, TheBanksRefusalOfALoanIsSaidOverTheBank) {
    tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_Navigation");
    closeBubble();
    ASSERT_EQ(game->findChild("HUD/Panel_Navigation/ScrollRect/Content/Place_2/Text_Name")->getComponent<plat::Text>()->plainText(),
              "Bank");
    tap("HUD/Panel_Navigation/ScrollRect/Content/Place_2");
    closeBubble();
    tap("HUD/Panel_Moving/Button_Taxi");
    wait(3);
    closeBubble();
    ASSERT_TRUE(shown("HUD/Panel_Bank"));
    typeInto("HUD/Panel_Bank/Panel_Credit/InputField_TakeCredit", "1000");
    tap("HUD/Panel_Bank/Panel_Credit/Button_TakeCredit");
    ASSERT_TRUE(shown("HUD/Panel_Bank"));
    expectBubbleOnTop("You need at min 15 career points");
}

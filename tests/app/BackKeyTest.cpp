/*
 * Drives the whole game with Escape presses and checks what is shown, the game mode and whether
 * quitting was requested. Three tests start a new game and close the info bubble if it is up,
 * since an open bubble would take the first press. The last one stays on the title menu.
 */
#include <gtest/gtest.h>

#include "tests/support/WholeGame.h"

// Escape is the back key: it closes what lies on top, one thing a press, and
// never leaves the game from the city.
class BackKey : public WholeGame {
protected:
    void openCityMap() {
        tap("HUD/ControlUI/Button_ShowControlMenu");
        wait(1);  // the apps panel slides out
        tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_Navigation");
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(shown("HUD/Panel_Navigation"));
    }
};

TEST_F(BackKey, OnTheCityWithNothingOpenItDoesNothing) {
    playNewGame();
    if (shown("HUD/Panel_Info")) tap("HUD/Panel_Info/Button_Close");
    ASSERT_EQ(mode(), modeGame::none);
    key("Escape");
    // The second press covers a back key that would quit only when pressed twice.
    key("Escape");
    EXPECT_FALSE(harness.scene().quitRequested()) << "the back key never quits from the city";
    EXPECT_EQ(mode(), modeGame::none);
    EXPECT_TRUE(shown("HUD/LowerUI/Button_NextDay"));
}

TEST_F(BackKey, ClosesTheTopScreenThenNothingMore) {
    playNewGame();
    if (shown("HUD/Panel_Info")) tap("HUD/Panel_Info/Button_Close");
    openCityMap();
    EXPECT_EQ(mode(), modeGame::openedMenu);
    key("Escape");
    EXPECT_FALSE(shown("HUD/Panel_Navigation"));
    EXPECT_EQ(mode(), modeGame::none) << "closed as its Close button closes it";
    // With the map closed the city is bare again, so this press must find nothing to close and
    // must not quit.
    key("Escape");
    EXPECT_FALSE(harness.scene().quitRequested());
}

TEST_F(BackKey, ABubbleOverAScreenGoesFirst) {
    playNewGame();
    if (shown("HUD/Panel_Info")) tap("HUD/Panel_Info/Button_Close");
    openCityMap();
    // Raised while the map is open, so two things are stacked and the order of closing can be
    // seen.
    player->updateTextInfo("A word from the hero", "Alex", true, true, false, false);
    wait(0.5);
    ASSERT_TRUE(shown("HUD/Panel_Info"));
    key("Escape");
    EXPECT_FALSE(shown("HUD/Panel_Info"));
    EXPECT_TRUE(shown("HUD/Panel_Navigation")) << "one press closes one thing";
    key("Escape");
    EXPECT_FALSE(shown("HUD/Panel_Navigation"));
}

TEST_F(BackKey, TheTitleMenuGoesBackFromItsPanels) {
    tap("MainMenu/Panel_Buttons/Button_Settings");
    ASSERT_TRUE(shown("MainMenu/Panel_Settings"));
    key("Escape");
    EXPECT_FALSE(shown("MainMenu/Panel_Settings"));
    EXPECT_TRUE(shown("MainMenu/Panel_Buttons"));
    // Now at the menu's root: this press must neither quit nor hide the buttons.
    key("Escape");
    EXPECT_FALSE(harness.scene().quitRequested());
    EXPECT_TRUE(shown("MainMenu/Panel_Buttons"));
}

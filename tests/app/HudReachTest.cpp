/*
 * Looks for HUD buttons a finger can't reach at 1280 x 720, in a new game with the apps panel
 * folded and out and in a continued game, then follows the character button from the title menu to
 * the work day. The reach tests compare a list of complaints with an empty one, so a failure
 * prints the path and reason of each bad button.
 */
#include <gtest/gtest.h>

#include "content/DataGame.h"
#include "content/Job.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRaycast.h"
#include "tests/support/WholeGame.h"

namespace {
// Every button of the city's HUD that is shown: none may be off the screen or under another control.
std::vector<std::string> unreachableHudButtons(plat::Scene& scene, plat::GameObject* hud) {
    // The four groups must exist under the HUD, since findChild's result is used unchecked.
    std::vector<std::string> bad;
    for (const char* group : {"UpperUI", "LowerUI", "ControlUI", "MyPlayerUI"})
        for (plat::Button* b : hud->findChild(group)->getComponentsInChildren<plat::Button>()) {
            plat::Vec2f at;
            // An empty reason means the button can be tapped; the point written to `at` isn't
            // needed here.
            std::string why = plat::whyNotTappable(scene, *b->gameObject(), 1280, 720, at);
            if (!why.empty()) bad.push_back(b->gameObject()->path() + ": " + why);
        }
    return bad;
}
}  // namespace

class HudReach : public WholeGame {};

TEST_F(HudReach, EveryButtonOfANewGamesHudCanBeTapped) {
    playNewGame();
    if (shown("HUD/Panel_Info")) tap("HUD/Panel_Info/Button_Close");
    EXPECT_EQ(unreachableHudButtons(harness.scene(), game->findChild("HUD")), std::vector<std::string>{});
    EXPECT_TRUE(shown("HUD/ControlUI/Button_ShowControlMenu")) << "the apps panel starts folded, its opener in sight";

    // Out, every app is there to tap; folded again, the opener is back.
    tap("HUD/ControlUI/Button_ShowControlMenu");
    wait(1);
    EXPECT_EQ(unreachableHudButtons(harness.scene(), game->findChild("HUD")), std::vector<std::string>{});
    // The helper looks at shown buttons, so it would pass over a hidden app; naming these catches
    // that.
    for (const char* app : {"Button_Navigation", "Button_Tasks", "Button_MyCompanies", "Button_Forbes", "Button_MyCars"})
        EXPECT_TRUE(shown(std::string("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/") + app)) << app;
    tap("HUD/ControlUI/Button_HideControlMenu");
    wait(1);
    EXPECT_EQ(unreachableHudButtons(harness.scene(), game->findChild("HUD")), std::vector<std::string>{});
}

TEST_F(HudReach, AContinuedGameStartsWithTheAppsOutAndNoOpenerUnderThem) {
    playNewGame();
    if (shown("HUD/Panel_Info")) tap("HUD/Panel_Info/Button_Close");
    // Leaving to the title menu and choosing Continue brings the game back by the path a returning
    // player takes.
    tap("HUD/UpperUI/Button_MainMenu");
    tap("MainMenu/Panel_Buttons/Button_Continue");
    wait(2);
    if (shown("HUD/Panel_Info")) tap("HUD/Panel_Info/Button_Close");
    EXPECT_EQ(unreachableHudButtons(harness.scene(), game->findChild("HUD")), std::vector<std::string>{});
}

TEST_F(HudReach, TheCharacterButtonShowsOnlyWhereItWorks) {
    EXPECT_FALSE(shown("HUD/MyPlayerUI/Button_Character")) << "title menu";
    // The steps of a new game are made by hand here, because the test has to stop in the middle of
    // the intro.
    tap("MainMenu/Panel_Buttons/Button_NewGame");
    tap("MainMenu/Panel_ChooseHero/Button_Begin");
    typeInto("MainMenu/Panel_EnterName/InputField_Name", "Alex");
    tap("MainMenu/Panel_EnterName/Button_SaveName");
    wait(5);
    EXPECT_FALSE(shown("HUD/MyPlayerUI/Button_Character")) << "intro";
    // With the 5 seconds above this makes 27 since the name was saved, by when the intro has given
    // way to the city.
    wait(22);
    EXPECT_TRUE(shown("HUD/MyPlayerUI/Button_Character")) << "city";
    // The player gets a copy of the first job, so the work day can't change the shared entry.
    player->jobData = std::make_shared<Job>(*DataGame::dict_Jobs.begin()->second);
    ui->startMiniGame(0, 0, nullptr);
    wait(1);
    EXPECT_FALSE(shown("HUD/MyPlayerUI/Button_Character")) << "work day";
}

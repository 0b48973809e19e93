#include <gtest/gtest.h>

#include "tests/support/SceneWorld.h"

namespace {

using ThreeDays = RecordingHubsWorld;

// A player who starts a new game from the title menu, goes nowhere and ends
// three days through the Next-day button, answering the prompt and closing
// the summary like a person would.
TEST_F(ThreeDays, LivesThreeDaysFromANewGame) {
    harness.stepSeconds(0.2);
    ASSERT_TRUE(harness.click("Game/MainMenu/Panel_Buttons/Button_NewGame"));
    ASSERT_TRUE(harness.click("Game/MainMenu/Panel_ChooseHero/Button_Begin"));
    ASSERT_TRUE(harness.type("Game/MainMenu/Panel_EnterName/InputField_Name", "Alex"));
    ASSERT_TRUE(harness.click("Game/MainMenu/Panel_EnterName/Button_SaveName"));
    harness.stepSeconds(26);  // the new-game intro keeps the HUD hidden until it ends
    ASSERT_FALSE(DataGame::mainMenuMode);
    ASSERT_EQ(player->day, 1);
    EXPECT_EQ(harness.text("Game/HUD/UpperUI/Text_Day"), "Day 1");
    EXPECT_EQ(harness.text("Game/HUD/UpperUI/Text_Balance"), "1000$");

    // The start flat's rent (from the city data) only falls due on the seventh night.
    const double startMoney = player->balance;
    for (int day = 2; day <= 4; ++day) {
        SCOPED_TRACE("the night before day " + std::to_string(day));
        ASSERT_TRUE(harness.click("Game/HUD/LowerUI/Button_NextDay"));
        if (hudAt("PopupNextDay")->activeSelf()) {
            ASSERT_TRUE(harness.click("Game/HUD/PopupNextDay/Button_Yes"));
        }
        ASSERT_TRUE(ui->nightRunning());
        for (int guard = 0; guard < 10 && ui->nightRunning(); ++guard) {
            harness.stepSeconds(1.0, 0.02f);
            if (hudAt("Panel_InfoEndDay")->activeSelf()) {
                ASSERT_TRUE(harness.click("Game/HUD/Panel_InfoEndDay/Button_Close"));
            }
        }
        ASSERT_FALSE(ui->nightRunning());
        EXPECT_EQ(mode(), modeGame::none);

        EXPECT_EQ(player->day, day);
        EXPECT_EQ(player->dayWeek, day);
        EXPECT_EQ(harness.text("Game/HUD/UpperUI/Text_Day"), "Day " + std::to_string(day));
        // Food runs out after the first night; energy 100 less the hunger and the low mood.
        EXPECT_EQ(player->food, 0);
        const float mood = std::max(0.0f, 70.0f - 20.0f * (day - 1));
        EXPECT_EQ(player->emotions, mood);
        EXPECT_EQ(player->energy, 100 - 10 - (mood <= 20 ? 10 : 0));
        EXPECT_EQ(player->health, 100);
        EXPECT_EQ(player->balance, startMoney);
        EXPECT_GE(player->list_events.size(), 2u);
        // Jobless with no company: no work level, the interstitial rule instead.
        EXPECT_EQ(ui->work.size(), static_cast<std::size_t>(day - 1));
        EXPECT_EQ(ui->work.back(), "ads");

        const SavedPlayer* saved = save->file("player.fun");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->day, day);
        EXPECT_EQ(saved->dayWeek, day);
        EXPECT_EQ(saved->energy, player->energy);
        EXPECT_EQ(saved->food, player->food);
        EXPECT_EQ(saved->balance, player->balance);
        EXPECT_EQ(saved->list_events.size(), player->list_events.size());
    }
}

}  // namespace

// The hero's word at the start of a work day in a bad mood: said every such
// day, whatever the bubble said or still has to say before it.
#include <gtest/gtest.h>

#include "content/DataGame.h"
#include "content/Job.h"
#include "platform/ui/Text.h"
#include "tests/support/WholeGame.h"

class WorkDayBubble : public WholeGame {
protected:
    void SetUp() override {
        WholeGame::SetUp();
        if (HasFatalFailure()) return;
        playNewGame();
        closeWords();
        hub->introMode = false;
        player->jobData = std::make_shared<Job>(*DataGame::dict_Jobs.begin()->second);
        player->emotions = 40;
    }
    void closeWords() {
        for (int i = 0; i < 5 && shown("HUD/Popup_GetReward"); ++i) tap("HUD/Popup_GetReward/Window/Button_Close");
        for (int i = 0; i < 5 && shown("HUD/Panel_Info"); ++i) tap("HUD/Panel_Info/Button_Close");
    }
    std::string bubble() const { return ui->textInfo ? ui->textInfo->text : ""; }
    // Lets the bubble run until it types the mood warning.
    bool warningTyped(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            if (shown("HUD/Panel_Info") && bubble().find("decreased by 20%") != std::string::npos) return true;
            wait(0.25);
        }
        return false;
    }
    void endTheDay() {
        ui->finishGameButtonAction(true);
        wait(6);
    }
};

TEST_F(WorkDayBubble, TheMoodWarningIsSaidWhateverTheBubbleSaidBefore) {
    struct Case {
        const char* before;
        double after;  // seconds between the earlier word and the day's start
    };
    const Case cases[] = {{"", 0}, {"A word still being typed", 0.1}, {"A word typed and left up", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        if (*c.before) player->updateTextInfo(c.before, "Alex", true, true, false, false);
        wait(c.after);
        ui->startMiniGame(0, 0, nullptr);
        ASSERT_TRUE(DataGame::loadMiniGame);
        EXPECT_TRUE(warningTyped(8)) << "bubble: " << bubble();
        endTheDay();
        closeWords();
    }
}

// Yesterday's warning was followed by more words the bubble still says when
// today's level starts: the list still holds the warning already said.
TEST_F(WorkDayBubble, TheMoodWarningIsSaidAgainWhileLaterWordsOfTheLastOneAreStillComing) {
    ui->startMiniGame(0, 0, nullptr);
    ASSERT_TRUE(warningTyped(8));
    player->updateTextInfo("A long word after the warning" + std::string(400, '.'), "Alex", true, true, false, false);
    ui->finishGameButtonAction(true);
    for (int i = 0; i < 40 && DataGame::loadMiniGame; ++i) wait(0.25);
    ASSERT_FALSE(DataGame::loadMiniGame);
    ASSERT_TRUE(shown("HUD/Panel_Info"));
    ASSERT_EQ(bubble().find("decreased by 20%"), std::string::npos) << "a later word is up: " << bubble();

    ui->startMiniGame(0, 0, nullptr);
    ASSERT_TRUE(DataGame::loadMiniGame);
    EXPECT_TRUE(warningTyped(15)) << "bubble: " << bubble() << " queued " << player->list_textInfo.size() << " at " << player->currentIndexText;
}

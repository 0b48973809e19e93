// The hero's word at the start of a work day in a bad mood: said every such
// day, whatever the bubble said or still has to say before it.
#include <gtest/gtest.h>

#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/Square.h"
#include "content/CityEvent.h"
#include "content/DataGame.h"
#include "platform/Camera.h"
#include "platform/ui/RectTransform.h"
#include "content/Job.h"
#include "platform/ui/Text.h"
#include "tests/support/HubAccess.h"
#include "tests/support/WholeGame.h"

class WorkDayBubble : public WholeGame {
protected:
    void SetUp() override {
        WholeGame::SetUp();
        if (HasFatalFailure()) return;
        playNewGameToTheCity();
        testAccess(*hub).introMode() = false;
        player->jobData = std::make_shared<Job>(*DataGame::dict_Jobs.begin()->second);
        player->emotions = 40;
    }
    std::string bubble() const { return testAccess(*ui).textInfo() ? testAccess(*ui).textInfo()->text : ""; }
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
    // The long word is given its reading time first, so the warning comes after it.
    EXPECT_TRUE(warningTyped(25)) << "bubble: " << bubble() << " queued " << player->list_textInfo.size() << " at " << player->currentIndexText;
}

// A side job against the clock in a bad mood: the warning stands beside the
// board while the time runs, over none of its cells.
TEST_F(WorkDayBubble, TheMoodWarningStandsClearOfTheBoardWhileTheClockRuns) {
    auto event = std::make_shared<CityEvent>();
    event->nameEvent = "Charity gala";
    event->level = 4;
    event->type = typeEvent::extraJobCareer;
    ui->startMiniGame(700, event->level, event);
    ASSERT_TRUE(DataGame::loadMiniGame);
    ASSERT_TRUE(warningTyped(8));
    auto* lm = hub->workGameCamera()->gameObject()->getComponent<Tarnwick::LevelManager>();
    ASSERT_EQ(lm->limitType, Tarnwick::LIMIT::TIME);
    const plat::Rect bubbleRect = plat::RectTransform::screenRectOf(testAccess(*ui).panel_Info(), 1280, 720);
    ASSERT_FALSE(bubbleRect.empty());
    // Each cell as the square around its centre, a cell's pitch wide.
    std::vector<plat::Vec2f> centres;
    for (const auto& cell : lm->squaresArray)
        if (Tarnwick::Square* sq = cell.get()) {
            plat::Vec3 p = hub->workGameCamera()->worldToScreenPoint(sq->gameObject()->transform.position(), 1280, 720);
            centres.push_back({p.x, p.y});
        }
    ASSERT_GT(centres.size(), 1u);
    float pitch = 1e9f;
    for (const auto& c : centres)
        if (float dx = std::abs(c.x - centres[0].x); dx > 1) pitch = std::min(pitch, dx);
    for (const auto& c : centres) {
        const plat::Rect cellRect{c.x - pitch / 2, c.y - pitch / 2, pitch, pitch};
        EXPECT_TRUE(cellRect.intersect(bubbleRect).empty()) << "a cell at " << c.x << "," << c.y << " lies under the bubble";
    }
    const double clock = lm->Limit;
    wait(2);
    EXPECT_LT(lm->Limit, clock) << "the clock runs while the bubble is up";
}

// The warning belongs to the level: when the level ends it goes with it,
// whether it is up or still waiting behind earlier words, and nothing brings
// it back on the city afterwards.
TEST_F(WorkDayBubble, TheMoodWarningGoesWithTheLevel) {
    struct Case {
        const char* name;
        std::string before;  // words said just before the day starts
        bool typed;          // the warning is up when the level ends
    };
    const Case cases[] = {{"the warning is up", "", true},
                          {"the warning still waits", "A long word before the day" + std::string(600, '.'), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.before.empty()) player->updateTextInfo(c.before, "Alex", true, true, false, false);
        ui->startMiniGame(0, 0, nullptr);
        ASSERT_TRUE(DataGame::loadMiniGame);
        if (c.typed) {
            ASSERT_TRUE(warningTyped(8));
        } else {
            wait(1);
        }
        ui->finishGameButtonAction(true);  // as the skip's advert pays
        for (int i = 0; i < 40 && DataGame::loadMiniGame; ++i) wait(0.25);
        ASSERT_FALSE(DataGame::loadMiniGame) << "the skip ends the level";
        for (double t = 0; t < 30; t += 0.25) {
            if (shown("HUD/Panel_Info")) {
                ASSERT_EQ(bubble().find("decreased by 20%"), std::string::npos) << "on the city after " << t << " s";
            }
            wait(0.25);
        }
        closeWords();
    }
}

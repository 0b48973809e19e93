// The hero's words after a purchase, followed by the next story step's line:
// the words stay up until they can be read or are tapped away, and the step's
// line waits behind them.
#include <gtest/gtest.h>

#include <string>

#include "content/DataGame.h"
#include "content/StoryTask.h"
#include "hubs/GameUI.h"
#include "platform/ui/Text.h"
#include "tests/support/HubAccess.h"
#include "tests/support/WholeGame.h"

namespace {

constexpr const char* kStocks = "HUD/Panel_ControlCompany/Panel_ControlStocks/";

class StoryWords : public WholeGame {
protected:
    void SetUp() override {
        WholeGame::SetUp();
        if (HasFatalFailure()) return;
        playNewGameToTheCity();
        player->balance = 100000;
        tap("HUD/ControlUI/Button_ShowControlMenu");
        wait(1);
        tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_StockMarket");
        wait(0.5);
        ASSERT_FALSE(testAccess(*ui).list_stockMarketObjects().empty());
        tap("HUD/ControlUI/Panel_MainControl/Panel_StockMarket/ScrollRect/Content/" +
            testAccess(*ui).list_stockMarketObjects().front()->name);
        wait(0.5);
        ASSERT_TRUE(shown("HUD/Panel_ControlCompany"));
        const auto* next = DataGame::dict_StoryTasks.find(22);
        ASSERT_TRUE(next && !(*next)->textOfTask.empty());
        nextLine = (*next)->textOfTask.front().substr(0, 24);
    }
    // What the bubble says: the line being typed, or the one typed and left up.
    std::string bubble() const {
        if (!shown("HUD/Panel_Info")) return "";
        return player->textInfo_1.empty() && testAccess(*ui).textInfo() ? testAccess(*ui).textInfo()->text : player->textInfo_1;
    }
    // One share bought by taps while the step that asks for it is the current one.
    void buyAShare() {
        closeWords();
        player->currentNumberStoryTask = 21;
        tap(std::string(kStocks) + "InputField_BuyStocks");
        ASSERT_TRUE(harness.type(std::string("Game/") + kStocks + "InputField_BuyStocks", "1"));
        tap(std::string(kStocks) + "Button_BuyStocks");
        ASSERT_EQ(player->currentNumberStoryTask, 22);
        ASSERT_NE(bubble().find("Congratulations"), std::string::npos) << bubble();
    }
    std::string nextLine;
};

}  // namespace

// Read: the words stay a reading time after their typing, then the step's line
// comes. Tapped: the tap brings the step's line at once.
TEST_F(StoryWords, APurchaseIsToldUntilReadOrTappedAndTheNextStepWaitsForIt) {
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped ? "tapped" : "read");
        buyAShare();
        double up = 0;
        while (up < 20 && bubble().find("Congratulations") != std::string::npos) {
            if (tapped && up >= 1.5) tap("HUD/Panel_Info/Button_Close");
            wait(0.1);
            up += 0.1;
        }
        if (tapped) {
            EXPECT_LT(up, 2.0) << "the tap did not take the words away";
        } else {
            // A line of some sixty letters wants a few seconds on top of its typing.
            EXPECT_GE(up, 5.0) << "the words were replaced before they could be read";
            EXPECT_LT(up, 20.0) << "the next step never came";
        }
        wait(0.5);
        EXPECT_NE(bubble().find(nextLine), std::string::npos) << "after the words: " << bubble();
    }
}

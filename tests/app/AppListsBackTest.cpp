#include <gtest/gtest.h>

#include <string>

#include "platform/ui/RectTransform.h"
#include "tests/support/WholeGame.h"

// Each app list of the control panel closes by its Back button, which stands
// clear of the Next day button under it: a finger aiming at one must not land
// on the other.
class AppListsBack : public WholeGame {
protected:
    void closeInfo() {
        if (shown("HUD/Panel_Info/Button_Close")) tap("HUD/Panel_Info/Button_Close");
    }
    plat::Rect onScreen(const std::string& path) {
        return plat::RectTransform::screenRectOf(game->findChild(path), 1280, 720);
    }
};

TEST_F(AppListsBack, BackStandsClearOfNextDayAndCloses) {
    constexpr float kFingerGap = 6;  // pixels between two separate targets
    const std::string control = "HUD/ControlUI/Panel_MainControl/";
    const struct {
        const char* button;
        const char* panel;
    } lists[] = {
        {"Button_Events", "Panel_CityEvents"},
        {"Button_MyCompanies", "Panel_MyCompanies"},
        {"Button_StockMarket", "Panel_StockMarket"},
        {"Button_MyGames", "Panel_MyGames"},
    };
    playNewGame();
    closeInfo();
    tap("HUD/ControlUI/Button_ShowControlMenu");
    wait(1);
    closeInfo();
    for (const auto& l : lists) {
        SCOPED_TRACE(l.panel);
        tap(control + "Panel_MenuControl/" + l.button);
        closeInfo();
        const std::string back = control + l.panel + "/Button_Back";
        ASSERT_TRUE(shown(back));
        ASSERT_TRUE(shown("HUD/LowerUI/Button_NextDay"));
        const plat::Rect b = onScreen(back), next = onScreen("HUD/LowerUI/Button_NextDay");
        const plat::Rect reach{b.x - kFingerGap, b.y - kFingerGap, b.width + 2 * kFingerGap, b.height + 2 * kFingerGap};
        EXPECT_TRUE(reach.intersect(next).empty())
            << "Back reaches down to y " << b.y << ", Next day up to " << next.top();
        tap(back);
        wait(0.5);
        EXPECT_FALSE(shown(control + l.panel)) << "Back closes the list";
    }
}

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "player/RichListClient.h"
#include "tests/support/WholeGame.h"

// A screen with nothing to list, or a link with nowhere to go, must say so:
// a silent screen or a dead button looks like the game is broken.
class EmptyScreens : public WholeGame {
protected:
    // The notice line of a panel, "" when it is hidden.
    std::string notice(const std::string& panel) const {
        const std::string path = panel + "/Text_Notice";
        if (!shown(path)) return {};
        return game->findChild(path)->getComponentInChildren<plat::Text>()->text;
    }
    void openApps() {
        playNewGame();
        if (shown("HUD/Panel_Info")) tap("HUD/Panel_Info/Button_Close");
        tap("HUD/ControlUI/Button_ShowControlMenu");
        wait(1);
    }
    static constexpr const char* apps = "HUD/ControlUI/Panel_MainControl/";
};

TEST_F(EmptyScreens, TheCompanyListOfANewPlayerSaysHowToGetOne) {
    openApps();
    tap(std::string(apps) + "Panel_MenuControl/Button_MyCompanies");
    const std::string said = notice(std::string(apps) + "Panel_MyCompanies");
    EXPECT_NE(said.find("no companies"), std::string::npos) << said;
    EXPECT_NE(said.find("Buy one"), std::string::npos) << said;
}

TEST_F(EmptyScreens, TheRichListSaysWhyItIsEmpty) {
    openApps();
    const std::string forbes = "HUD/Panel_Forbes";
    const std::string open = std::string(apps) + "Panel_MenuControl/Button_Forbes";

    // On, before the first download has come back: the list is loading.
    tap(open);
    EXPECT_NE(notice(forbes).find("loading"), std::string::npos) << notice(forbes);
    tap(forbes + "/Button_Close");

    // Off: it says it is not available and shows no line of the player's without money.
    RichListClient::install(std::make_shared<BasicRichListClient>(RichListConfig{}));
    tap(std::string(apps) + "Panel_MenuControl/Button_Forbes");
    EXPECT_NE(notice(forbes).find("not available"), std::string::npos) << notice(forbes);
    EXPECT_FALSE(shown(forbes + "/Panel_Player"));
    tap(forbes + "/Button_Close");
    RichListClient::install(nullptr);
}

TEST_F(EmptyScreens, ALinkWithNoAddressSaysItIsNotAvailable) {
    // The title menu's links: each says so, and the line is gone when the menu comes back.
    for (const char* link : {"Button_Feedback", "Button_OtherGames"}) {
        tap(std::string("MainMenu/Panel_Buttons/") + link);
        EXPECT_NE(notice("MainMenu/Panel_Buttons").find("not available"), std::string::npos) << link;
        tap("MainMenu/Panel_Buttons/Button_Settings");
        tap("MainMenu/Panel_Settings/Button_Close");
        EXPECT_EQ(notice("MainMenu/Panel_Buttons"), "") << link;
    }

    // The apps panel's store and privacy links.
    openApps();
    const std::string games = std::string(apps) + "Panel_MyGames";
    for (const char* link : {"Button_Store_1", "Button_Store_2", "Button_Store_3", "Button_Privacy"}) {
        tap(std::string(apps) + "Panel_MenuControl/Button_MyGames");
        EXPECT_EQ(notice(games), "") << "a fresh opening starts without the last notice";
        tap(games + "/" + link);
        EXPECT_NE(notice(games).find("not available"), std::string::npos) << link;
        tap(games + "/Button_Back");
    }
}

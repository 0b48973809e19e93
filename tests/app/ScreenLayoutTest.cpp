#include <gtest/gtest.h>

#include <functional>

#include "content/Build.h"
#include "content/CityEvent.h"
#include "content/Company.h"
#include "content/DataGame.h"
#include "content/Job.h"
#include "content/Enums.h"
#include "platform/ui/LayoutCheck.h"
#include "screens/Popup_GetReward.h"
#include "tests/support/HubAccess.h"
#include "tests/support/WholeGame.h"

// Every screen of the game as a player sees it at 1280 x 720, in its start
// state and with its lists filled: nothing cut off, overprinted, out of reach,
// stacked or hard to read on the city.
class ScreenLayout : public WholeGame {
protected:
    // The name is a bare pointer used in failure messages, so its text must outlive the tour;
    // `open` holds the steps that lead from the city to the screen.
    struct Screen {
        const char* name;
        std::function<void()> open;
    };

    // Opens each screen from the city, checks it, and takes it away with the back key.
    void tour(const std::vector<Screen>& screens) {
        for (const Screen& s : screens) {
            s.open();
            wait(0.5);
            closeBubble();  // the hero's word on it may cover part of a screen
            expectClean(s.name);
            for (int i = 0; i < 5; ++i) key("Escape");  // nothing more once the city is bare
            wait(0.5);
            closeBubble();
        }
    }
    void expectClean(const std::string& what) {
        auto problems = plat::checkLayout(harness.scene(), 1280, 720);
        std::string all;
        for (auto& l : problems) all += "\n  " + l;
        EXPECT_TRUE(problems.empty()) << what << ":" << all;
    }
    void closeBubble() {
        for (int i = 0; i < 3 && shown("HUD/Panel_Info"); ++i) tap("HUD/Panel_Info/Button_Close");
    }
    void inTheCity() {
        playNewGame();
        closeBubble();
        testAccess(*hub).introMode() = false;
    }
    Build* place(const std::string& id) {
        plat::GameObject* o = harness.scene().find(id);
        return o ? o->getComponent<Build>() : nullptr;
    }
    // The office's company for sale, then owned with each of its three tabs.
    std::vector<Screen> companyScreens() {
        auto ownCompany = [this](bool own) {
            Build* b = place("build_office_1");
            if (b && !b->Companies.empty()) b->Companies.front()->myCompany = own;
            player->choosedBuildOnMap = b;
        };
        auto owned = [this, ownCompany](const char* tab) {
            return [this, ownCompany, tab] {
                ownCompany(true);
                ui->openPanelBuyCompanyAction();
                if (*tab) tap(std::string("HUD/Panel_ControlCompany/Panel_TabMenu/") + tab);
            };
        };
        return {{"a company for sale", [this, ownCompany] {
                     ownCompany(false);
                     ui->openPanelBuyCompanyAction();
                 }},
                {"my company, its upgrades", owned("")},
                {"my company, its shares", owned("Button_Tab_2")},
                {"my company, its market", owned("Button_Tab_3")}};
    }
    // The player stands at a place and opens it, as the place panel's Open does.
    void openPlace(const std::string& id) {
        player->currentBuild = harness.scene().find(id);
        player->currentBuildID = id;
        player->choosedBuildOnMap = nullptr;
        ui->openPanelBuildActions();
    }
};

TEST_F(ScreenLayout, TheTitleMenuAndTheNewGameSteps) {
    expectClean("title menu");
    tap("MainMenu/Panel_Buttons/Button_Settings");
    expectClean("settings");
    key("Escape");
    tap("MainMenu/Panel_Buttons/Button_NewGame");
    expectClean("hero choice");
    tap("MainMenu/Panel_ChooseHero/Button_Begin");
    expectClean("name entry");
    typeInto("MainMenu/Panel_EnterName/InputField_Name", "Alexandra-Josephine");
    tap("MainMenu/Panel_EnterName/Button_SaveName");
    // Three seconds in, the intro is still running; the 24 below make 27, when the city and its
    // first bubble are up.
    wait(3);
    expectClean("intro");
    wait(24);
    expectClean("city with the first bubble");
    closeBubble();
    expectClean("city");
    // A second new game asks first.
    tap("HUD/UpperUI/Button_MainMenu");
    tap("MainMenu/Panel_Buttons/Button_NewGame");
    expectClean("new game question");
}

TEST_F(ScreenLayout, TheHudAndItsApps) {
    inTheCity();
    // Ownership is set before the lists open.
    for (auto& [id, c] : player->companies) c->myCompany = true;  // every list has rows
    tap("HUD/ControlUI/Button_ShowControlMenu");
    wait(1);
    expectClean("apps");
    tour({
        {"events", [&] { tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_Events"); }},
        {"my companies", [&] { tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_MyCompanies"); }},
        {"shares", [&] { tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_StockMarket"); }},
        {"more", [&] { tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_MyGames"); }},
    });
    // The "more" view is left through its own action, since the next tour taps buttons of the main
    // menu panel again.
    ui->backMyGameAction();
    tour({
        {"tasks", [&] { tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_Tasks"); }},
        {"jobs", [&] { tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_FindWork"); }},
        {"city map", [&] { tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_Navigation"); }},
        {"money", [&] { tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_ProfitExpenses"); }},
        {"rich list", [&] {
             // The scores are put in before the tap, so the list opens with 100 rows. They fall by
             // 1000 from 2000000000 to 1999901000 for i = 99, which tries long numbers in a long
             // list.
             player->scoreList = std::vector<PlayerScore>{};
             for (int i = 0; i < 100; ++i) player->scoreList->emplace_back("Player_" + std::to_string(i), 2000000000 - i * 1000);
             tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_Forbes");
         }},
        {"gifts", [&] { tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_Gifts"); }},
        {"garage", [&] { tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_MyCars"); }},
        {"character", [&] { tap("HUD/MyPlayerUI/Button_Character"); }},
    });
}

TEST_F(ScreenLayout, PlacesAndTheirScreens) {
    inTheCity();
    tour({
        {"the flat's actions", [&] { openPlace("build_apartments_1"); }},
        {"a restaurant's actions", [&] { openPlace("build_restaurant_1"); }},
        {"travel", [&] {
             // The player still stands at the restaurant from the step before; the café is only
             // chosen on the map, as the goal of the move.
             player->choosedBuildOnMap = place("build_cafe_1");
             ui->openPanelMoveActions();
         }},
        {"clothes shop", [&] { openPlace("build_butik_1"); }},
        {"car dealership", [&] { openPlace("build_carDealirship_1"); }},
        {"bank", [&] { openPlace("build_bank_1"); }},
        {"a home for sale", [&] {
             // The same action as in openPlace(), but with a place chosen on the map while the
             // player is still at the bank, so it shows the house from afar.
             player->choosedBuildOnMap = place("build_house_1");
             ui->openPanelBuildActions();
         }},
    });
}

TEST_F(ScreenLayout, HomesCompaniesEventsAndTheDay) {
    inTheCity();
    player->balance = 5000000;
    // An owned house with its goods shop, fitness with its percents.
    player->apartments.set("build_house_1", place("build_house_1"));
    tour({
        {"an owned house's actions", [&] { openPlace("build_house_1"); }},
        {"its home goods", [&] {
             openPlace("build_house_1");
             tap("HUD/Panel_Actions/Panel_ActionsList/Panel_GoodsInfo/Button_Goods");
         }},
        {"fitness", [&] { openPlace("build_fitness_1"); }},
    });
    tour(companyScreens());
    tour({
        {"the gift of the day", [&] {
             ui->getEverydayGift();
             ASSERT_TRUE(shown("HUD/Popup_GetGift"));
         }},
    });
    tap("HUD/Popup_GetGift/Button_Get");

    // The night: the question first, then the day's summary with its lines.
    player->energy = 80;
    tap("HUD/LowerUI/Button_NextDay");
    wait(0.3);
    expectClean("next day question");
    for (int i = 0; i < 12; ++i)
        player->addInfoEndDay(typeInfoDay::expenses, "Bill for a very long named house on the boulevard " + std::to_string(i),
                              "-123456$", "red");
    tap("HUD/PopupNextDay/Button_Yes");
    wait(2.5);
    ASSERT_TRUE(shown("HUD/Panel_InfoEndDay"));
    expectClean("day summary");
    tap("HUD/Panel_InfoEndDay/Button_Close");
    wait(2);
    closeBubble();

    // The day's events, each one's start screen.
    ASSERT_FALSE(player->list_events.empty());
    std::vector<Screen> events;
    for (const auto& e : player->list_events)
        if (e && !e->nameEvent.empty()) events.push_back({e->nameEvent.c_str(), [&, e] { ui->openPanelEventBegin(e); }});
    tour(events);
}

TEST_F(ScreenLayout, EveryTasksRewardPopup) {
    inTheCity();
    auto* popup = ui->rewardPopup()->getComponent<Popup_GetReward>();
    ASSERT_TRUE(popup);
    for (const auto& [id, task] : player->tasks) {
        popup->currentTask = task;
        popup->updateInfo();
        ui->rewardPopup()->setActive(true);
        harness.stepFrames(1);
        expectClean("reward of " + id);
        ui->rewardPopup()->setActive(false);
    }
}

TEST_F(ScreenLayout, TheWorkDayAndItsPopups) {
    inTheCity();
    // A work day needs a job; the first one is copied, so play leaves the shared entry as it is.
    player->jobData = std::make_shared<Job>(*DataGame::dict_Jobs.begin()->second);
    ui->startMiniGame(0, 0, nullptr);
    wait(3);
    closeBubble();
    expectClean("work day");
    player->updateTextInfo("Your moves/time decreased by 20% as your mood is below 50", "Attention!", true, true, false, false);
    // The bubble types its line letter by letter, so the wait lets the check see the long text in
    // full.
    wait(3);
    expectClean("work day with the hero's word");
}

// The hero speaks over the screens a player opens in the day: the bubble
// finds a spot on each that leaves its words and buttons readable and in reach.
TEST_F(ScreenLayout, TheHerosWordsStandClearOfEveryScreen) {
    inTheCity();
    player->balance = 5000000;
    for (auto& [id, c] : player->companies) c->myCompany = true;  // the share and company lists have rows
    // Three lines of words, as the longest of the tutorial's, shown whole at once.
    auto speak = [&] {
        player->updateTextInfo("I could buy a controlling stake here and run the whole company myself, if I only had the "
                               "money and the business points it asks for. Then the profit would be mine every day.",
                               player->namePlayer, true, false, false, true);
        wait(0.3);
        ASSERT_TRUE(shown("HUD/Panel_Info"));
    };
    std::vector<Screen> screens = companyScreens();
    screens.insert(screens.end(), {
        {"bank", [&] { openPlace("build_bank_1"); }},
        {"clothes shop", [&] { openPlace("build_butik_1"); }},
        {"shares", [&] {
             if (shown("HUD/ControlUI/Button_ShowControlMenu")) tap("HUD/ControlUI/Button_ShowControlMenu");
             wait(1);
             tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_StockMarket");
         }},
        {"jobs", [&] { ui->findWorkAction(); }},
        {"tasks", [&] { ui->openTasksAction(); }},
        {"garage", [&] { ui->openMyCars(); }},
    });
    for (const Screen& s : screens) {
        closeWords();
        s.open();
        wait(0.5);
        speak();
        expectClean(std::string(s.name) + " with the hero's words");
        for (int i = 0; i < 5; ++i) key("Escape");
        wait(0.5);
        ui->backMyGameAction();
    }
    closeWords();

    // The day's summary holds the night until it is read.
    player->energy = 80;
    tap("HUD/LowerUI/Button_NextDay");
    wait(0.3);
    tap("HUD/PopupNextDay/Button_Yes");
    wait(2.5);
    ASSERT_TRUE(shown("HUD/Panel_InfoEndDay"));
    speak();
    expectClean("day summary with the hero's words");
}

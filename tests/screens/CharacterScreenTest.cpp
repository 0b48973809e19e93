/*
 * Drives the character screen in a recorded game world and checks both what it displays and what
 * it changes on the player. The fixture starts a new game and keeps the screen and its component;
 * tests shape the player before opening, since opening fills in the texts, the selected look and
 * the preview copy. Most input goes through the same buttons a player presses, with direct calls
 * where a button is switched off. Results are read from the screen's nodes, the live player, the
 * saved file and the hub, and closing counts too, because it uploads the balance.
 */
#include <gtest/gtest.h>

#include "city/HeroPreview.h"
#include "content/Car.h"
#include "content/GlobalFunctions.h"
#include "content/Job.h"
#include "platform/Camera.h"
#include "player/RewardAd_GetPointsBonus.h"
#include "screens/MenuMyPlayer.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

namespace {

// Harness lookups take the path from the root, while hudAt takes one below the HUD. The trailing
// slash is part of the prefix, because relative paths are appended to it directly.
const std::string kScreen = "Game/HUD/Panel_MenuMyPlayer/";

class CharacterScreen : public RecordingHubsWorld {
protected:
    // The base world has to exist before newGame runs and the hub is used. A failed ASSERT in
    // SetUp makes googletest skip the test body, so tests use screen and menu without checking
    // them.
    void SetUp() override {
        RecordingHubsWorld::SetUp();
        newGame();
        testAccess(*hub).introMode() = false;
        screen = hudAt("Panel_MenuMyPlayer");
        ASSERT_TRUE(screen);
        menu = screen->getComponent<MenuMyPlayer>();
        ASSERT_TRUE(menu) << "the character screen carries its component";
    }
    // A wardrobe of looks "look_0".. with outfit Set_<i+1>, one piece each, the given prices.
    void wardrobe(const std::vector<double>& prices, std::size_t worn) {
        // The starting clothes go first, so that positions match the digits in the ids: prices
        // {10, 20, 30} give look_0 to look_2 with Set_1 to Set_3. worn must be below
        // prices.size(), or idLook would name a look that is not there.
        player->clothes.clear();
        for (std::size_t i = 0; i < prices.size(); ++i) {
            const std::string set = std::to_string(i + 1);
            structClothesPlayer look;
            look.idLook = "look_" + std::to_string(i);
            look.idMainSet = "Set_" + set;
            look.list_extraSets = std::make_shared<structClothesPlayer::ExtraSets>();
            // heroWears searches for this same name pattern, so the two must change together; i =
            // 1 gives TCP_Male_Set_2_Item_1_1.
            look.list_extraSets->set("ExtraSet_1", "TCP_Male_Set_" + set + "_Item_1_1");
            look.price = prices[i];
            player->clothes.set(*look.idLook, look);
        }
        player->idLook = "look_" + std::to_string(worn);
    }
    void open() {
        ui->openMenuMyPlayerAction();
        // A failing ASSERT returns only from this helper; the calling test records the failure and
        // goes on.
        ASSERT_TRUE(screen->activeSelf());
    }
    bool shown(const std::string& path) const { return harness.find(kScreen + path)->activeSelf(); }
    bool pressable(const std::string& path) const {
        return harness.find(kScreen + path)->getComponent<plat::Button>()->interactable;
    }
    // Looks at the hero in the city, not at the preview copy. A piece that does not exist counts
    // as not worn.
    bool heroWears(const std::string& set) const {
        plat::GameObject* piece = player->playerObject()->findChild(set + "/ExtraSet_1/TCP_Male_" + set + "_Item_1_1");
        return piece && piece->activeSelf();
    }
    // Sets the object and the id together, so code reading either one sees the same place. The id
    // must name a building of the scene, because the result is used at once.
    void standAt(const std::string& id) {
        Build* b = place(id);
        player->currentBuild = b->gameObject();
        player->currentBuildID = b->idBuild;
    }

    // Both point into the scene and are not owned by the fixture.
    plat::GameObject* screen = nullptr;
    MenuMyPlayer* menu = nullptr;
};

// The seven point rows expect seven different numbers, so a row wired to the wrong field shows up.
TEST_F(CharacterScreen, ShowsNamePointsCharmWithItsBonusAndHealth) {
    player->namePlayer = "<b>Alex</b>";
    player->coefPoints = 2;
    player->points_charm = 3;
    // Charm adds up three sources: 3 of the player's own, 2 from the worn look and 5 from a car
    // with the player's current building id. The bonus in brackets is 2 + 5 = 7, the value 3 + 7 =
    // 10.
    player->clothes.at(player->idLook).points_charm = 2;
    auto car = std::make_shared<Car>();
    car->idBuild = player->currentBuildID;
    car->points_charm = 5;
    player->cars.set("car_1", car);
    player->points_popularity = 4;
    player->points_strenght = 5;
    player->points_totalWork = 6;
    player->points_business = 7;
    player->points_criminal = 8;
    player->points_sport = 9;
    player->health = 57.5f;
    open();

    EXPECT_EQ(mode(), modeGame::openedMenu);
    EXPECT_EQ(hub->storySteps.back(), 10);
    EXPECT_TRUE(hub->menuPlayerCamera() && hub->menuPlayerCamera()->enabled());
    EXPECT_FALSE(hub->sceneCamera()->enabled());
    EXPECT_FALSE(shown("Panel_Info"));
    EXPECT_TRUE(ui->controlPanelHidden()) << "the apps panel slides away";

    EXPECT_EQ(harness.text(kScreen + "Panel_Side/Text_NameMyPlayer"), "<b>Alex</b>") << "a typed name shows literally";
    EXPECT_EQ(harness.text(kScreen + "Panel_Side/Text_CoefPoints"), "Points x2");
    const std::vector<std::pair<std::string, std::string>> rows = {
        {GlobalFunctions::getNameFromID("points_charm") + " (+7)", "10"},
        {GlobalFunctions::getNameFromID("points_popularity"), "4"},
        {GlobalFunctions::getNameFromID("points_strenght"), "5"},
        {GlobalFunctions::getNameFromID("points_totalWork"), "6"},
        {GlobalFunctions::getNameFromID("points_business"), "7"},
        {GlobalFunctions::getNameFromID("points_criminal"), "8"},
        {GlobalFunctions::getNameFromID("points_sport"), "9"},
    };
    // Rows are named from 1 while the table counts from 0, so entry 0 belongs to Row_1.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string row = "Panel_Side/Rows/Row_" + std::to_string(i + 1) + "/";
        EXPECT_EQ(harness.text(kScreen + row + "Text_NameParametr"), rows[i].first) << i + 1;
        EXPECT_EQ(harness.text(kScreen + row + "Text_ValueParametr"), rows[i].second) << i + 1;
    }
    EXPECT_EQ(harness.text(kScreen + "Panel_Side/Rows/Row_hp/Text_ValueParametr"), "57.5");

    // Without a bonus the charm row carries no brackets.
    player->cars.clear();
    player->clothes.at(player->idLook).points_charm = 0;
    // Refreshes the open screen in place; with both bonus sources gone, charm drops from 10 to the
    // player's own 3.
    menu->updateParametrs();
    EXPECT_EQ(harness.text(kScreen + "Panel_Side/Rows/Row_1/Text_NameParametr"),
              GlobalFunctions::getNameFromID("points_charm"));
    EXPECT_EQ(harness.text(kScreen + "Panel_Side/Rows/Row_1/Text_ValueParametr"), "3");

    // The preview is a copy on the screen's stand; the hero keeps its player record.
    plat::GameObject* copy = menu->myPlayerMenuObject.get();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "MyPlayerMenu");
    EXPECT_EQ(copy->parent(), menu->positionMyPlayerObject);
    // The component is looked for one frame later, when its removal from the copy has taken
    // effect.
    harness.stepFrames(1);
    EXPECT_FALSE(copy->getComponent<MyPlayer>());
    EXPECT_TRUE(copy->findChild("Set_2")->activeSelf()) << "every outfit of the copy stays available";
}

// Half the price goes to the nearest whole dollar, a tie to the even one: 255 gives 127.5 and pays
// 128, 253 gives 126.5 and pays 126, 0.8 gives 0.4 and pays nothing.
TEST_F(CharacterScreen, SellingPaysHalfThePriceRoundedToEven) {
    const std::pair<double, const char*> cases[] = {{255, "128"}, {253, "126"}, {10, "5"}, {0.8, "0"}};
    for (const auto& [price, paid] : cases) {
        // The second look, at 40, makes the sale possible, since a last look cannot be sold.
        wardrobe({price, 40}, 0);
        open();
        EXPECT_EQ(harness.text(kScreen + "Panel_Looks/Button_SellLook/Text"), std::string("Sell Look for ") + paid + "$");
        const double before = player->balance;
        ASSERT_TRUE(harness.click(kScreen + "Panel_Looks/Button_SellLook")) << price;
        EXPECT_DOUBLE_EQ(player->balance - before, std::stod(paid)) << price;
        EXPECT_EQ(richList->uploads, 0) << "a sale does not upload";
        ASSERT_TRUE(harness.click(kScreen + "Button_Close"));
        // Closing has just uploaded the balance, so the counter is reset; otherwise the next pass
        // would count that upload against its sale.
        richList->uploads = 0;
    }
}

// The index moves to worn - 1, or stays 0 for the first look, in the shortened list. Selling
// look_2 of four leaves look_0, look_1 and look_3 with index 1, so look_1 is worn; selling look_0
// of three leaves look_1 at index 0. Ids do not shift, so id and index can differ.
TEST_F(CharacterScreen, SellingTheWornLookWearsItsNeighbourAndSaves) {
    struct Case {
        std::size_t looks, worn;
        const char* wornAfter;
        int32_t indexAfter;
        bool arrows;
    };
    const Case cases[] = {
        {4, 2, "look_1", 1, true},   // the look before it
        {3, 0, "look_1", 0, true},   // the new first look
        {2, 1, "look_0", 0, false},  // the other one, nothing left to browse
        {2, 0, "look_1", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.looks << " looks, worn " << c.worn);
        // Parentheses ask for c.looks entries of 100 each, not for a list of the two numbers.
        wardrobe(std::vector<double>(c.looks, 100), c.worn);
        open();
        EXPECT_EQ(menu->selectedIndexLook, static_cast<int32_t>(c.worn));
        // Cleared after opening, so the saved file read below belongs to the sale.
        save->clearWrites();
        ASSERT_TRUE(harness.click(kScreen + "Panel_Looks/Button_SellLook"));
        EXPECT_EQ(player->clothes.size(), c.looks - 1);
        EXPECT_FALSE(player->clothes.contains("look_" + std::to_string(c.worn)));
        EXPECT_EQ(player->idLook, c.wornAfter);
        EXPECT_EQ(menu->selectedIndexLook, c.indexAfter);
        EXPECT_TRUE(heroWears(*player->clothes.at(c.wornAfter).idMainSet));
        EXPECT_EQ(save->file("player.fun")->idLook, c.wornAfter);
        EXPECT_EQ(save->file("player.fun")->clothes.size(), c.looks - 1);
        EXPECT_EQ(shown("Panel_Looks/Button_LeftLook"), c.arrows);
        EXPECT_EQ(shown("Panel_Looks/Button_RightLook"), c.arrows);
        // With one look left the sale is off for the same reason as the arrows are gone, so one
        // expected value serves all three.
        EXPECT_EQ(pressable("Panel_Looks/Button_SellLook"), c.arrows);
        ASSERT_TRUE(harness.click(kScreen + "Button_Close"));
    }
}

// The rule is kept twice: the button is off, and the action itself refuses, so a direct call
// cannot empty the wardrobe either.
TEST_F(CharacterScreen, TheLastLookIsNotForSale) {
    ASSERT_EQ(player->clothes.size(), 1u);
    open();
    EXPECT_FALSE(pressable("Panel_Looks/Button_SellLook"));
    EXPECT_FALSE(shown("Panel_Looks/Button_LeftLook"));
    EXPECT_FALSE(shown("Panel_Looks/Button_RightLook"));
    const double balance = player->balance;
    menu->sellLookAction();  // a call that bypasses the greyed-out button
    EXPECT_EQ(player->clothes.size(), 1u);
    EXPECT_FALSE(player->idLook.empty());
    EXPECT_EQ(player->balance, balance);
}

// One press changes the worn look, the hero, the saved file and the sale offer together; there is
// no separate step to confirm.
TEST_F(CharacterScreen, ArrowsWearTheNeighbouringLookAndStopAtTheEnds) {
    wardrobe({10, 20, 30}, 0);
    open();
    EXPECT_FALSE(pressable("Panel_Looks/Button_LeftLook"));
    EXPECT_TRUE(pressable("Panel_Looks/Button_RightLook"));

    save->clearWrites();
    ASSERT_TRUE(harness.click(kScreen + "Panel_Looks/Button_RightLook"));
    EXPECT_EQ(player->idLook, "look_1");
    EXPECT_TRUE(heroWears("Set_2"));
    EXPECT_FALSE(heroWears("Set_1"));
    EXPECT_EQ(save->file("player.fun")->idLook, "look_1") << "browsing saves at once";
    EXPECT_TRUE(pressable("Panel_Looks/Button_LeftLook"));
    // look_1 costs 20, so the offer must now read 10$.
    EXPECT_EQ(harness.text(kScreen + "Panel_Looks/Button_SellLook/Text"), "Sell Look for 10$");

    ASSERT_TRUE(harness.click(kScreen + "Panel_Looks/Button_RightLook"));
    EXPECT_EQ(player->idLook, "look_2");
    EXPECT_FALSE(pressable("Panel_Looks/Button_RightLook"));
    menu->nextLookAction();  // past the end: nothing moves
    EXPECT_EQ(menu->selectedIndexLook, 2);
    EXPECT_EQ(player->idLook, "look_2");

    ASSERT_TRUE(harness.click(kScreen + "Panel_Looks/Button_LeftLook"));
    EXPECT_EQ(player->idLook, "look_1");
    EXPECT_TRUE(heroWears("Set_2"));

    // Reopened, the screen finds the worn look's place.
    ASSERT_TRUE(harness.click(kScreen + "Button_Close"));
    // Changed while the screen is closed, so the index 1 left from browsing no longer fits and
    // opening has to find look_2 by its id.
    player->idLook = "look_2";
    open();
    EXPECT_EQ(menu->selectedIndexLook, 2);
}

// Two looks are needed, since a single one hides the arrows anyway. Other tests browse and sell
// without standAt, so a new game already starts where looks may change.
TEST_F(CharacterScreen, LooksChangeOnlyAtHome) {
    wardrobe({10, 20}, 0);
    standAt("build_butik_1");
    open();
    EXPECT_TRUE(shown("Panel_Looks/Text_Info"));
    for (const char* b : {"Panel_Looks/Button_LeftLook", "Panel_Looks/Button_RightLook", "Panel_Looks/Button_SellLook"})
        EXPECT_FALSE(shown(b)) << b;
    ASSERT_TRUE(harness.click(kScreen + "Button_Close"));

    standAt("build_house_1");
    open();
    EXPECT_FALSE(shown("Panel_Looks/Text_Info"));
    for (const char* b : {"Panel_Looks/Button_LeftLook", "Panel_Looks/Button_RightLook", "Panel_Looks/Button_SellLook"})
        EXPECT_TRUE(shown(b)) << b;
}

TEST_F(CharacterScreen, TheJobRowAndQuittingTheJob) {
    open();
    EXPECT_FALSE(shown("Panel_Side/List_Job")) << "a jobless player sees no job row";
    ASSERT_TRUE(harness.click(kScreen + "Button_Close"));

    auto job = std::make_shared<Job>();
    job->id = "job_cashier";
    job->name = "Cashier";
    job->workDays = {5, 2};
    player->jobData = job;
    open();
    EXPECT_TRUE(shown("Panel_Side/List_Job"));
    EXPECT_EQ(harness.text(kScreen + "Panel_Side/List_Job/Text_NameJob"), "Cashier");
    EXPECT_EQ(harness.text(kScreen + "Panel_Side/List_Job/Text_GraphJob"), "5/2");

    // No keeps the job.
    ASSERT_TRUE(harness.click(kScreen + "Panel_Side/List_Job/Button_QuitWork"));
    EXPECT_EQ(harness.text("Game/HUD/Popup_YesNo/Text_Title"), "Quit my job");
    EXPECT_EQ(harness.text("Game/HUD/Popup_YesNo/Text_Info"),
              "You will lose all results for the current job. Are you sure?");
    ASSERT_TRUE(harness.click("Game/HUD/Popup_YesNo/Button_No"));
    EXPECT_EQ(player->jobData->id, "job_cashier");

    ASSERT_TRUE(harness.click(kScreen + "Panel_Side/List_Job/Button_QuitWork"));
    EXPECT_EQ(harness.text("Game/HUD/Popup_YesNo/Button_Yes/Text"), "Yes");
    save->clearWrites();
    ASSERT_TRUE(harness.click("Game/HUD/Popup_YesNo/Button_Yes"));
    // Quitting leaves a job record with an empty id, not a null pointer, both live and in the
    // save; code may go on reading jobData->id.
    EXPECT_TRUE(player->jobData->id.empty());
    EXPECT_TRUE(save->file("player.fun")->jobData->id.empty()) << "quitting is saved at once";
    EXPECT_FALSE(shown("Panel_Side/List_Job"));
    EXPECT_FALSE(hudAt("Popup_YesNo")->activeSelf());
}

TEST_F(CharacterScreen, APointsRowOpensItsHelpAndAnUnknownIdNone) {
    open();
    ASSERT_TRUE(harness.click(kScreen + "Panel_Side/Rows/Row_1"));
    EXPECT_TRUE(shown("Panel_Info"));
    EXPECT_EQ(menu->choosedId, "points_charm");
    EXPECT_EQ(harness.text(kScreen + "Panel_Info/Text_TitleIndicator"), GlobalFunctions::getNameFromID("points_charm"));
    EXPECT_EQ(harness.rawText(kScreen + "Panel_Info/Text_HelpForIndicator"), DataGame::dict_Helps.get("points_charm"));
    ASSERT_TRUE(harness.click(kScreen + "Panel_Info/Button_CloseInfo"));
    EXPECT_FALSE(shown("Panel_Info"));

    // An id without help leaves the panel shut and choosedId untouched, so the ad request below
    // still asks for points_charm.
    menu->showPanelInfoForIndicatorAction("points_nothing");
    EXPECT_FALSE(shown("Panel_Info"));
    EXPECT_EQ(menu->choosedId, "points_charm");

    // The ad button asks the scene's points ad for the chosen kind; without one it says so.
    auto* ad = harness.scene().findObjectOfType<RewardAd_GetPointsBonus>(true);
    ASSERT_TRUE(ad);
    menu->getPointsForWathcAdsAction();
    EXPECT_EQ(ad->idPoints, "points_charm");
    plat::destroy(ad);
    // Lets the destroyed ad leave the scene before the next request, which then logs a message and
    // does nothing with an ad.
    harness.stepFrames(1);
    menu->getPointsForWathcAdsAction();
    EXPECT_TRUE(plat::Log::contains("Character screen: no points ad in the scene"));
}

TEST_F(CharacterScreen, ClosingGivesBackTheCityAndUploadsTheBalance) {
    open();
    plat::GameObject* copy = menu->myPlayerMenuObject.get();
    ASSERT_TRUE(copy);
    ASSERT_TRUE(harness.click(kScreen + "Button_Close"));
    // The preview is looked for after a frame, once its destruction has taken effect.
    harness.stepFrames(1);
    EXPECT_FALSE(menu->myPlayerMenuObject.get());
    EXPECT_FALSE(harness.scene().find("MyPlayerMenu"));
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(mode(), modeGame::none);
    EXPECT_TRUE(hub->sceneCamera()->enabled());
    EXPECT_FALSE(hub->menuPlayerCamera()->enabled());
    for (const char* group : {"UpperUI", "LowerUI", "ControlUI", "MyPlayerUI"}) EXPECT_TRUE(hudAt(group)->activeSelf());
    EXPECT_EQ(hub->storySteps.back(), 11);
    // One close gives exactly one upload. As a sale uploads nothing itself, closing is the moment
    // a changed balance is reported.
    EXPECT_EQ(richList->uploads, 1);
}

TEST_F(CharacterScreen, StoreScreenshotModeShowsTheStagedNameAndNoSale) {
    testAccess(*ui).modeScreen_6() = true;
    settings->setString("screenshotDisplayName", "Jordan");
    // With two looks at the starting place a sale would normally be on offer, so the missing
    // button comes from the mode alone.
    wardrobe({10, 20}, 0);
    open();
    EXPECT_EQ(harness.text(kScreen + "Panel_Side/Text_NameMyPlayer"), "Jordan");
    EXPECT_FALSE(shown("Panel_Looks/Button_SellLook"));
}

}  // namespace

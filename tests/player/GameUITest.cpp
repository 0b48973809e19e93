#include <gtest/gtest.h>

#include "platform/Numbers.h"
#include "platform/Time.h"
#include "platform/ui/Slider.h"
#include "screens/Popup_YesNo.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

namespace {

class HudTest : public RecordingHubsWorld {
protected:
    void SetUp() override {
        // The base must come first, because `newGame` works on the scene objects it sets up.
        RecordingHubsWorld::SetUp();
        newGame();
    }
    // Clearing the map choice makes the HUD act on the place where the player stands; a chosen
    // building is handled as a map selection instead. b must not be null.
    void standAt(Build* b) {
        player->currentBuild = b->gameObject();
        player->currentBuildID = b->idBuild;
        player->choosedBuildOnMap = nullptr;
    }
    // The path is relative to the HUD and must exist, since the found object is used unchecked.
    bool active(const std::string& path) const { return hudAt(path)->activeSelf(); }
};

TEST_F(HudTest, IndicatorsAreClampedAndShown) {
    player->energy = 130;
    player->food = -5;
    player->emotions = 49.5f;
    ui->updateIndicators();
    EXPECT_EQ(player->energy, 100);
    EXPECT_EQ(player->food, 0);
    EXPECT_EQ(text(testAccess(*ui).textEnergy()), "100/100");
    EXPECT_EQ(text(testAccess(*ui).textFood()), "0/100");
    EXPECT_EQ(text(testAccess(*ui).textMood()), "50/100");  // 49.5 to the even 50
    EXPECT_FLOAT_EQ(testAccess(*ui).emotionsMyPlayerObject()->value(), 0.495f);
    EXPECT_EQ(text(testAccess(*ui).textDay()), "Day 1");
}

TEST_F(HudTest, FaceControlRefusesOnePointBelowAndAdmitsAtTheNeed) {
    Build* bar = place("build_bar_1");
    standAt(bar);
    bar->priceVisit = 0;
    const auto [own, bonus] = player->getCharm();
    bar->facecontrolNeedCharm = own + bonus + 1;
    ui->openPanelBuildActions();
    EXPECT_EQ(mode(), modeGame::none);
    EXPECT_FALSE(active("Panel_Actions"));
    EXPECT_NE(player->textInfo_1.find("To pass face control, I need " + std::to_string(own + bonus + 1) +
                                      " points attractiveness."),
              std::string::npos);
    bar->facecontrolNeedCharm = own + bonus;
    ui->openPanelBuildActions();
    EXPECT_TRUE(active("Panel_Actions"));
}

TEST_F(HudTest, APlaceWithoutActionsOpensNothingAndLeavesTheMapFree) {
    Build* hall = place("build_cityHall_1");
    standAt(hall);
    hall->priceVisit = 0;
    hall->facecontrolNeedCharm = 0;
    ui->openPanelBuildActions();
    EXPECT_FALSE(active("Panel_Actions"));
    EXPECT_EQ(mode(), modeGame::none);
}

TEST_F(HudTest, TheVisitPriceIsChargedOnceADay) {
    Build* club = place("build_nightClub_1");
    ASSERT_TRUE(club);
    standAt(club);
    club->facecontrolNeedCharm = 0;
    club->priceVisit = 50;
    const double money = player->balance;
    ui->openPanelBuildActions();
    ASSERT_TRUE(active("Popup_YesNo"));
    EXPECT_EQ(text(hudAt("Popup_YesNo/Text_Title")->getComponent<plat::Text>()), "Price 50$");
    ASSERT_TRUE(harness.click("Game/HUD/Popup_YesNo/Button_Yes"));
    EXPECT_EQ(player->balance, money - 50);
    EXPECT_TRUE(active("Panel_Actions"));
    EXPECT_FALSE(active("Popup_YesNo"));
    // The panel is closed so that the second opening has to show it again by itself.
    ASSERT_TRUE(harness.click("Game/HUD/Panel_Actions/Button_Close"));

    ui->openPanelBuildActions();  // the same day: straight to the actions
    EXPECT_FALSE(active("Popup_YesNo"));
    EXPECT_TRUE(active("Panel_Actions"));
    EXPECT_EQ(player->balance, money - 50);

    // Too dear: Yes cannot be pressed.
    club->priceVisitDone = false;
    // One dollar more than the balance is the smallest whole price the player cannot pay.
    // `priceVisitDone` was cleared first, or the club would count as paid for today and skip the
    // popup.
    club->priceVisit = player->balance + 1;
    ui->openPanelBuildActions();
    EXPECT_FALSE(hudAt("Popup_YesNo/Button_Yes")->getComponent<plat::Button>()->interactable);
}

TEST_F(HudTest, BuyingAHomeGivesUpTheStartFlat) {
    Build* house = place("build_house_1");
    ASSERT_TRUE(house);
    player->balance = house->priceRealty + 10;
    player->choosedBuildOnMap = house;
    ui->updateInfoCurrentPlace();
    EXPECT_NE(testAccess(*ui).textCurrentPlace()->text.find(plat::numberText(house->priceRealty) + "$"), std::string::npos);
    EXPECT_TRUE(active("LowerUI/Panel_CurrentPlace/Button_Open"));
    EXPECT_FALSE(active("LowerUI/Panel_CurrentPlace/Button_Go"));
    ui->openPanelBuildActions();
    ASSERT_TRUE(active("Popup_YesNo"));
    EXPECT_EQ(harness.text("Game/HUD/Popup_YesNo/Button_Yes/Text"), plat::numberText(house->priceRealty) + "$");
    ASSERT_TRUE(harness.click("Game/HUD/Popup_YesNo/Button_Yes"));
    EXPECT_EQ(player->balance, 10);
    EXPECT_EQ(player->apartments.size(), 1u);
    EXPECT_TRUE(player->apartments.contains(house->idBuild));
    EXPECT_EQ(harness.text("Game/HUD/Popup_YesNo/Button_Yes/Text"), "Yes");
}

TEST_F(HudTest, GoIsOfferedOnlyForADestination) {
    const std::pair<const char*, bool> cases[] = {
        {"build_apartments_3", false},  // rented flats belong to their tenants
        {"build_office_1", false},
        {"build_cityHall_1", false},
        {"build_cafe_1", true},
    };
    for (const auto& [id, go] : cases) {
        Build* b = place(id);
        ASSERT_TRUE(b) << id;
        // Only the rented state matters for this row, so it is set directly on the building.
        if (std::string(id) == "build_apartments_3") b->rent = true;
        player->choosedBuildOnMap = b;
        ui->updateInfoCurrentPlace();
        EXPECT_EQ(active("LowerUI/Panel_CurrentPlace/Button_Go"), go) << id;
        EXPECT_FALSE(active("LowerUI/Panel_CurrentPlace/Button_Find")) << id;
    }
    // With nothing chosen, the panel offers Find, which stayed hidden for each chosen building
    // above.
    player->choosedBuildOnMap = nullptr;
    ui->updateInfoCurrentPlace();
    EXPECT_TRUE(active("LowerUI/Panel_CurrentPlace/Button_Find"));
    EXPECT_TRUE(active("LowerUI/Panel_CurrentPlace/Button_Open"));
}

TEST_F(HudTest, TheCashAdPaysWithinTheBandOfTheBalance) {
    struct Band {
        double balance;
        double low, high;
    };
    const Band bands[] = {{29999, 300, 600}, {60000, 300, 600}, {100000, 300, 1000}, {200000, 300, 1500},
                          {1e9, 300, 1500}};
    for (const auto& b : bands) {
        player->balance = b.balance;
        double top = 0;
        for (int i = 0; i < 200; ++i) {
            ui->updateBonusMoneyADS();
            EXPECT_GE(testAccess(*ui).moneyBonusADS(), b.low) << b.balance;
            EXPECT_LE(testAccess(*ui).moneyBonusADS(), b.high) << b.balance;
            top = std::max(top, testAccess(*ui).moneyBonusADS());
        }
        EXPECT_GT(top, b.high - 60) << "the band reaches up to " << b.high;
    }
    EXPECT_NE(text(testAccess(*ui).textBonusMoneyADS()).find("Get bonus"), std::string::npos);
}

TEST_F(HudTest, TheControlPanelRestsAtOneOfTwoPlacesWhateverIsPressed) {
    plat::GameObject* panel = testAccess(*ui).panel_MainControl();
    const plat::Vec3 shown = panel->transform.localPosition();
    const plat::Vec3 hidden = shown + plat::Vec3{GameUI::kPanelSlide, 0, 0};

    ui->hideControlPanelAction();  // hiding a hidden panel
    ui->hideControlPanelAction();
    harness.stepSeconds(2.0);
    EXPECT_EQ(panel->transform.localPosition(), hidden);
    EXPECT_FALSE(panel->activeSelf()) << "folded away off the screen, it is not left active there";

    ui->showControlPanelAction();
    EXPECT_TRUE(panel->activeSelf());
    harness.stepFrames(3);
    ui->hideControlPanelAction();  // mid-slide
    harness.stepFrames(3);
    ui->showControlPanelAction();
    ui->showControlPanelAction();
    harness.stepSeconds(2.0);
    EXPECT_EQ(panel->transform.localPosition(), shown);
    EXPECT_FALSE(testAccess(*ui).startedPanelHide());
    EXPECT_TRUE(active("ControlUI/Button_HideControlMenu"));
    EXPECT_FALSE(active("ControlUI/Button_ShowControlMenu"));

    // An open screen holds the slide where it is.
    ui->hideControlPanelAction();
    hub->setMode(modeGame::openedMenu);
    harness.stepSeconds(1.0);
    EXPECT_EQ(panel->transform.localPosition(), shown);
    hub->setMode(modeGame::none);
    harness.stepSeconds(2.0);
    EXPECT_EQ(panel->transform.localPosition(), hidden);
}

TEST_F(HudTest, ScreensStillToComeOpenEmptyAndClose) {
    ui->openProfitExpenses();
    EXPECT_TRUE(active("Panel_ProfitExpenses"));
    EXPECT_EQ(mode(), modeGame::openedMenu);
    ASSERT_TRUE(harness.click("Game/HUD/Panel_ProfitExpenses/Button_Close"));
    EXPECT_FALSE(active("Panel_ProfitExpenses"));
    EXPECT_EQ(mode(), modeGame::none);

    ui->openMyCars();  // a full-screen one takes the HUD and gives it back
    EXPECT_FALSE(active("UpperUI"));
    ASSERT_TRUE(harness.click("Game/HUD/Panel_MyCars/Button_Close"));
    EXPECT_TRUE(active("UpperUI"));
}

TEST_F(HudTest, EventRowsListNamedEventsAndDoNothingAtTheEventsPlace) {
    auto make = [](const std::string& name, const std::string& where) {
        auto e = std::make_shared<CityEvent>();
        e->nameEvent = name;
        e->idPoint = where;
        e->idImage = "icon_crystal_3";
        return e;
    };
    player->list_events = {make("Race", "build_cafe_1"), make("", "build_bar_1"), make("Party", MyPlayer::kStartFlat)};
    ui->openCityEvents();
    ASSERT_EQ(testAccess(*ui).list_cityEventsObjects().size(), 2u);
    EXPECT_EQ(testAccess(*ui).list_cityEventsObjects()[0]->name, "eventList_0");
    EXPECT_EQ(testAccess(*ui).list_cityEventsObjects()[1]->name, "eventList_2");
    ui->openCityEvents();  // a refill replaces the rows
    harness.stepFrames(1);
    EXPECT_EQ(testAccess(*ui).contentCityEvents()->childCount(), 3u);  // the hidden template and two rows

    testAccess(*ui).list_cityEventsObjects()[1]->getComponent<plat::Button>()->click();
    EXPECT_FALSE(active("Panel_EventBegin")) << "the player stands at that place";
    testAccess(*ui).list_cityEventsObjects()[0]->getComponent<plat::Button>()->click();
    EXPECT_TRUE(active("Panel_EventBegin"));
    EXPECT_EQ(hub->cameraTargets.back(), "build_cafe_1");
}

}  // namespace

// What screens ask of the HUD hub, on a HUD whose scene has none of the
// screens: each refuses, and no caller's Yes runs.
TEST(HudOperations, WithoutTheirScreensTheyRefuseAndRunNothing) {
    plat::Scene scene;
    HudHub* ui = scene.createObject("HUD")->addComponent<GameUI>();
    bool yesRan = false;
    EXPECT_FALSE(ui->askYesNo("Quit my job", "Sure?", "Yes", true, [&] { yesRan = true; }));
    EXPECT_FALSE(ui->openShareMarket(nullptr, nullptr));
    ui->openTravelTo(nullptr);
    ui->closeYesNo();
    ui->resumeNight();
    EXPECT_FALSE(yesRan);
}

// Each staging switch answers for its own number only.
TEST(HudOperations, StagingIsAskedByNumber) {
    plat::Scene scene;
    auto* hud = scene.createObject("HUD")->addComponent<GameUI>();
    bool* flags[] = {&testAccess(*hud).modeScreen_1(), &testAccess(*hud).modeScreen_2(), &testAccess(*hud).modeScreen_3(), &testAccess(*hud).modeScreen_4(),
                     &testAccess(*hud).modeScreen_5(), &testAccess(*hud).modeScreen_6(), &testAccess(*hud).modeScreen_7(), &testAccess(*hud).modeScreen_8()};
    for (int32_t on = 1; on <= 8; ++on) {
        for (bool* f : flags) *f = false;
        *flags[on - 1] = true;
        for (int32_t n = 0; n <= 9; ++n) EXPECT_EQ(hud->stagingScreen(n), n == on) << on << " asked " << n;
    }
}

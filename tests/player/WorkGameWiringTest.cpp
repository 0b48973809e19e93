// The work game as the shipped scene wires it: the booster panel bound to the
// level, the skip button's rewarded ad, the HUD's interstitial after a won
// level, and the cash ad paying what the HUD shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Tarnwick/BoostIcon.h"
#include "Tarnwick/SoundBase.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/Square.h"
#include "platform/AdNetwork.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Numbers.h"
#include "player/RewardAd_RefuelAllCars.h"
#include "player/RewardAd_GetPointsBonus.h"
#include "player/InterAd_1.h"
#include "player/MusicBase.h"
#include "player/RewardAd_GetCashBonus.h"
#include "player/RewardAd_skipMinigame.h"
#include "tests/support/HubAccess.h"
#include "tests/support/SceneWorld.h"

namespace {

using Tarnwick::BoostIcon;
using Tarnwick::BoostType;
using Tarnwick::GameState;
using Tarnwick::LevelManager;

// Prefix for the booster paths; the closing slash lets a button name be appended directly.
constexpr const char* kBoosts = "Game/MiniGame/LevelMiniGame/CanvasMiniGame/Panel_Boosts/";
constexpr const char* kSkipButton = "Game/HUD/Panel_MiniGame/ButtonAdsSkip";
constexpr const char* kCashButton = "Game/HUD/LowerUI/Button_AdsGetMoney";

// Adds ad unit ids to the scene world. The tests start a level with startDay, act through real
// clicks, then let the network and the frames run before they read the outcome.
class WorkGameWiring : public WorkDayWorld {
protected:
    // Units are configured before the base fixture loads the scene, so ad components that come
    // alive during the load already find their unit ids.
    void SetUp() override {
        // As the game boots: the ad units configured.
        plat::OrderedDict<std::string, std::string> units;
        units.set(InterAd_1::kSlot, "unit/hud-interstitial");
        units.set(RewardAd_skipMinigame::kSlot, "unit/skip");
        units.set(RewardAd_GetCashBonus::kSlot, "unit/cash");
        plat::AdNetwork::configureUnits(units);
        WorkDayWorld::SetUp();
    }
    // Unit ids are process-wide, so the empty map keeps them from reaching the next test.
    void TearDown() override {
        WorkDayWorld::TearDown();
        plat::AdNetwork::configureUnits({});
    }

    // Counts how often one unit appears in the network's log of shown ads. The log covers the
    // whole test, so a test with several cases takes a count beforehand and compares against that.
    int32_t shows(const std::string& unit) const {
        const auto& s = network->shown();
        return static_cast<int32_t>(std::count(s.begin(), s.end(), unit));
    }
    BoostIcon* boost(const std::string& name) {
        plat::GameObject* o = harness.find(kBoosts + name);
        return o ? o->getComponent<BoostIcon>() : nullptr;
    }
    // Reads the text as drawn, not the stock in the settings. The label follows the stock a frame
    // later, which is why callers step one frame first.
    std::string boostLabel(const std::string& name) { return harness.text(kBoosts + name + "/Indicator/Image/Count"); }
    // A press and release of the pointer over a board item.
    void tapItem(Tarnwick::Item* item) {
        // The item's place is taken through the work game's own camera, the one the board is drawn
        // with, so the pointer lands on the item.
        plat::Vec3 s = hub->workGameCamera()->worldToScreenPoint(item->gameObject()->transform.position());
        auto& in = plat::Input::get();
        in.pointerPosition = {s.x, s.y};
        // Press and release get a frame each, so the board sees the pointer go down before it sees
        // it come up.
        in.pointerDown = in.pointerHeld = true;
        harness.stepFrames(1);
        in.pointerHeld = false;
        in.pointerUp = true;
        harness.stepFrames(1);
    }
    // The first item without a special type, so a test that removes it sees the booster's effect
    // alone. Null when the board has none, so callers check it.
    Tarnwick::Item* plainItem() {
        for (Tarnwick::Item* it : lm->GetItems())
            if (it && it->currentType == Tarnwick::ItemsTypes::NONE) return it;
        return nullptr;
    }
    // Gives a job at this pay and returns once the board accepts moves. A failed ASSERT in here
    // marks the test failed but returns only from this helper; the calling test runs on.
    void startDay(double pay) {
        giveJob(lineOfWork::none, pay);
        player->emotions = 80;
        ui->startMiniGame(0, 0, nullptr);
        ASSERT_TRUE(DataGame::loadMiniGame);
        ASSERT_TRUE(boardReady());
    }
};

TEST_F(WorkGameWiring, SceneLoadsWithEveryAdAndBoosterWired) {
    // The scene was loaded in SetUp, so its messages are already logged. The fragments are cut
    // short on purpose: one that ends in 'RewardAd matches any type name beginning that way.
    for (const char* what : {"Unknown component type 'RewardAd", "Unknown component type 'InterAd", "no booster button",
                             "has no label", "UI event of"})
        EXPECT_FALSE(plat::Log::contains(what)) << what;
    EXPECT_TRUE(ui->gameObject()->getComponent<InterAd_1>()) << "the HUD carries the interstitial";
    EXPECT_TRUE(harness.object(kSkipButton).getComponent<RewardAd_skipMinigame>());
    EXPECT_TRUE(harness.object(kCashButton).getComponent<RewardAd_GetCashBonus>());
    // The character screen's points ad and the garage's refuel-all ad sit on their buttons.
    EXPECT_TRUE(harness.scene().findObjectOfType<RewardAd_GetPointsBonus>(true));
    EXPECT_TRUE(harness.scene().findObjectOfType<RewardAd_RefuelAllCars>(true));
    // The size is asserted first because the loop below reads indexes 0 to 2. The order counts as
    // well: each slot must hold the kind listed at the same index.
    ASSERT_EQ(lm->InGameBoosts.size(), 3u);
    const BoostType kinds[] = {BoostType::ExtraMoves, BoostType::Bomb, BoostType::Random_color};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(lm->InGameBoosts[i]);
        EXPECT_EQ(lm->InGameBoosts[i]->type, kinds[i]);
    }
    ASSERT_TRUE(lm->emptyBoostIcon);
    // With nothing armed, ActivatedBoost still yields an icon whose type is None, so its type can
    // be read without a null check.
    EXPECT_EQ(lm->ActivatedBoost()->type, BoostType::None) << "nothing armed reads as the empty icon";
    EXPECT_EQ(lm->scoresColors.size(), static_cast<std::size_t>(Tarnwick::kItemColorCount));
}

// The buttons show the stock, extra moves act at once, and a bomb armed on
// its button and tapped on the board spends one bomb.
TEST_F(WorkGameWiring, BoosterButtonsShowTheStockAndSpendOnUse) {
    // The stock lives in the settings under these keys and is set before the level starts.
    // Different numbers for the colour booster show that each label reads its own key.
    settings->setInt("ExtraMoves", 5);
    settings->setInt("Bomb", 5);
    settings->setInt("Random_color", 2);
    startDay(200);
    harness.stepFrames(1);
    EXPECT_EQ(boostLabel("Boost_ExtraMoves"), "5");
    EXPECT_EQ(boostLabel("Boost_Bomb"), "5");
    EXPECT_EQ(boostLabel("Boost_RandomColor"), "2");

    const int32_t moves = lm->Limit;
    // One click adds 5 to the move limit and takes one from the stock, 5 to 4, with no tap on the
    // board.
    ASSERT_TRUE(harness.click(std::string(kBoosts) + "Boost_ExtraMoves"));
    EXPECT_EQ(lm->Limit, moves + 5);
    EXPECT_EQ(settings->getInt("ExtraMoves"), 4);

    ASSERT_TRUE(boardReady());
    ASSERT_TRUE(harness.click(std::string(kBoosts) + "Boost_Bomb"));
    ASSERT_EQ(lm->activeBoostType(), BoostType::Bomb);
    EXPECT_EQ(settings->getInt("Bomb"), 5) << "arming spends nothing";
    Tarnwick::Item* target = plainItem();
    ASSERT_TRUE(target);
    // The raw pointer must not be used once the bomb has gone off. The handle turns false when its
    // item is destroyed, so it can still be asked afterwards.
    auto handle = target->ref<Tarnwick::Item>();
    tapItem(target);
    EXPECT_EQ(settings->getInt("Bomb"), 4) << "spent at the tap";
    EXPECT_EQ(lm->activeBoostType(), BoostType::None);
    ASSERT_TRUE(boardReady(5)) << "the board settles after the bomb";
    EXPECT_FALSE(handle) << "the tapped item is gone";
    harness.stepFrames(1);
    EXPECT_EQ(boostLabel("Boost_Bomb"), "4");
    // Using the other two boosters leaves this stock alone.
    EXPECT_EQ(settings->getInt("Random_color"), 2);
}

// The skip button's ad: only a loaded ad that the network says was earned
// ends the day, and then with the full pay.
TEST_F(WorkGameWiring, SkipButtonAdEndsTheDayWonWithTheFullPay) {
    // The first case has earns set while loads is not: a network ready to reward must still change
    // nothing when no ad was loaded.
    struct Case {
        const char* name;
        bool loads, earns, skipped;
    };
    const Case cases[] = {
        {"not loaded", false, true, false},
        {"shown, not earned", true, false, false},
        {"earned", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startDay(400);
        const double before = player->balance;
        // Is -1 when no such task is open; the check further down then skips the task count.
        const int32_t watched = taskCount(typeTask::watchAdsAny_5);
        network->setLoadsSucceed(c.loads);
        network->setShowsEarn(c.earns);
        auto* ad = harness.object(kSkipButton).getComponent<RewardAd_skipMinigame>();
        // Called by hand after the switches are set, so the ad is requested under this case's
        // conditions and not under those of the scene load.
        ad->onEnable();
        const int32_t skipShows = shows("unit/skip");
        ASSERT_TRUE(harness.click(kSkipButton));
        network->poll();
        // An ad that is shown but not earned still counts as a show, so this depends on loads
        // alone.
        EXPECT_EQ(shows("unit/skip"), skipShows + (c.loads ? 1 : 0));
        if (c.skipped) {
            ASSERT_TRUE(runToCity());
            EXPECT_EQ(player->balance, before + 400);
            if (watched >= 0) {
                EXPECT_EQ(taskCount(typeTask::watchAdsAny_5), watched + 1);
            }
        } else {
            // A second of play gives a day that ended wrongly the time to close before the level
            // is checked.
            harness.stepSeconds(1, 0.05f);
            EXPECT_TRUE(DataGame::loadMiniGame) << "the level goes on";
            EXPECT_EQ(player->balance, before);
            // Ends the day without a win, so the next case starts from the city.
            ui->finishGameButtonAction(false);
            ASSERT_TRUE(runToCity());
        }
        network->setLoadsSucceed(true);
        network->setShowsEarn(true);
    }
}

TEST_F(WorkGameWiring, ALevelPlaysItsMusicAtThePackagesSwitches) {
    ASSERT_TRUE(MusicBase::Instance);
    auto* music = MusicBase::Instance->gameObject()->getComponent<plat::AudioSource>();
    ASSERT_TRUE(music);
    ASSERT_TRUE(Tarnwick::SoundBase::Instance);
    // The package's first run switched both on; the holders took their volumes.
    EXPECT_EQ(settings->getInt("Music"), 1);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    EXPECT_FLOAT_EQ(Tarnwick::SoundBase::Instance->volume, 1.0f);
    EXPECT_FALSE(music->isPlaying());

    startDay(400);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    // The level takes the clip at index 1 of the holder's list, so reordering that list changes
    // what is heard here.
    EXPECT_EQ(music->clip, MusicBase::Instance->music.at(1));
    ui->finishGameButtonAction(false);
    ASSERT_TRUE(runToCity());
    EXPECT_FALSE(music->isPlaying()) << "the level's music ends with the level";
}

// After a won level the HUD's interstitial shows on even days from day 6.
TEST_F(WorkGameWiring, HudInterstitialAfterWonLevelsOnEvenDays) {
    struct Case {
        int32_t day;
        int32_t hudShows;
    };
    const Case cases[] = {{5, 0}, {6, 1}, {7, 0}, {8, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        // Set for each case, so the result does not depend on how finished days move the calendar
        // on.
        player->day = c.day;
        startDay(300);
        // Counted once the level is running, so only what shows after the win is measured. The
        // skip ad that wins the day is logged under its own unit and does not disturb the count.
        const int32_t hud = shows("unit/hud-interstitial");
        ASSERT_TRUE(harness.click(kSkipButton));
        network->poll();
        ASSERT_TRUE(runToCity());
        EXPECT_EQ(shows("unit/hud-interstitial"), hud + c.hudShows);
    }
}

// The HUD prepares the cash ad's amount and shows it; the ad pays exactly
// that and the HUD prepares the next one.
TEST_F(WorkGameWiring, CashAdPaysTheAmountTheHudShows) {
    auto* ad = harness.object(kCashButton).getComponent<RewardAd_GetCashBonus>();
    ASSERT_TRUE(ad);
    struct Case {
        double balance, low, high;
    };
    // Amounts run from 300 to balance / 100, at least 600 and at most 1500.
    const Case cases[] = {{1000, 300, 600}, {90000, 300, 900}, {5000000, 300, 1500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        player->balance = c.balance;
        ui->updateBonusMoneyADS();
        EXPECT_EQ(ad->moneyBonus, testAccess(*ui).moneyBonusADS());
        EXPECT_GE(ad->moneyBonus, c.low);
        EXPECT_LE(ad->moneyBonus, c.high);
        EXPECT_EQ(ad->moneyBonus, std::trunc(ad->moneyBonus)) << "a whole amount";
        EXPECT_NE(harness.text("Game/HUD/LowerUI/Button_AdsGetMoney/Text_BonusMoneyADS").find("+" + plat::numberText(ad->moneyBonus) + "$"),
                  std::string::npos);
    }

    // Switched on by hand, so the click does not depend on whether the HUD is offering the ad at
    // this moment.
    harness.object(kCashButton).setActive(true);
    // The offer is read before the click, because paying it makes the HUD write the next amount
    // into the same field.
    const double offered = ad->moneyBonus, before = player->balance;
    ASSERT_TRUE(harness.click(kCashButton));
    network->poll();
    EXPECT_EQ(shows("unit/cash"), 1);
    EXPECT_EQ(player->balance, before + offered);
    EXPECT_EQ(ad->moneyBonus, testAccess(*ui).moneyBonusADS()) << "the next amount is prepared";
    EXPECT_NE(harness.text("Game/HUD/LowerUI/Button_AdsGetMoney/Text_BonusMoneyADS").find("+" + plat::numberText(ad->moneyBonus) + "$"),
              std::string::npos);
}

}  // namespace

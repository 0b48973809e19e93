// Rewarded and interstitial ads against the headless ad network: which unit
// each one loads, that a reward is granted only when earned and only with
// its scene there, what each grant does, and that every grant counts the
// ad-watching tasks once and loads a fresh ad.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"
#include "platform/GameObject.h"
#include "player/DefaultsData.h"
#include "player/InterAd_1.h"
#include "player/RewardAd_GetBoosts.h"
#include "player/RewardAd_GetCashBonus.h"
#include "player/RewardAd_GetPointsBonus.h"
#include "player/RewardAd_RefuelAllCars.h"
#include "player/RewardAd_fullIndicators.h"
#include "player/RewardAd_skipMinigame.h"
#include "PlayerFixture.h"

namespace {

// The HUD hub the rewards find through the scene's hub, recording what they ask of it.
struct AdHud : plat::ComponentOf<AdHud, HudHub> {
    // Points to the fixture's list and has to be set before the first HUD call, since the methods
    // use it unchecked.
    std::vector<std::string>* calls = nullptr;
    void updateBonusMoneyADS() override { calls->push_back("updateBonusMoneyADS"); }
    void updateIndicators() override { calls->push_back("updateIndicators"); }
    void finishGameButtonAction(bool win) override { calls->push_back(win ? "finishGame(true)" : "finishGame(false)"); }
    void refreshCharacterScreen() override { calls->push_back("refreshCharacterScreen"); }
    void refreshGarageCarInfo() override { calls->push_back("refreshGarageCarInfo"); }
};
// Hands out the player and the HUD hub the test has linked. A null link plays a scene in which
// that part is missing.
struct AdSceneHub : plat::ComponentOf<AdSceneHub, SceneHub> {
    MyPlayer* playerLink = nullptr;
    HudHub* hudLink = nullptr;
    MyPlayer* livePlayer() const override { return playerLink; }
    HudHub* wiredHud() const override { return hudLink; }
};

// Gives each test a player, a headless ad network and a scene hub linked to both the player and a
// recording HUD. The ad network, its units and the test switch are global, so TearDown puts them
// back.
class AdsFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        makeNewPlayer("Ann Lee");
        network = std::make_shared<plat::HeadlessAdNetwork>();
        // Has to come before any ad component is made, because a component asks the network for
        // its ad as soon as it is added.
        plat::AdNetwork::install(network);
        DefaultsData::testModeAds = false;
        adHud = scene.createObject("GameUI")->addComponent<AdHud>();
        adHud->calls = &calls;
        adHub = scene.createObject("SceneControl")->addComponent<AdSceneHub>();
        wire(true, true);

        // Leaves just the three tasks below, so the counts depend on nothing the new player came
        // with.
        player->tasks.clear();
        // Two open tasks of different kinds and a finished one. The finished task shares its kind
        // with task_109, which shows whether a grant skips tasks that are done.
        for (auto [id, type, done] : {std::tuple{"task_109", typeTask::watchAdsAny_5, false},
                                      std::tuple{"task_110", typeTask::watchAdsAny_15, false},
                                      std::tuple{"task_old", typeTask::watchAdsAny_5, true}}) {
            auto t = std::make_shared<Task>();
            t->id = id;
            t->type = type;
            t->done = done;
            player->tasks.set(id, t);
        }
        plat::Log::clear();
    }
    void TearDown() override {
        plat::AdNetwork::install(nullptr);
        plat::AdNetwork::configureUnits({});
        DefaultsData::testModeAds = false;
        PlayerFixture::TearDown();
    }

public:
    // The case tables reach these from their lambdas.
    using PlayerFixture::hub;
    using PlayerFixture::player;
    using PlayerFixture::richList;
    using PlayerFixture::settings;

    // The id must be one of the tasks set up above, since the result of find is used unchecked.
    int32_t counted(const char* id) const { return (*player->tasks.find(id))->countDone; }
    void resetCounts() {
        // Only the counters go back to 0; the done flags stay, so task_old remains finished.
        for (auto& [id, t] : player->tasks) t->countDone = 0;
    }
    // Looks for the text anywhere inside a message, so whatever stands around it does not matter.
    bool bubbled(const std::string& text) const {
        for (const auto& e : player->list_textInfo)
            if (e.text.find(text) != std::string::npos) return true;
        return false;
    }
    // Puts the component on a new object with a name of its own. The ad is requested during this
    // call, so units, the test switch and the network's behaviour must be set beforehand.
    template <class T>
    T* addAd() {
        return scene.createObject("Ads_" + std::to_string(++objects))->addComponent<T>();
    }
    // Shows the ad and lets the network report back.
    void watch(RewardAdBase* ad) {
        // Showing only starts the ad. The reward is delivered by the poll, and a test that needs
        // something to happen in between makes the two calls itself.
        ad->showAd();
        network->poll();
    }

    // The scene hub with or without its player, with or without its HUD hub.
    void wire(bool playerThere, bool hudThere) {
        // Changes only the links; the hub object itself stays in the scene.
        adHub->playerLink = playerThere ? player : nullptr;
        adHub->hudLink = hudThere ? adHud : nullptr;
    }

    std::shared_ptr<plat::HeadlessAdNetwork> network;
    AdHud* adHud = nullptr;
    AdSceneHub* adHub = nullptr;
    std::vector<std::string> calls;
    int objects = 0;
};

TEST_F(AdsFixture, ProductionUnitsUnlessTheTestSwitchIsSet) {
    struct Case {
        const char* slot;
        // Makes a new component on the fixture and reads the unit its ad was requested with.
        std::function<std::string(AdsFixture&)> unitAfterEnable;
        plat::AdKind kind;
    };
    const std::vector<Case> cases = {
        {RewardAd_GetBoosts::kSlot, [](AdsFixture& f) { return f.addAd<RewardAd_GetBoosts>()->rewardedAd->unitId(); }, plat::AdKind::Rewarded},
        {RewardAd_GetCashBonus::kSlot, [](AdsFixture& f) { return f.addAd<RewardAd_GetCashBonus>()->rewardedAd->unitId(); }, plat::AdKind::Rewarded},
        {RewardAd_GetPointsBonus::kSlot, [](AdsFixture& f) { return f.addAd<RewardAd_GetPointsBonus>()->rewardedAd->unitId(); }, plat::AdKind::Rewarded},
        {RewardAd_RefuelAllCars::kSlot, [](AdsFixture& f) { return f.addAd<RewardAd_RefuelAllCars>()->rewardedAd->unitId(); }, plat::AdKind::Rewarded},
        {RewardAd_fullIndicators::kSlot, [](AdsFixture& f) { return f.addAd<RewardAd_fullIndicators>()->rewardedAd->unitId(); }, plat::AdKind::Rewarded},
        {RewardAd_skipMinigame::kSlot, [](AdsFixture& f) { return f.addAd<RewardAd_skipMinigame>()->rewardedAd->unitId(); }, plat::AdKind::Rewarded},
        {InterAd_1::kSlot, [](AdsFixture& f) { return f.addAd<InterAd_1>()->InterstitialAd->unitId(); }, plat::AdKind::Interstitial},
    };
    plat::OrderedDict<std::string, std::string> units;
    for (const auto& c : cases) units.set(c.slot, std::string("prod/") + c.slot);
    // The units are given out before any component exists, for example "prod/" followed by the
    // slot's name.
    plat::AdNetwork::configureUnits(units);

    std::vector<std::string> seen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        // The previous round left the switch on, so it is turned off again before the production
        // unit is read.
        DefaultsData::testModeAds = false;
        const std::string unit = c.unitAfterEnable(*this);
        EXPECT_EQ(unit, std::string("prod/") + c.slot);
        seen.push_back(unit);
        DefaultsData::testModeAds = true;
        // A second component of the same type is made here, after the switch has changed, as the
        // unit is settled when the ad is requested.
        EXPECT_EQ(c.unitAfterEnable(*this), plat::AdNetwork::testUnit(c.kind));
    }
    // Seven components, seven distinct production units.
    std::sort(seen.begin(), seen.end());
    // unique compares only neighbours, which is why the list is sorted first. Reaching the end
    // means no unit was used twice.
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
    // Ids are configuration: none reaches the log.
    for (const auto& line : plat::Log::lines()) EXPECT_EQ(line.find("prod/"), std::string::npos) << line;
}

TEST_F(AdsFixture, EachGrantDoesItsPartCountsBothTasksOnceAndLoadsAFreshAd) {
    struct Case {
        const char* name;
        std::function<RewardAdBase*(AdsFixture&)> make;
        // Runs after a single watched ad and looks only at what this kind of reward changes. The
        // counting and reloading shared by all of them are checked in the loop below.
        std::function<void(AdsFixture&)> check;
    };
    const std::vector<Case> cases = {
        {"boosts",
         [](AdsFixture& f) {
             // The starting amounts differ, so adding can be told from setting: 2 + 10 = 12 bombs,
             // 0 + 10 colours and 1 + 5 = 6 extra moves.
             f.settings->setInt("Bomb", 2);
             f.settings->setInt("Random_color", 0);
             f.settings->setInt("ExtraMoves", 1);
             return f.addAd<RewardAd_GetBoosts>();
         },
         [](AdsFixture& f) {
             EXPECT_EQ(f.settings->getInt("Bomb"), 12);
             EXPECT_EQ(f.settings->getInt("Random_color"), 10);
             EXPECT_EQ(f.settings->getInt("ExtraMoves"), 6);
             // The new amounts must be saved by the grant itself and not left as unsaved changes.
             EXPECT_FALSE(f.settings->isDirty());
         }},
        {"cash",
         [](AdsFixture& f) {
             f.player->balance = 1000;
             auto* ad = f.addAd<RewardAd_GetCashBonus>();
             // An amount prepared in advance is paid exactly: 1000 + 750 = 1750. Without one the
             // sum is drawn, which a later test covers.
             ad->moneyBonus = 750;
             return ad;
         },
         [](AdsFixture& f) {
             EXPECT_DOUBLE_EQ(f.player->balance, 1750);
             EXPECT_TRUE(f.bubbled("Wow! You got the money: 750$"));
             EXPECT_NE(f.hub.bubbleTitles.back().find("Bonus!"), std::string::npos);
             // A changed balance goes to the rich list once per grant.
             EXPECT_EQ(f.richList->uploads, 1);
             EXPECT_EQ(f.calls, std::vector<std::string>{"updateBonusMoneyADS"});
         }},
        {"points",
         [](AdsFixture& f) {
             f.player->points_IT = 1;
             auto* ad = f.addAd<RewardAd_GetPointsBonus>();
             // The kind is given through showAd, so the ad has been asked for once before watch
             // asks again. The single poll must still bring one reward only: 1 + 3 = 4.
             ad->showAd("points_IT");
             return ad;
         },
         [](AdsFixture& f) {
             EXPECT_EQ(f.player->points_IT, 4);
             EXPECT_EQ(f.calls, std::vector<std::string>{"refreshCharacterScreen"});
         }},
        {"refuel",
         [](AdsFixture& f) {
             // One car is nearly empty and one quite empty; both must end at their full 60.
             for (auto [id, petrol] : {std::pair{"car_a", 3.0}, std::pair{"car_b", 0.0}}) {
                 auto car = std::make_shared<Car>();
                 car->id = id;
                 car->petrolMax = 60;
                 car->petrol = petrol;
                 f.player->cars.set(id, car);
             }
             return f.addAd<RewardAd_RefuelAllCars>();
         },
         [](AdsFixture& f) {
             for (auto& [id, car] : f.player->cars) EXPECT_DOUBLE_EQ(car->petrol, 60) << id;
             EXPECT_EQ(f.calls, std::vector<std::string>{"refreshGarageCarInfo"});
         }},
        {"indicators",
         [](AdsFixture& f) {
             // Four different values, so that an indicator left out of the refill shows up by its
             // own number.
             f.player->health = 10;
             f.player->food = 20;
             f.player->emotions = 30;
             f.player->energy = 40;
             return f.addAd<RewardAd_fullIndicators>();
         },
         [](AdsFixture& f) {
             EXPECT_EQ(f.player->health, 100);
             EXPECT_EQ(f.player->food, 100);
             EXPECT_EQ(f.player->emotions, 100);
             EXPECT_EQ(f.player->energy, 100);
             EXPECT_TRUE(f.bubbled("Cool! All indicators are fully restored!"));
             EXPECT_NE(f.hub.bubbleTitles.back().find("Ann Lee"), std::string::npos);
             EXPECT_EQ(f.calls, std::vector<std::string>{"updateIndicators"});
         }},
        {"skip", [](AdsFixture& f) { return f.addAd<RewardAd_skipMinigame>(); },
         [](AdsFixture& f) { EXPECT_EQ(f.calls, std::vector<std::string>{"finishGame(true)"}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one player, one network and one HUD, so what the previous case left
        // behind is cleared first.
        resetCounts();
        calls.clear();
        richList->uploads = 0;
        player->list_textInfo.clear();
        player->textInfo_1.clear();
        RewardAdBase* ad = c.make(*this);
        const auto firstAd = ad->rewardedAd;
        // Taken after the component was made, so its first load is not counted and the grant must
        // add exactly one.
        const int32_t loads = network->loadCount();

        watch(ad);
        c.check(*this);
        EXPECT_EQ(counted("task_109"), 1);
        EXPECT_EQ(counted("task_110"), 1);
        EXPECT_EQ(counted("task_old"), 0);  // a done task counts no further
        EXPECT_EQ(network->loadCount(), loads + 1);
        ASSERT_TRUE(ad->rewardedAd);
        EXPECT_NE(ad->rewardedAd, firstAd);
        EXPECT_TRUE(ad->rewardedAd->isLoaded());

        // The fresh ad earns again, once more.
        watch(ad);
        // Only the counter is looked at now, because the checks of the cases expect the amounts
        // after a single grant.
        EXPECT_EQ(counted("task_109"), 2);
    }
}

TEST_F(AdsFixture, MissingSceneDropsTheRewardWithoutCountingOrReloading) {
    struct Case {
        const char* name;
        std::function<RewardAdBase*(AdsFixture&)> make;
        // Cash and points need just the player to be paid out. The other four are dropped when the
        // HUD hub is missing.
        bool needsHud;  // else the scene hub alone is enough
    };
    const std::vector<Case> cases = {
        {"boosts", [](AdsFixture& f) { return f.addAd<RewardAd_GetBoosts>(); }, true},
        {"cash", [](AdsFixture& f) { return f.addAd<RewardAd_GetCashBonus>(); }, false},
        {"points",
         [](AdsFixture& f) {
             auto* ad = f.addAd<RewardAd_GetPointsBonus>();
             // Set directly, since showing the ad here would start it before the load count is
             // taken.
             ad->idPoints = "points_IT";
             return ad;
         },
         false},
        {"refuel", [](AdsFixture& f) { return f.addAd<RewardAd_RefuelAllCars>(); }, true},
        {"indicators", [](AdsFixture& f) { return f.addAd<RewardAd_fullIndicators>(); }, true},
        {"skip", [](AdsFixture& f) { return f.addAd<RewardAd_skipMinigame>(); }, true},
    };
    for (const auto& c : cases) {
        for (bool hubThere : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (hubThere ? ", no HUD hub" : ", no scene hub"));
            // The first round leaves the hub without player and HUD, the second gives the player
            // back but still no HUD.
            wire(hubThere, false);
            resetCounts();
            calls.clear();
            // Neither empty nor full, so a refill that slipped through would be seen.
            player->health = 5;
            const double balance = player->balance;
            const int32_t itPoints = player->points_IT;
            // With the key gone, its mere presence afterwards would show that boosters were given.
            settings->deleteKey("Bomb");
            RewardAdBase* ad = c.make(*this);
            const int32_t loads = network->loadCount();

            watch(ad);
            // True only for cash and points in the second round: 2 of the 12 combinations.
            const bool granted = hubThere && !c.needsHud;
            EXPECT_EQ(counted("task_109"), granted ? 1 : 0);
            // A dropped reward leaves the used ad in place; only a grant asks for another one.
            EXPECT_EQ(network->loadCount(), loads + (granted ? 1 : 0));
            if (!granted) {
                EXPECT_DOUBLE_EQ(player->balance, balance);
                EXPECT_EQ(player->points_IT, itPoints);
                EXPECT_EQ(player->health, 5);
                EXPECT_FALSE(settings->hasKey("Bomb"));
                EXPECT_TRUE(calls.empty());
            }
        }
    }
}

TEST_F(AdsFixture, NothingIsGrantedUnlessTheAdWasLoadedShownAndEarned) {
    auto* ad = addAd<RewardAd_fullIndicators>();
    player->energy = 1;

    // Watched to the end without earning.
    network->setShowsEarn(false);
    watch(ad);
    EXPECT_EQ(player->energy, 1);
    EXPECT_EQ(counted("task_109"), 0);

    // A failed load stays unloaded: pressing shows nothing until the next enable.
    network->setShowsEarn(true);
    network->setLoadsSucceed(false);
    // Turning the component off and on requests a new ad, and this request fails.
    ad->setEnabled(false);
    ad->setEnabled(true);
    // Counts the ads shown so far, so both presses below can be checked to add none.
    const std::size_t shows = network->shown().size();
    watch(ad);
    watch(ad);
    EXPECT_EQ(network->shown().size(), shows);
    EXPECT_EQ(player->energy, 1);

    // Has to come before the component is enabled again, since that is when the load is tried.
    network->setLoadsSucceed(true);
    ad->setEnabled(false);
    ad->setEnabled(true);
    watch(ad);
    EXPECT_EQ(player->energy, 100);
}

TEST_F(AdsFixture, RewardArrivingAfterTheButtonIsGoneIsDropped) {
    auto* ad = addAd<RewardAd_fullIndicators>();
    player->energy = 1;
    // Shown but not polled, so the reward is still on its way when the button's object goes.
    ad->showAd();
    plat::destroy(ad->gameObject());
    // The step carries out the destruction, so by the time of the poll the component is gone. The
    // pointer must not be used from here on.
    scene.step(0.02f);
    network->poll();
    EXPECT_EQ(player->energy, 1);
    EXPECT_EQ(counted("task_109"), 0);
}

TEST_F(AdsFixture, CashWithoutPreparedAmountDrawsAWholeSumScaledToTheBalance) {
    const struct {
        double balance;
        double low, high;
    } cases[] = {{5000, 100, 200}, {500000, 100, 1000}, {0, 100, 200}};
    // One component serves all 3 x 40 rounds, which works because each grant loads the next ad.
    auto* ad = addAd<RewardAd_GetCashBonus>();
    // Zero stands for no prepared amount and makes the reward draw one.
    ad->moneyBonus = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        double highest = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            // Fixed seeds give the same forty draws on each run, so the check on the highest sum
            // cannot fail by chance.
            plat::Random::global().seed(seed);
            // Put back before each draw, because the range follows the balance and the sum paid is
            // measured as the difference from it.
            player->balance = c.balance;
            watch(ad);
            const double paid = player->balance - c.balance;
            EXPECT_GE(paid, c.low);
            EXPECT_LE(paid, c.high);
            EXPECT_EQ(paid, std::floor(paid));
            highest = std::max(highest, paid);
        }
        // The cap is used, not just the floor of the range.
        EXPECT_GT(highest, c.low + (c.high - c.low) / 2);
    }
}

TEST_F(AdsFixture, PointsAdAddsToTheKindAskedForWithTheMultiplierRules) {
    auto* ad = addAd<RewardAd_GetPointsBonus>();
    EXPECT_EQ(ad->pointsBonus, 3);
    // Doubles the kinds of points that are multiplied, so the two rules give different results for
    // the same bonus of 3.
    player->coefPoints = 2;
    player->points_music = 0;
    player->points_sales = 0;
    player->list_infoEndDay.clear();

    ad->showAd("points_music");
    network->poll();
    EXPECT_EQ(ad->idPoints, "points_music");
    EXPECT_EQ(player->points_music, 3);  // music is never multiplied
    ASSERT_FALSE(player->list_infoEndDay.empty());
    EXPECT_EQ(player->list_infoEndDay.back().value, "+6");

    ad->showAd("points_sales");
    network->poll();
    // Sales points do take the multiplier: 3 x 2 = 6.
    EXPECT_EQ(player->points_sales, 6);

    // Shown without a kind: nothing to add to, so nothing granted or counted.
    const int32_t before = counted("task_109");
    const std::size_t rows = player->list_infoEndDay.size();
    // The component keeps the kind it was last asked for, so it has to be cleared to get the case
    // without one.
    ad->idPoints.clear();
    watch(ad);
    EXPECT_EQ(player->list_infoEndDay.size(), rows);
    EXPECT_EQ(counted("task_109"), before);
    EXPECT_TRUE(plat::Log::contains("no points kind"));
}

TEST_F(AdsFixture, RewardsReachThePlayerAndTheHudThroughTheSceneHubOfTheirScene) {
    plat::destroy(adHub->gameObject());
    // The destroyed hub leaves the scene with this step. adHub still holds its old address, so
    // wire() cannot be used in the rest of this test.
    scene.step(0.02f);
    auto* cash = addAd<RewardAd_GetCashBonus>();
    cash->moneyBonus = 300;
    auto* boosts = addAd<RewardAd_GetBoosts>();
    player->balance = 0;
    settings->deleteKey("Bomb");

    watch(cash);
    EXPECT_DOUBLE_EQ(player->balance, 0);

    auto* sceneHub = scene.createObject("SceneControl")->addComponent<AdSceneHub>();
    sceneHub->playerLink = player;
    // The dropped reward loaded no new ad: the next one comes with the next enable.
    watch(cash);
    // The hub is there by now, but the ad was used up by the dropped reward, so this press pays
    // nothing.
    EXPECT_DOUBLE_EQ(player->balance, 0);
    // Off and on again requests a new ad, and this one finds the player.
    cash->setEnabled(false);
    cash->setEnabled(true);
    watch(cash);
    EXPECT_DOUBLE_EQ(player->balance, 300);
    // Three presses but one grant: a dropped reward and a press without an ad count for nothing.
    EXPECT_EQ(counted("task_109"), 1);
    // No HUD hub in this scene: the boosters wait for one.
    watch(boosts);
    EXPECT_FALSE(settings->hasKey("Bomb"));
    sceneHub->hudLink = adHud;
    // The dropped boosters used up their ad as well, so linking the HUD alone would not be enough.
    boosts->setEnabled(false);
    boosts->setEnabled(true);
    watch(boosts);
    // The key was deleted above, so the ten bombs are counted from nothing.
    EXPECT_EQ(settings->getInt("Bomb"), 10);
    EXPECT_EQ(counted("task_109"), 2);
}

TEST_F(AdsFixture, InterstitialShowsWhenLoadedAndReloadsAfterEveryRequest) {
    // The key is the slot the interstitial looks its unit up by.
    plat::AdNetwork::configureUnits({{"interstitial_1", "prod/inter"}});
    auto* inter = addAd<InterAd_1>();
    EXPECT_TRUE(inter->isLoaded());
    const int32_t loads = network->loadCount();

    inter->showAd();
    EXPECT_EQ(network->shown(), std::vector<std::string>{"prod/inter"});
    // Nothing is polled here: the request itself shows the ad and loads the next one at once.
    EXPECT_EQ(network->loadCount(), loads + 1);
    EXPECT_TRUE(inter->isLoaded());

    // Not loaded: not shown, but a new load is tried.
    network->setLoadsSucceed(false);
    inter->setEnabled(false);
    inter->setEnabled(true);
    // The ad failed to load when the component was enabled, so this request has nothing to show
    // and its own load fails too.
    inter->showAd();
    EXPECT_EQ(network->shown().size(), 1u);
    network->setLoadsSucceed(true);
    // The first request finds no loaded ad and only loads one; the second shows it. Together with
    // the ad from the beginning that makes two.
    inter->showAd();
    inter->showAd();
    EXPECT_EQ(network->shown().size(), 2u);
}

}  // namespace

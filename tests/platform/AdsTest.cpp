/*
 * Exercises the ad layer without real ads, through a headless network whose load results and show
 * outcomes the tests choose. An ad moves from load() to show(), and what follows is reported later
 * by poll(), which stands for the game's frame; the handlers therefore run outside show(). The
 * last test covers a separate matter, how a placement key is turned into an ad unit. It changes
 * static settings and an environment variable, so it resets both at its start and end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/AdNetwork.h"

using namespace plat;

TEST(HeadlessAds, RewardIsDeliveredOnPollAndOnlyWhenEarned) {
    HeadlessAdNetwork net;
    int rewards = 0;
    auto ad = net.createRewarded("unit-cash");
    ad->onUserEarnedReward([&](const AdReward&) { ++rewards; });
    EXPECT_FALSE(ad->isLoaded());
    // Showing an ad that is not loaded is a silent no-op, and it leaves no entry in shown().
    ad->show();  // not loaded: not shown
    EXPECT_TRUE(net.shown().empty());

    ad->load();
    EXPECT_TRUE(ad->isLoaded());  // headless ads load at once
    ad->show();
    EXPECT_FALSE(ad->isLoaded());  // one show per load
    EXPECT_EQ(rewards, 0);         // never inside show(): only from the frame's poll
    net.poll();
    EXPECT_EQ(rewards, 1);
    // The reward was taken off the queue by the first poll, so polling again must not pay twice.
    net.poll();
    EXPECT_EQ(rewards, 1);

    // Outcomes are used up one per show, in order: the next show is closed early and the one after
    // it earns. Once the queue is empty, setShowsEarn decides.
    net.queueShowOutcomes({false, true});
    ad->load();
    ad->show();
    net.poll();
    EXPECT_EQ(rewards, 1);  // closed early: no reward
    ad->load();
    ad->show();
    net.poll();
    EXPECT_EQ(rewards, 2);
    net.setShowsEarn(false);
    ad->load();
    ad->show();
    net.poll();
    EXPECT_EQ(rewards, 2);
    // Shows that earned nothing are still recorded. The four loaded shows count, while the first
    // attempt on an unloaded ad does not.
    EXPECT_EQ(net.shown(), std::vector<std::string>(4, "unit-cash"));
    EXPECT_EQ(net.loadCount(), 4);
}

TEST(HeadlessAds, ARewardForAnAdNobodyHoldsIsDropped) {
    HeadlessAdNetwork net;
    int rewards = 0;
    auto ad = net.createRewarded("unit-points");
    ad->onUserEarnedReward([&](const AdReward&) { ++rewards; });
    ad->load();
    ad->show();
    // Destroying the ad between show() and poll() cancels its waiting reward. A handler usually
    // refers to its owner, so running it after this point could touch an object that is gone.
    ad.reset();  // its component went away before the next frame
    net.poll();
    EXPECT_EQ(rewards, 0);
}

TEST(HeadlessAds, AHandlerThatReloadsGetsTheNextRewardToo) {
    HeadlessAdNetwork net;
    int rewards = 0;
    auto ad = net.createRewarded("unit-boosts");
    ad->onUserEarnedReward([&](const AdReward&) {
        ++rewards;
        // This runs inside poll(), so the network has to accept a load while it is delivering
        // rewards. The ad is captured by reference, which works because the local variable
        // outlives both polls.
        ad->load();  // the game loads a fresh ad for next time from the handler
    });
    ad->load();
    ad->show();
    net.poll();
    // An assertion that stops the test, since showing an unloaded ad does nothing and the count
    // below would then fail for a misleading reason.
    ASSERT_TRUE(ad->isLoaded());
    ad->show();
    net.poll();
    EXPECT_EQ(rewards, 2);
}

TEST(HeadlessAds, FailedLoadsAndInterstitials) {
    HeadlessAdNetwork net;
    bool ready = false;
    net.initialize([&] { ready = true; });
    // The state changes at once but the callback waits for poll(), so code that needs the callback
    // must keep the frame loop running.
    EXPECT_TRUE(net.isInitialized());
    EXPECT_FALSE(ready);  // reported on the main thread, next poll
    net.poll();
    EXPECT_TRUE(ready);

    auto inter = net.createInterstitial("unit-inter");
    net.setLoadsSucceed(false);
    inter->load();
    // A failed load leaves the ad unloaded and throws nothing. The same object can load again
    // later, as the second half shows.
    EXPECT_FALSE(inter->isLoaded());
    inter->show();
    EXPECT_TRUE(net.shown().empty());

    net.setLoadsSucceed(true);
    inter->load();
    inter->show();
    inter->show();  // already used
    EXPECT_EQ(net.shown(), std::vector<std::string>{"unit-inter"});
}

TEST(AdUnits, ConfiguredThenEnvironmentThenTestUnit) {
    AdNetwork::configureUnits({});
    ::unsetenv("VANTOREL_AD_UNIT_REWARDED_CASH");
    // The key "rewarded.cash" maps to the variable suffix REWARDED_CASH: upper case, with the dot
    // as an underscore. With neither a setting nor a variable, the test unit for that kind of ad
    // is used.
    EXPECT_EQ(AdNetwork::unitFor("rewarded.cash", AdKind::Rewarded), AdNetwork::testUnit(AdKind::Rewarded));
    EXPECT_EQ(AdNetwork::unitFor("inter", AdKind::Interstitial), AdNetwork::testUnit(AdKind::Interstitial));
    EXPECT_NE(AdNetwork::testUnit(AdKind::Rewarded), AdNetwork::testUnit(AdKind::Interstitial));

    ::setenv("VANTOREL_AD_UNIT_REWARDED_CASH", "env-unit", 1);
    EXPECT_EQ(AdNetwork::unitFor("rewarded.cash", AdKind::Rewarded), "env-unit");
    // The variable is still set here, so this shows the configured unit winning over it and not
    // merely filling a gap.
    AdNetwork::configureUnits({{"rewarded.cash", "config-unit"}});
    EXPECT_EQ(AdNetwork::unitFor("rewarded.cash", AdKind::Rewarded), "config-unit");
    AdNetwork::configureUnits({});
    ::unsetenv("VANTOREL_AD_UNIT_REWARDED_CASH");
}

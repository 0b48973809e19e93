// The window's stand-in adverts: a reward only for an advert watched to its
// end, none for one closed early or for a show with nothing loaded.
#include <gtest/gtest.h>

#include "PointerSteps.h"

#include "platform/StandInAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycast.h"

using namespace plat;

namespace {

// Each test starts with a 1280 by 720 canvas and one rewarded advert already loaded, whose
// callback counts into rewards.
struct StandInAds : ::testing::Test {
    Scene scene;
    StandInAdNetwork network;
    std::shared_ptr<RewardedAd> ad;
    int rewards = 0;

    void SetUp() override {
        pointer::screenWithCanvas(scene, 1280, 720);
        ad = network.createRewarded("unit");
        ad->onUserEarnedReward([this](const AdReward&) { ++rewards; });
        ad->load();
    }
    // Input is one object for the whole process, so a tap from this test would otherwise carry
    // over into the next.
    void TearDown() override { Input::get().reset(); }
    // Runs whole frames at 60 a second, each a scene step followed by a network poll, without
    // waiting in real time.
    void frames(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            scene.step(1.0f / 60.0f);
            network.poll();
        }
    }
    GameObject* advert() { return scene.find("StandInAdvert"); }
    // The close button tapped where it is seen, as a finger would.
    void tapClose() {
        // An advert must be showing, as the result of advert() is used unchecked.
        GameObject* close = advert()->findChild("Button_Close");
        Vec2f at;
        // An empty reason means the button can be tapped, and at then holds the point to press.
        ASSERT_EQ(whyNotTappable(scene, *close, 1280, 720, at), "");
        pointer::press(scene, at);
        pointer::release(scene, at);
        network.poll();
    }
};

TEST_F(StandInAds, AnAdvertWatchedToItsEndPaysOnceAndAClosedOneNever) {
    struct Case {
        const char* name;
        double closeAfter;  // < 0: not closed
        int rewards;
    };
    // The 4.8 has to stay below kAdvertSeconds, or the advert would end and pay before the tap.
    const Case cases[] = {{"watched", -1, 1}, {"closed at once", 0.1, 0}, {"closed a moment before its end", 4.8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rewards = 0;
        // Needed after the watched case, which uses up the load; after a closed one the advert is
        // still loaded.
        ad->load();
        ASSERT_TRUE(ad->isLoaded());
        ad->show();
        ASSERT_TRUE(network.advertShowing());
        ASSERT_TRUE(advert());
        EXPECT_FALSE(ad->isLoaded()) << "an advert is shown once";
        if (c.closeAfter >= 0) {
            frames(c.closeAfter);
            EXPECT_EQ(rewards, 0);
            tapClose();
        }
        // Runs past the full length even after a close, so a reward paid late would be caught.
        frames(StandInAdNetwork::kAdvertSeconds + 0.5);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_FALSE(network.advertShowing());
        EXPECT_EQ(advert(), nullptr) << "the advert leaves the screen";
        EXPECT_EQ(ad->isLoaded(), c.rewards == 0) << "only a closed advert may be offered again";
    }
}

TEST_F(StandInAds, TheAdvertCountsDownAndPaysNothingBeforeItsEnd) {
    ad->show();
    frames(1.0);
    EXPECT_EQ(advert()->findChild("Frame/Text_Seconds")->getComponent<Text>()->text, "4");
    // With the first second this stops 0.2 s short of the end; the 0.4 s that follow pass it by
    // 0.2 s.
    frames(StandInAdNetwork::kAdvertSeconds - 1.2);
    EXPECT_EQ(rewards, 0) << "not yet at its end";
    EXPECT_TRUE(network.advertShowing());
    frames(0.4);
    EXPECT_EQ(rewards, 1);
}

TEST_F(StandInAds, ShowsWithoutALoadOrOverARunningAdvertDoNothing) {
    auto other = network.createRewarded("other");
    int otherRewards = 0;
    other->onUserEarnedReward([&](const AdReward&) { ++otherRewards; });
    other->show();  // never loaded
    EXPECT_FALSE(network.advertShowing());
    ad->show();
    // Loading works while another advert runs; only the show is refused, and it doesn't use up the
    // load.
    other->load();
    other->show();  // one advert at a time
    EXPECT_TRUE(other->isLoaded()) << "it stays loaded for later";
    frames(StandInAdNetwork::kAdvertSeconds + 0.5);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(otherRewards, 0);
    ad->show();  // used: needs a new load
    EXPECT_FALSE(network.advertShowing());
}

}  // namespace

#pragma once
// The network a window uses when no ad service is there: ads load at once;
// showing a rewarded ad puts a stand-in advert over the screen for a few
// seconds (a picture from the assets with a count-down and a close button).
// The reward is reported only when it runs to its end, not when it is closed
// early, as a real network's test ads do; a closed advert stays loaded, to be
// offered again. Initialising and interstitials are the headless network's.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/AdNetwork.h"

namespace plat {

class StandInAdNetwork : public HeadlessAdNetwork {
public:
    static constexpr double kAdvertSeconds = 5;
    static constexpr const char* kAdvertAsset = "ui/StandInAdvert.json";

    StandInAdNetwork();

    std::shared_ptr<RewardedAd> createRewarded(const std::string& unitId) override;
    // Also counts the running advert down on the clock and ends it.
    void poll() override;

    // Whether a stand-in advert is on screen now.
    bool advertShowing() const;

    struct Advert;

private:
    std::shared_ptr<Advert> advert_;
};

}  // namespace plat

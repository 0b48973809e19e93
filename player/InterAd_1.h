#pragma once
// The interstitial ad the day cycle shows: loaded for its unit while
// enabled, shown when loaded, and reloaded after every request to show.
#include <memory>
#include <string>

#include "platform/AdNetwork.h"
#include "platform/Component.h"

class InterAd_1 : public plat::ComponentOf<InterAd_1> {
public:
    static constexpr const char* kSlot = "interstitial_1";

    std::shared_ptr<plat::InterstitialAd> InterstitialAd;
    std::string adsId_1 = plat::AdNetwork::testUnit(plat::AdKind::Interstitial);

    InterAd_1() = default;
    InterAd_1(const InterAd_1& o) : ComponentOf(o), adsId_1(o.adsId_1) {}

    // The enabling step: the unit, a new interstitial and its load.
    void onEnable() override;
    void showAd();
    bool isLoaded() const { return InterstitialAd && InterstitialAd->isLoaded(); }
};

#include "player/InterAd_1.h"

#include "player/DefaultsData.h"

void InterAd_1::onEnable() {
    if (!DefaultsData::testModeAds) adsId_1 = plat::AdNetwork::unitFor(kSlot, plat::AdKind::Interstitial);
    InterstitialAd = plat::AdNetwork::current().createInterstitial(adsId_1);
    if (InterstitialAd) InterstitialAd->load();
}

void InterAd_1::showAd() {
    if (isLoaded()) InterstitialAd->show();
    // A fresh ad either way, so one that failed to load gets another try.
    onEnable();
}

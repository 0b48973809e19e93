#pragma once
// Rewarded ad: every owned car filled up.
#include "player/RewardAd_Base.h"

class RewardAd_RefuelAllCars : public plat::ComponentOf<RewardAd_RefuelAllCars, RewardAdBase> {
public:
    static constexpr const char* kSlot = "rewarded_refuel";
    const char* slot() const override { return kSlot; }

protected:
    bool grant(MyPlayer& player, HudHub* hud) override;
};

#pragma once
// Rewarded ad: health, food, mood and energy back to full.
#include "player/RewardAd_Base.h"

class RewardAd_fullIndicators : public plat::ComponentOf<RewardAd_fullIndicators, RewardAdBase> {
public:
    static constexpr const char* kSlot = "rewarded_indicators";
    const char* slot() const override { return kSlot; }

protected:
    bool grant(MyPlayer& player, HudHub* hud) override;
};

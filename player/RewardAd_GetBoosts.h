#pragma once
// Rewarded ad: ten bombs, ten colour changes and five extra moves for the minigame.
#include "player/RewardAd_Base.h"

class RewardAd_GetBoosts : public plat::ComponentOf<RewardAd_GetBoosts, RewardAdBase> {
public:
    static constexpr const char* kSlot = "rewarded_boosts";
    const char* slot() const override { return kSlot; }

protected:
    bool grant(MyPlayer& player, HudHub* hud) override;
};

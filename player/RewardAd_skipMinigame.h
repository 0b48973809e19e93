#pragma once
// Rewarded ad: ends the running work game as won.
#include "player/RewardAd_Base.h"

class RewardAd_skipMinigame : public plat::ComponentOf<RewardAd_skipMinigame, RewardAdBase> {
public:
    static constexpr const char* kSlot = "rewarded_skip";
    const char* slot() const override { return kSlot; }

protected:
    bool grant(MyPlayer& player, HudHub* hud) override;
};

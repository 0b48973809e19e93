#pragma once
// Rewarded ad: skill points of the kind the character screen asked for.
#include <cstdint>
#include <string>

#include "player/RewardAd_Base.h"

namespace plat {
class GameObject;
}

class RewardAd_GetPointsBonus : public plat::ComponentOf<RewardAd_GetPointsBonus, RewardAdBase> {
public:
    plat::GameObject* panel_menuPlayer = nullptr;  // the character screen
    int32_t pointsBonus = 3;
    std::string idPoints;  // "" until an ad is asked for

    using RewardAdBase::showAd;
    // Remembers the points kind, then shows the ad.
    void showAd(const std::string& id);

    static constexpr const char* kSlot = "rewarded_points";
    const char* slot() const override { return kSlot; }

protected:
    bool grant(MyPlayer& player, HudHub* hud) override;
};

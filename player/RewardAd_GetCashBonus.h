#pragma once
// Rewarded ad: cash, the amount the HUD prepared, else a draw scaled to the balance.
#include <cstdint>
#include <string>

#include "player/RewardAd_Base.h"

namespace plat {
class Button;
class GameObject;
}  // namespace plat

class RewardAd_GetCashBonus : public plat::ComponentOf<RewardAd_GetCashBonus, RewardAdBase> {
public:
    plat::GameObject* panel_ = nullptr;  // the character screen; read by nothing here
    double moneyBonus = 0;               // prepared by the HUD hub; 0: drawn at the grant

    // The HUD's cash ad: the one on its cash button, else the first in the HUD's scene.
    static RewardAd_GetCashBonus* forHud(const plat::Button* cashButton, const plat::GameObject* hud);

    static constexpr const char* kSlot = "rewarded_cash";
    const char* slot() const override { return kSlot; }

protected:
    bool grant(MyPlayer& player, HudHub* hud) override;
};

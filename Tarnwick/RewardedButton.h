#pragma once
// A button of the package's rewarded ads that hides itself once its ad type
// has reached the daily limit.
#include "Tarnwick/InitScript.h"
#include "platform/Component.h"

namespace Tarnwick {

class RewardedButton : public plat::ComponentOf<RewardedButton> {
public:
    RewardedAdsType type = RewardedAdsType::GetLifes;
    bool typeSet = false;

    void load(const nlohmann::json& props) override;
    void onEnable() override;
    void SetEnabled();

private:
    void check();
};

}  // namespace Tarnwick

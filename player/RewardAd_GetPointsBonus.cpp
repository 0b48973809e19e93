#include "player/RewardAd_GetPointsBonus.h"

#include "platform/Log.h"
#include "player/MyPlayer.h"
#include "player/RewardAd_Hooks.h"

void RewardAd_GetPointsBonus::showAd(const std::string& id) {
    idPoints = id;
    RewardAdBase::showAd();
}

bool RewardAd_GetPointsBonus::grant(const AdRewardHooks& hooks) {
    MyPlayer* p = hooks.player();
    if (!p) return false;
    if (idPoints.empty()) {
        // Shown without a points kind: there is nothing to add to, and an
        // empty kind would only put a nameless line into the day summary.
        plat::Log::warning("Points ad: no points kind was chosen");
        return false;
    }
    p->updateParametr(idPoints, pointsBonus, false, true);
    hooks.callRefreshCharacterScreen();
    return true;
}

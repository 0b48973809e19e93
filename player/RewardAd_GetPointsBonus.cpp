#include "player/RewardAd_GetPointsBonus.h"

#include "platform/Log.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"

void RewardAd_GetPointsBonus::showAd(const std::string& id) {
    idPoints = id;
    RewardAdBase::showAd();
}

bool RewardAd_GetPointsBonus::grant(MyPlayer& player, HudHub* hud) {
    if (idPoints.empty()) {
        // Shown without a points kind: there is nothing to add to, and an
        // empty kind would only put a nameless line into the day summary.
        plat::Log::warning("Points ad: no points kind was chosen");
        return false;
    }
    player.updateParametr(idPoints, pointsBonus, false, true);
    if (hud) hud->refreshCharacterScreen();
    return true;
}

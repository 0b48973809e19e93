/*
 * Refuses the reward without a HUD, since the HUD finishes the game.
 */
#include "player/RewardAd_skipMinigame.h"

#include "player/HudHub.h"

bool RewardAd_skipMinigame::grant(MyPlayer&, HudHub* hud) {
    if (!hud) return false;
    hud->finishGameButtonAction(true);
    return true;
}

/*
 * Refuses the reward when the HUD hub is absent, otherwise finishes the game as won.
 */
#include "player/RewardAd_skipMinigame.h"

#include "player/RewardAd_Hooks.h"

bool RewardAd_skipMinigame::grant(const AdRewardHooks& hooks) {
    if (!hooks.hudPresent()) return false;
    hooks.callFinishGameButtonAction(true);
    return true;
}

#include "player/RewardAd_fullIndicators.h"

#include "player/MyPlayer.h"
#include "player/RewardAd_Hooks.h"

bool RewardAd_fullIndicators::grant(const AdRewardHooks& hooks) {
    if (!hooks.hudPresent()) return false;
    MyPlayer* p = hooks.player();
    // Not saved here: the next save takes the values along.
    p->health = 100;
    p->food = 100;
    p->emotions = 100;
    p->energy = 100;
    hooks.callUpdateIndicators();
    p->updateTextInfo("Cool! All indicators are fully restored!", p->namePlayer, true, true, false, false);
    return true;
}

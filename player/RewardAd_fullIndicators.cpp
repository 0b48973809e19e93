#include "player/RewardAd_fullIndicators.h"

#include "player/MyPlayer.h"
#include "player/HudHub.h"

bool RewardAd_fullIndicators::grant(MyPlayer& player, HudHub* hud) {
    if (!hud) return false;
    MyPlayer* p = &player;
    // Not saved here: the next save takes the values along.
    p->health = 100;
    p->food = 100;
    p->emotions = 100;
    p->energy = 100;
    hud->updateIndicators();
    p->updateTextInfo("Cool! All indicators are fully restored!", p->namePlayer, true, true, false, false);
    return true;
}

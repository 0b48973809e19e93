#include "player/RewardAd_RefuelAllCars.h"

#include "player/MyPlayer.h"
#include "player/RewardAd_Hooks.h"

bool RewardAd_RefuelAllCars::grant(const AdRewardHooks& hooks) {
    if (!hooks.hudPresent()) return false;
    MyPlayer* p = hooks.player();
    // Not saved here: the next save takes the full tanks along.
    for (auto& [id, car] : p->cars)
        if (car) car->petrol = car->petrolMax;
    hooks.callRefreshGarageCarInfo();
    return true;
}

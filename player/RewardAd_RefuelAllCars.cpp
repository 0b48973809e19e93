#include "player/RewardAd_RefuelAllCars.h"

#include "player/MyPlayer.h"
#include "player/HudHub.h"

bool RewardAd_RefuelAllCars::grant(MyPlayer& player, HudHub* hud) {
    if (!hud) return false;
    // Not saved here: the next save takes the full tanks along.
    for (auto& [id, car] : player.cars)
        if (car) car->petrol = car->petrolMax;
    hud->refreshGarageCarInfo();
    return true;
}

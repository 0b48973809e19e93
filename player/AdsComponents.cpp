// The ad components and the two small holders, by the names scene files use.
#include "player/AdsComponents.h"

#include "platform/SceneLoader.h"
#include "player/InterAd_1.h"
#include "player/MusicBase.h"
#include "player/NotificationManager.h"
#include "player/RewardAd_GetBoosts.h"
#include "player/RewardAd_GetCashBonus.h"
#include "player/RewardAd_GetPointsBonus.h"
#include "player/RewardAd_RefuelAllCars.h"
#include "player/RewardAd_fullIndicators.h"
#include "player/RewardAd_skipMinigame.h"

// The strings are what scene data is matched against, so a class can be renamed in C++ but its
// string has to stay, or scenes that use it no longer find the component. A new component needs
// its header included above, since add is instantiated with the type itself, and a line here.
void registerAdsComponents(plat::ComponentRegistry& registry) {
    registry.add<RewardAd_GetBoosts>("RewardAd_GetBoosts");
    registry.add<RewardAd_GetCashBonus>("RewardAd_GetCashBonus");
    registry.add<RewardAd_GetPointsBonus>("RewardAd_GetPointsBonus");
    registry.add<RewardAd_RefuelAllCars>("RewardAd_RefuelAllCars");
    registry.add<RewardAd_fullIndicators>("RewardAd_fullIndicators");
    registry.add<RewardAd_skipMinigame>("RewardAd_skipMinigame");
    registry.add<InterAd_1>("InterAd_1");
    registry.add<MusicBase>("MusicBase");
    registry.add<NotificationManager>("NotificationManager");
}

#include "player/RewardAd_GetBoosts.h"

#include "platform/Numbers.h"
#include "platform/SettingsStore.h"

bool RewardAd_GetBoosts::grant(MyPlayer&, HudHub* hud) {
    if (!hud) return false;
    // The minigame's booster stock lives in the settings under the booster names.
    auto& s = plat::SettingsStore::current();
    for (auto [key, add] : {std::pair{"Bomb", 10}, std::pair{"Random_color", 10}, std::pair{"ExtraMoves", 5}})
        s.setInt(key, plat::addSaturating(s.getInt(key), add));
    s.save();
    return true;
}

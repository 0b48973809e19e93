/*
 * Pays out the cash reward, tells the player the amount and notifies the HUD; forHud() finds the
 * component that does this.
 */
#include "player/RewardAd_GetCashBonus.h"

#include <algorithm>

#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "player/MyPlayer.h"
#include "player/HudHub.h"

bool RewardAd_GetCashBonus::grant(MyPlayer& player, HudHub* hud) {
    MyPlayer* p = &player;
    double amount = moneyBonus;
    if (amount == 0) {
        // One percent of the balance is the upper end of a draw that starts at 100: a balance of
        // 5000 gives 50, hence 200; 50000 gives 500; 250000 is held to 1000.
        float c = static_cast<float>(p->balance / 100);
        if (c < 100) c = 200;
        c = std::min(c, 1000.0f);
        amount = plat::roundHalfEven(plat::Random::global().range(100.0f, c));
    }
    p->updateBalance(amount, true);
    p->updateTextInfo(GlobalFunctions::locText("Wow! You got the money:") +
                          plat::formatPattern(" {0}$", {plat::numberText(amount)}),
                      "Bonus!", true, true, false, false);
    if (hud) hud->updateBonusMoneyADS();
    return true;
}

RewardAd_GetCashBonus* RewardAd_GetCashBonus::forHud(const plat::Button* cashButton, const plat::GameObject* hud) {
    if (cashButton && cashButton->gameObject())
        if (auto* ad = cashButton->gameObject()->getComponent<RewardAd_GetCashBonus>()) return ad;
    // A button without this component falls through to a search of the HUD's scene; null means
    // neither gave one.
    plat::Scene* scene = hud ? hud->scene() : nullptr;
    return scene ? scene->findObjectOfType<RewardAd_GetCashBonus>(true) : nullptr;
}

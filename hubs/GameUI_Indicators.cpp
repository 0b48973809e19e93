// The HUD's readouts: the day and the energy, food and mood bars, the place
// panel with its buttons, and the amount the cash ad offers.
#include <algorithm>

#include "content/Build.h"
#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "hubs/GameUI.h"
#include "hubs/GameUI_Internal.h"
#include "platform/GameObject.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/ui/Slider.h"
#include "player/MyPlayer.h"
#include "player/RewardAd_GetCashBonus.h"

using GameUIParts::isHome;
using GameUIParts::setText;
using GameUIParts::show;

// Brings the player's four condition values back into range and copies game state into the HUD.
// Each method reads the player afresh and writes straight into the widgets, so it has to be called
// again once the state has changed, as endOfDay does for the indicators. Widgets missing from the
// scene are passed over. The place readout also decides which buttons are visible, and the ad
// readout draws a random amount that is shared by its text and the ad itself.
void GameUI::updateIndicators() {
    MyPlayer* p = player();
    if (!p) return;
    p->food = std::min(p->food, p->food_max);
    p->emotions = std::min(p->emotions, p->emotions_max);
    p->energy = std::min(p->energy, p->energy_max);
    p->health = std::min(p->health, 100.0f);
    for (float* v : {&p->food, &p->emotions, &p->energy, &p->health}) *v = std::max(*v, 0.0f);

    setText(textDay, GlobalFunctions::locText("Day") + plat::formatPattern(" {0}", {plat::numberText(p->day)}));
    if (energyMyPlayerObject) energyMyPlayerObject->setValue(p->energy / 100);
    if (foodMyPlayerObject) foodMyPlayerObject->setValue(p->food / 100);
    if (emotionsMyPlayerObject) emotionsMyPlayerObject->setValue(p->emotions / 100);
    // Just the current value is rounded, with halves going to the even neighbour: 72.5 of 100
    // reads 72/100.
    auto ratio = [](float v, float max) {
        return plat::formatPattern("{0}/{1}", {plat::numberText(plat::roundHalfEven(v) + 0.0), plat::numberText(max)});
    };
    setText(textEnergy, ratio(p->energy, p->energy_max));
    setText(textMood, ratio(p->emotions, p->emotions_max));
    setText(textFood, ratio(p->food, p->food_max));
}

void GameUI::updateInfoCurrentPlace() {
    // All four start hidden, so a button left over from the previous place goes away even when
    // there is no player or place.
    for (plat::Button* b : {buttonManage, buttonGo, buttonFind, buttonOpen}) show(b, false);
    MyPlayer* p = player();
    if (!p) return;
    Build* current = p->currentBuild ? p->currentBuild->getComponent<Build>() : nullptr;
    // A place chosen on the map wins over the one the player stands in.
    Build* place = p->choosedBuildOnMap ? p->choosedBuildOnMap : current;
    if (!place) {
        setText(textCurrentPlace, "");
        return;
    }
    std::string lines;
    if (!place->Companies.empty() && place->Companies.front()) {
        const Company& first = *place->Companies.front();
        lines += "\n'" + GlobalFunctions::getFormattedString(first.name, 0, "green") + "'";
        show(buttonManage, first.countStocksTotal > 0);
    }
    const bool here = !p->choosedBuildOnMap ||
                      (p->currentBuild && p->choosedBuildOnMap->gameObject()->name == p->currentBuild->name);
    if (here) {
        show(buttonFind, true);
        show(buttonOpen, true);
    } else {
        show(buttonGo, actualPlaceBool(place));
    }
    // A home for sale offers Open even from afar and withdraws Go, which the branch above may have
    // shown, so this test has to come after it.
    if (isHome(place->typeBuild) && !p->apartments.contains(place->idBuild) && place->priceRealty > 0) {
        lines += "\n" + GlobalFunctions::getFormattedString(
                            plat::formatPattern("{0}$", {plat::numberText(place->priceRealty)}), 0, "red");
        show(buttonOpen, true);
        show(buttonGo, false);
    }
    setText(textCurrentPlace, GlobalFunctions::locText(place->nameOfPlace) + lines);
}

void GameUI::updateBonusMoneyADS() {
    MyPlayer* p = player();
    // A hundredth of the balance is the upper limit, capped at 1500. Below 300 it becomes 600,
    // which keeps the limit from falling under the lower bound: a balance of 50000 draws between
    // 300 and 500, one of 20000 between 300 and 600.
    float c = static_cast<float>((p ? p->balance : 0) / 100);
    if (c < 300) c = 600;
    c = std::min(c, 1500.0f);
    moneyBonusADS = plat::roundHalfEven(plat::Random::global().range(300.0f, c));
    // The cash ad pays what the HUD shows.
    if (auto* ad = RewardAd_GetCashBonus::forHud(buttonAdsGetMoney, gameObject())) ad->moneyBonus = moneyBonusADS;
    setText(textBonusMoneyADS,
            GlobalFunctions::locText("Get bonus") +
                GlobalFunctions::getFormattedString(plat::formatPattern("\n +{0}$", {plat::numberText(moneyBonusADS)}),
                                                    0, "green"));
}

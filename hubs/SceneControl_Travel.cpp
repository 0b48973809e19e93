// What a place chosen in the place list leads to: its own screen, the company
// purchase of an office, the travel dialog, or for a home for sale the
// purchase question and the purchase.
#include "hubs/SceneControl.h"
#include "content/Build.h"
#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "hubs/GameUI.h"
#include "player/HomePurchase.h"
#include "player/MyPlayer.h"

namespace {

bool isHome(typeBuilds kind) { return kind == typeBuilds::apartment || kind == typeBuilds::house; }

void buyHome(SceneControl& hub, Build* place) {
    MyPlayer* p = hub.livePlayer();
    if (!p || !place || HomePurchase::buy(*p, *place, false) != HomePurchase::Refusal::none) return;
    if (hub.wiredHud()) hub.wiredHud()->closeYesNo();
    hub.updateInfoBuildOnMap();
}

}  // namespace

void SceneControl::chooseBuild(Build* place) {
    MyPlayer* p = myPlayer;
    if (!place || !p || !gameUI) return;
    if (!isHome(place->typeBuild) || p->apartments.contains(place->idBuild)) {
        if (place->typeBuild == typeBuilds::office) {
            gameUI->openPanelBuyCompanyAction();
            return;
        }
        const bool here = p->currentBuild && place->gameObject() == p->currentBuild;
        if (here || !p->currentBuild || !gameUI->actualPlaceBool(place)) {
            gameUI->openPanelBuildActions();
            return;
        }
        gameUI->openTravelTo(place);
        return;
    }
    if (place->priceRealty <= 0) {
        // Someone else's rented flat leads nowhere; the list closes behind
        // this, so the map must take taps again.
        mode_ = modeGame::none;
        return;
    }
    const std::string text = GlobalFunctions::locText("Max free area") +
                             plat::formatPattern(" {0}m2", {plat::numberText(place->maxFreeAreaM2)}) + "\n" +
                             GlobalFunctions::locText("Price") + " " + plat::numberText(place->priceRealty) + "$";
    if (!gameUI->askYesNo(GlobalFunctions::locText(place->nameOfPlace), GlobalFunctions::getFormattedString(text, 0, "orange"),
                          GlobalFunctions::locText("Yes"), HomePurchase::refusal(*p, *place) == HomePurchase::Refusal::none,
                          [this, place] { buyHome(*this, place); }))
        plat::Log::error("SceneControl: no yes/no popup for the purchase of a home");
}

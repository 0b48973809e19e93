// Screen routing: what a tapped place or a HUD button opens, with the price
// questions of a home and a visit; the HUD hidden behind the full screens; the way back.
#include "city/Panel_BuildActions.h"
#include "city/Panel_Butik.h"
#include "city/Panel_CarDealership.h"
#include "city/Panel_Moving.h"
#include "content/Build.h"
#include "content/Company.h"
#include "content/DataGame.h"
#include "content/GlobalFunctions.h"
#include "hubs/GameUI.h"
#include "hubs/GameUI_Internal.h"
#include "hubs/SceneControl.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/ui/Text.h"
#include "player/HomePurchase.h"
#include "player/MyPlayer.h"
#include "screens/Panel_BuyCompany.h"
#include "screens/Panel_ControlCompany.h"
#include "screens/Panel_EventBegin.h"
#include "screens/Popup_YesNo.h"

using GameUIParts::isHome;
using GameUIParts::show;

// ---- opening a place ----

bool GameUI::actualPlaceBool(const Build* place) const {
    // A null place is refused here, so callers pass a selection unchecked. With no player, nothing
    // counts as owned. The rent flag bars only a flat the player does not own: an owned one passes
    // with rent set, and an unowned one without it passes too.
    if (!place) return false;
    MyPlayer* p = player();
    const bool owned = p && p->apartments.contains(place->idBuild);
    if (place->typeBuild == typeBuilds::apartment && !owned && place->rent) return false;
    if (place->typeBuild == typeBuilds::office || place->typeBuild == typeBuilds::cityHall) return false;
    return true;
}

// One tap falls through a chain of cases, and the first that fits ends it: an unowned home asks
// its purchase question, a shop or the bank opens its own screen, then face control, the visit
// price and actualPlaceBool must all be passed before showPanelActions opens the general panel.
void GameUI::openPanelBuildActions() {
    if (duringRace()) return;
    MyPlayer* p = player();
    if (!p) return;
    Build* selected = p->choosedBuildOnMap;
    if (selected && isHome(selected->typeBuild) && !p->apartments.contains(selected->idBuild)) {
        // A home with no price is not for sale, so the tap ends without a popup and before any
        // mode change.
        if (selected->priceRealty <= 0) return;
        auto* popup = popup_YesNo ? popup_YesNo->getComponent<Popup_YesNo>() : nullptr;
        if (!popup) {
            plat::Log::error("GameUI: no yes/no popup for the purchase of a home");
            return;
        }
        // The popularity line is drawn at 1.2 times the popup's font size, cut to a whole number:
        // the fallback 14 gives 16.8, so 16.
        const int32_t fontSize = popup->textInfo ? popup->textInfo->fontSize : 14;
        const std::string popularity = GlobalFunctions::locText("Popularity") + " +" +
                                       plat::numberText(selected->statusRealty);
        const std::string text =
            GlobalFunctions::locText("Max free area") +
            plat::formatPattern(" {0}m2", {plat::numberText(selected->maxFreeAreaM2)}) + "\n" +
            GlobalFunctions::getFormattedString(popularity, static_cast<int32_t>(fontSize * 1.2), "green");
        // The Yes callback holds this raw pointer, so the Build must outlive the open question.
        // Yes can be pressed only if HomePurchase::refusal finds no objection now; buyHome goes
        // through HomePurchase::buy later, which can still refuse if things changed in between.
        Build* place = selected;
        popup->ask(GlobalFunctions::locText(place->nameOfPlace), GlobalFunctions::getFormattedString(text, 0, "orange"),
                   plat::numberText(place->priceRealty) + "$",
                   HomePurchase::refusal(*p, *place) == HomePurchase::Refusal::none,
                   [this, place] { buyHome(place); });
        return;
    }
    // A currentBuild is needed even when another place is selected; without a selection, the place
    // the hero stands in is used.
    if (!p->currentBuild) return;
    Build* place = selected ? selected : p->currentBuild->getComponent<Build>();
    if (!place) return;
    // The mode is set before the place is sorted out, so a branch below that opens nothing has to
    // put it back to none, as the face control refusal does.
    setMode(modeGame::openedMenu);
    switch (place->typeBuild) {
        case typeBuilds::butik:
            // The shop gets its place and player before openScreen sends the fill message. The
            // screen has its own camera, so the city's camera and HUD go off with it.
            if (auto* shop = panel_Butik ? panel_Butik->getComponent<Panel_Butik>() : nullptr) shop->setShop(place, p);
            openScreen(panel_Butik, "addMyPlayer");
            cityCamera(false, sceneControl ? sceneControl->butikCamera() : nullptr);
            showFullHud(false);
            return;
        case typeBuilds::carDealirship:
            if (auto* shop = panel_CarDealership ? panel_CarDealership->getComponent<Panel_CarDealership>() : nullptr)
                shop->build = place;
            openScreen(panel_CarDealership, "showPanel");
            cityCamera(false, sceneControl ? sceneControl->carDealershipCamera() : nullptr);
            showFullHud(false);
            return;
        // The bank is drawn over the city: neither the camera nor the HUD changes.
        case typeBuilds::bank:
            openScreen(panel_bank, "firstInit");
            return;
        default:
            break;
    }
    // Face control comes before the price, so a visitor who would be turned away is never asked to
    // pay.
    if (!p->passesFaceControl(*place)) {
        setMode(modeGame::none);
        bubble(GlobalFunctions::locText("To pass face control, I need") +
                   plat::formatPattern(" {0} ", {plat::numberText(place->facecontrolNeedCharm)}) +
                   GlobalFunctions::locText("points attractiveness."),
               "Facecontrol");
        return;
    }
    // payVisit sets priceVisitDone, so while the flag stays set the next tap skips the question
    // and goes straight to the actions.
    if (place->priceVisit > 0 && !place->priceVisitDone) {
        auto* popup = popup_YesNo ? popup_YesNo->getComponent<Popup_YesNo>() : nullptr;
        if (!popup) {
            plat::Log::error("GameUI: no yes/no popup for the visit price");
            return;
        }
        // Yes is enabled when the balance covers the price exactly or better: 100 against a price
        // of 100 passes, 99 does not.
        popup->ask(GlobalFunctions::locText("Price") + " " + plat::numberText(place->priceVisit) + "$",
                   GlobalFunctions::locText("This is the price for per visit. Visit?"), "Yes",
                   place->priceVisit <= p->balance, [this, place] { payVisit(place); });
        return;
    }
    if (!actualPlaceBool(place)) {
        // Nothing opens here (an office, the city hall, a flat rented by others):
        // the map must go on taking taps.
        setMode(modeGame::none);
        return;
    }
    showPanelActions(place);
}

// Everything after the purchase runs only on success. On a refusal the popup stays up and the map
// is not refreshed.
void GameUI::buyHome(Build* place) {
    MyPlayer* p = player();
    if (!p || !place || HomePurchase::buy(*p, *place, true) != HomePurchase::Refusal::none) return;
    show(popup_YesNo, false);
    if (sceneControl) sceneControl->updateInfoBuildOnMap();
    // The purchase question had written the price on the Yes button, for example "5000$"; the
    // plain label is put back for later questions.
    if (popup_YesNo)
        if (auto* popup = popup_YesNo->getComponent<Popup_YesNo>()) popup->setYesLabel("Yes");
}

// Expects a balance that covers the price: the check is made when the question is asked, by
// enabling Yes, and is not repeated here.
void GameUI::payVisit(Build* place) {
    MyPlayer* p = player();
    if (!p || !place) return;
    if (place->typeBuild == typeBuilds::fitness && sceneControl) sceneControl->setDoneStoryTask(23);
    p->updateBalance(-place->priceVisit, true);
    showPanelActions(place);
    show(popup_YesNo, false);
    place->priceVisitDone = true;
}

// Reached both from the tap and from payVisit, which does not test the place first, so the test is
// made again. The mode is left as the caller set it, hence the false passed to openScreen.
void GameUI::showPanelActions(Build* build_) {
    if (!actualPlaceBool(build_)) return;
    if (build_->typeBuild == typeBuilds::apartment && sceneControl) sceneControl->setDoneStoryTask(1);
    if (auto* screen = panel_Actions ? panel_Actions->getComponent<Panel_BuildActions>() : nullptr) screen->build = build_;
    openScreen(panel_Actions, "showPanelActions", false);
}

// ---- the screens ----

void GameUI::openScreen(plat::GameObject* screen, const std::string& fill, bool openedMenu) const {
    // A missing screen returns before the mode changes, so this function never sets openedMenu for
    // a screen that cannot appear. Otherwise the object is switched on first and then told, by the
    // message named in fill, to load its contents; an unanswered message is only logged.
    if (!screen) {
        plat::Log::warning("GameUI: the screen for '" + fill + "' is missing from the scene");
        return;
    }
    screen->setActive(true);
    if (openedMenu) setMode(modeGame::openedMenu);
    if (!screen->sendMessage(fill)) plat::Log::info("Screen '" + screen->name + "' is not built yet ('" + fill + "')");
}

// The two cameras are switched in opposition: false turns the city's off and the other on. With no
// other camera given, only the city's is touched.
void GameUI::cityCamera(bool on, plat::Camera* other) const {
    if (sceneControl && sceneControl->sceneCamera()) sceneControl->sceneCamera()->setEnabled(on);
    if (other) other->setEnabled(!on);
}

void GameUI::openPanelMoveActions() {
    if (duringRace()) return;
    MyPlayer* p = player();
    if (!p) return;
    Build* sel = p->choosedBuildOnMap;
    // Travel needs a selected place other than the current one; they are compared by the Build's
    // id and the current object's name, so those two must match for the same place. modeScreen_2
    // skips all these tests, and the selection can then be null.
    if ((sel && p->currentBuild && sel->idBuild != p->currentBuild->name && actualPlaceBool(sel)) || modeScreen_2) {
        if (auto* moving = panel_Moving ? panel_Moving->getComponent<Panel_Moving>() : nullptr) moving->open(sel);
        else openScreen(panel_Moving, "updateInfo", false);
        return;
    }
    bubble("So I am here!");
}

// The event is not used: the journey goes to the place selected on the map, and an unfit one ends
// the call without a bubble.
void GameUI::openPanelMoveActionsEvent(const std::shared_ptr<CityEvent>&) {
    if (duringRace()) return;
    MyPlayer* p = player();
    if (!p || !actualPlaceBool(p->choosedBuildOnMap)) return;
    if (auto* moving = panel_Moving ? panel_Moving->getComponent<Panel_Moving>() : nullptr) moving->open(p->choosedBuildOnMap);
    else openScreen(panel_Moving, "updateInfo", false);
}

void GameUI::openPanelBuyCompanyAction() {
    if (duringRace()) return;
    MyPlayer* p = player();
    if (!p) return;
    Build* place = p->choosedBuildOnMap;
    if (!place && p->currentBuild) place = p->currentBuild->getComponent<Build>();
    // No place: no screen, so the map keeps its input.
    if (!place) return;
    setMode(modeGame::openedMenu);
    // The company list is loaded before company 0 is asked for. That first company alone decides
    // the screen: the player's own opens the control panel, anything else, none included, the
    // buying panel.
    place->loadCompaniesInBuild();
    const auto first = place->getCompany(0);
    if (first && first->myCompany) {
        if (!Panel_ControlCompany::open(panel_controlCompany, place, false, 1))
            openScreen(panel_controlCompany, "updateInfo");
    } else if (!Panel_BuyCompany::open(panel_buyCompany, sceneControl, place)) {
        openScreen(panel_buyCompany, "updateInfo");
    }
}

void GameUI::openPanelEventBegin(const std::shared_ptr<CityEvent>& event_) {
    if (duringRace()) return;
    // The event and scene hub are handed over before openScreen sends the message that fills the
    // panel.
    if (auto* screen = panel_eventBegin ? panel_eventBegin->getComponent<Panel_EventBegin>() : nullptr) {
        screen->sceneControl = sceneControl;
        screen->cityEvent = event_;
    }
    openScreen(panel_eventBegin, "updateInfo");
}

void GameUI::findWorkAction() {
    if (duringRace()) return;
    if (!player()) return;
    if (sceneControl) sceneControl->setDoneStoryTask(8);
    openScreen(panel_FindWork, "showPanel");
}

void GameUI::openTasksAction() {
    if (duringRace()) return;
    if (sceneControl) sceneControl->setDoneStoryTask(28);
    openScreen(panel_Tasks, "updateInfo");
}

void GameUI::openNavigationCity() {
    if (duringRace()) return;
    if (sceneControl) {
        sceneControl->setDoneStoryTask(3);
        sceneControl->setDoneStoryTask(4);
    }
    openScreen(panel_Navigation, "openNavigation");
}

void GameUI::openProfitExpenses() {
    if (duringRace()) return;
    openScreen(panel_ProfitExpenses, "updateInfo");
}

void GameUI::openForbesAction() {
    if (duringRace()) return;
    openScreen(panel_Forbes, "openForbesAction");
}

void GameUI::openPanelGifts() {
    if (duringRace()) return;
    openScreen(panel_Gifts, "openGiftsAction");
    // Only the character button goes; the other HUD groups stay up behind the gifts.
    show(MyPlayerUI, false);
}

void GameUI::openMyCars() {
    if (duringRace()) return;
    openScreen(panel_MyCars, "showPanel");
    cityCamera(false, sceneControl ? sceneControl->myCarsCamera() : nullptr);
    showFullHud(false);
}

void GameUI::openMenuMyPlayerAction() {
    if (duringRace()) return;
    // Opening the screen sets openedMenu, so a second tap is turned away here until the mode is
    // changed back.
    if (mode() == modeGame::openedMenu || DataGame::mainMenuMode || DataGame::loadMiniGame || (sceneControl && sceneControl->introRunning()))
        return;
    if (sceneControl) sceneControl->setDoneStoryTask(10);
    openScreen(panel_MenuMyPlayer, "loadMenuMyPlayer");
    cityCamera(false, sceneControl ? sceneControl->menuPlayerCamera() : nullptr);
    showFullHud(false);
}

void GameUI::openPanelMyGamesAction() {
    show(panel_menuControl, false);
    show(panel_myGames, true);
    GlobalFunctions::showNotice(panel_myGames, {});
}

// Undoes openPanelMyGamesAction, and also closes the three sibling panels, so it serves as the way
// back from each of them.
void GameUI::backMyGameAction() {
    show(panel_menuControl, true);
    for (plat::GameObject* o : {panel_myGames, panel_cityEvents, panel_myCompanies, panel_stockMarket}) show(o, false);
}

void GameUI::closePanelInfoAction() {
    // The stored line is cleared together with the panel: MiniGameBridge reads textInfo_1 to tell
    // which words are still current.
    if (MyPlayer* p = player()) p->textInfo_1.clear();
    show(panel_Info, false);
}

// ---- the HUD behind the full screens ----

void GameUI::hudGroups(bool on) const {
    show(UpperUI, on);
    show(LowerUI, on);
    show(ControlUI, on);
}

void GameUI::showFullHud(bool on) {
    hudGroups(on);
    show(MyPlayerUI, on);
    // Showing the HUD brings this button back only while the control panel is hidden; hiding the
    // HUD always takes it away.
    show(buttonShowControlMenu, on && hidePanelControl);
}

bool GameUI::openShareMarket(Build* place, const std::shared_ptr<CityEvent>& news) {
    return Panel_ControlCompany::open(panel_controlCompany, place, true, 3, news);
}

void GameUI::openTravelTo(Build* place) {
    // Neither a race nor the fitness of the place is checked here, unlike in openPanelMoveActions;
    // that is left to the caller.
    if (auto* moving = panel_Moving ? panel_Moving->getComponent<Panel_Moving>() : nullptr) moving->open(place);
    else plat::Log::warning("GameUI: no travel dialog (Panel_Moving) in the scene");
}

bool GameUI::askYesNo(const std::string& title, const std::string& text, const std::string& yesLabel,
                      bool yesInteractable, std::function<void()> yes) {
    auto* popup = popup_YesNo ? popup_YesNo->getComponent<Popup_YesNo>() : nullptr;
    // False means that no question was shown and the callback will not run, so the caller must
    // handle that case itself.
    if (!popup) return false;
    popup->ask(title, text, yesLabel, yesInteractable, std::move(yes));
    return true;
}

void GameUI::showCharacterButton(bool on) { show(MyPlayerUI, on); }

void GameUI::closeYesNo() { show(popup_YesNo, false); }

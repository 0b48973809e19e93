/*
 * Opens the company screen and switches between its tabs. open stores the place, the market mode
 * and the news event, then updateInfo hides every tab block, settles which company is shown and
 * fills the chosen tab through showStocks or showInfoAndUpgrades. The company stays in the panel
 * between calls, so a tab change needs no new opening.
 */
#include "screens/Panel_ControlCompany.h"

#include <cstdlib>

#include "content/Build.h"
#include "content/CityEvent.h"
#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ChartView.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"

namespace {

void show(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

bool Panel_ControlCompany::open(plat::GameObject* screen, Build* place, bool stockMarket, int32_t tab,
                                const std::shared_ptr<CityEvent>& event) {
    auto* panel = screen ? screen->getComponent<Panel_ControlCompany>() : nullptr;
    if (!panel) return false;
    screen->setActive(true);
    panel->wireOnce();
    if (panel->sceneControl) panel->sceneControl->setMode(modeGame::openedMenu);
    panel->currentBuild = place;
    panel->stockMarketMode = stockMarket;
    // Without a new event the earlier one stays, so it can still be completed by a later trade.
    if (event) panel->currentEvent = event;
    panel->updateInfo(tab);
    return true;
}

MyPlayer* Panel_ControlCompany::player() const { return sceneControl ? sceneControl->livePlayer() : nullptr; }

// The base call has to come first, since it fills chartView. The view then gets a pointer to this
// panel's own chart and does not own it.
void Panel_ControlCompany::wireLinks() {
    ComponentOf::wireLinks();
    if (chartView) chartView->source = &chart;
}

void Panel_ControlCompany::moneyLabel() const {
    if (sceneControl) sceneControl->updateBalance();
}

// Hides everything first, so no block of the previous tab survives. A number other than 1, 2 or 3
// leaves just the tab menu and the company name.
void Panel_ControlCompany::updateInfo(int32_t type) {
    wireOnce();
    for (plat::GameObject* o : {panel_info, panel_upgrades, panel_stocks, selectedLine_1, selectedLine_2,
                                selectedLine_3, list_closed, list_popup1, list_bus1, list_fire, list_tax,
                                list_security, list_hr, panel_controlStocks, panel_controlInfo})
        show(o, false);
    show(panel_tabMenu, true);
    if (sceneControl && sceneControl->wiredHud() && sceneControl->wiredHud()->stagingScreen(3)) {
        show(panel_controlMain, false);
        // In this staging mode the second main panel moves to x = 0; its position is read, changed
        // and written back so that y and z stay.
        if (panel_controlMain_2) {
            plat::Vec3 at = panel_controlMain_2->transform.localPosition();
            at.x = 0;
            panel_controlMain_2->transform.setLocalPosition(at);
        }
    }
    // The place decides the company when it has one; otherwise the company already held stays on
    // screen.
    if (currentBuild) {
        currentBuild->loadCompaniesInBuild();
        if (auto first = currentBuild->getCompany(0)) currentCompany = first;
    }
    if (!currentCompany) {
        plat::Log::warning("Company screen: no company to show");
        return;
    }
    if (text_NameCompany) {
        // The name is assigned afresh each time, so the closed mark appended next cannot pile up
        // over repeated calls.
        text_NameCompany->text = currentCompany->name;
        if (currentCompany->daysClosed > 0) text_NameCompany->text += GlobalFunctions::getFormattedString("(Closed)", 0, "red");
    }
    if (type == 3) {
        show(panel_stocks, true);
        show(selectedLine_3, true);
        showStocks();
        show(panel_controlStocks, true);
        // Overrides the menu shown above: in market mode the player gets no way to the other tabs.
        show(panel_tabMenu, !stockMarketMode);
    } else if (type == 1 || type == 2) {
        show(panel_upgrades, true);
        show(selectedLine_2, true);
        showInfoAndUpgrades();
        show(panel_controlInfo, true);
    }
}

// The market mode is dropped here so that it does not carry over to a later tab change. Each close
// with a hub also reports story task 22 as done, whichever tab was open.
void Panel_ControlCompany::closePanel() {
    wireOnce();
    stockMarketMode = false;
    gameObject()->setActive(false);
    if (!sceneControl) return;
    sceneControl->setMode(modeGame::none);
    sceneControl->setDoneStoryTask(22);
}

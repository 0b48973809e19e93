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

void Panel_ControlCompany::load(const nlohmann::json& props) { wiring_.read(props); }

void Panel_ControlCompany::wireOnce() {
    if (wired_) return;
    wired_ = true;
    const plat::GameObject* me = gameObject();
    const SceneWiring& w = wiring_;
    using Obj = plat::GameObject * Panel_ControlCompany::*;
    static const std::pair<const char*, Obj> objects[] = {
        {"panel_info", &Panel_ControlCompany::panel_info},
        {"panel_upgrades", &Panel_ControlCompany::panel_upgrades},
        {"panel_stocks", &Panel_ControlCompany::panel_stocks},
        {"panel_controlMain", &Panel_ControlCompany::panel_controlMain},
        {"panel_controlMain_2", &Panel_ControlCompany::panel_controlMain_2},
        {"panel_controlStocks", &Panel_ControlCompany::panel_controlStocks},
        {"panel_controlInfo", &Panel_ControlCompany::panel_controlInfo},
        {"panel_tabMenu", &Panel_ControlCompany::panel_tabMenu},
        {"selectedLine_1", &Panel_ControlCompany::selectedLine_1},
        {"selectedLine_2", &Panel_ControlCompany::selectedLine_2},
        {"selectedLine_3", &Panel_ControlCompany::selectedLine_3},
        {"list_closed", &Panel_ControlCompany::list_closed},
        {"list_popup1", &Panel_ControlCompany::list_popup1},
        {"list_bus1", &Panel_ControlCompany::list_bus1},
        {"list_fire", &Panel_ControlCompany::list_fire},
        {"list_tax", &Panel_ControlCompany::list_tax},
        {"list_security", &Panel_ControlCompany::list_security},
        {"list_hr", &Panel_ControlCompany::list_hr},
        {"list_upgrades", &Panel_ControlCompany::list_upgrades},
        {"contentUpgradeTable", &Panel_ControlCompany::contentUpgradeTable},
    };
    for (const auto& [field, member] : objects) w.bind(me, field, this->*member);
    using Txt = plat::Text * Panel_ControlCompany::*;
    static const std::pair<const char*, Txt> texts[] = {
        {"text_level", &Panel_ControlCompany::text_level},
        {"text_daysOpen", &Panel_ControlCompany::text_daysOpen},
        {"text_profit", &Panel_ControlCompany::text_profit},
        {"text_taxes", &Panel_ControlCompany::text_taxes},
        {"text_countStocksInfo", &Panel_ControlCompany::text_countStocksInfo},
        {"text_currentPriceStockInfo", &Panel_ControlCompany::text_currentPriceStockInfo},
        {"text_NameCompany", &Panel_ControlCompany::text_NameCompany},
        {"text_currentPriceStockGraph", &Panel_ControlCompany::text_currentPriceStockGraph},
        {"text_SummBuy", &Panel_ControlCompany::text_SummBuy},
        {"text_SummSell", &Panel_ControlCompany::text_SummSell},
        {"text_CountMyStocks", &Panel_ControlCompany::text_CountMyStocks},
        {"text_OperationStocks", &Panel_ControlCompany::text_OperationStocks},
    };
    for (const auto& [field, member] : texts) w.bind(me, field, this->*member);
    w.bind(me, "field_buyStocks", field_buyStocks);
    w.bind(me, "field_sellStocks", field_sellStocks);
    w.bind(me, "button_buyStocks", button_buyStocks);
    w.bind(me, "button_sellStocks", button_sellStocks);
    w.bind(me, "sceneControl", sceneControl);
    w.bind(me, "chartView", chartView);
    if (chartView) chartView->source = &chart;
    if (!sceneControl)
        if (plat::Scene* scene = me->scene()) sceneControl = scene->findObjectOfType<SceneHub>(true);
}

bool Panel_ControlCompany::onMessage(const std::string& op) {
    static const plat::OrderedDict<std::string, void (Panel_ControlCompany::*)()> kOps = {
        {"closePanel", &Panel_ControlCompany::closePanel},
        {"fieldBuyCountAction", &Panel_ControlCompany::fieldBuyCountAction},
        {"fieldSellCountAction", &Panel_ControlCompany::fieldSellCountAction},
        {"buyStocksAction", &Panel_ControlCompany::buyStocksAction},
        {"sellStocksAction", &Panel_ControlCompany::sellStocksAction},
        {"showStocks", &Panel_ControlCompany::showStocks},
    };
    if (const auto* h = kOps.find(op)) {
        (this->*(*h))();
        return true;
    }
    if (op == "updateInfo") {
        // The tab buttons name their tab; a bare call opens the first.
        const std::string& arg = plat::messageArgument();
        updateInfo(arg.empty() ? 1 : static_cast<int32_t>(std::strtol(arg.c_str(), nullptr, 10)));
        return true;
    }
    return false;
}

bool Panel_ControlCompany::open(plat::GameObject* screen, Build* place, bool stockMarket, int32_t tab,
                                const std::shared_ptr<CityEvent>& event) {
    auto* panel = screen ? screen->getComponent<Panel_ControlCompany>() : nullptr;
    if (!panel) return false;
    screen->setActive(true);
    panel->wireOnce();
    if (panel->sceneControl) panel->sceneControl->mode = modeGame::openedMenu;
    panel->currentBuild = place;
    panel->stockMarketMode = stockMarket;
    if (event) panel->currentEvent = event;
    panel->updateInfo(tab);
    return true;
}

MyPlayer* Panel_ControlCompany::player() const { return sceneControl ? sceneControl->myPlayer : nullptr; }

void Panel_ControlCompany::moneyLabel() const {
    if (sceneControl) sceneControl->updateBalance();
}

void Panel_ControlCompany::updateInfo(int32_t type) {
    wireOnce();
    for (plat::GameObject* o : {panel_info, panel_upgrades, panel_stocks, selectedLine_1, selectedLine_2,
                                selectedLine_3, list_closed, list_popup1, list_bus1, list_fire, list_tax,
                                list_security, list_hr, panel_controlStocks, panel_controlInfo})
        show(o, false);
    show(panel_tabMenu, true);
    if (sceneControl && sceneControl->gameUI && sceneControl->gameUI->stagingScreen(3)) {
        show(panel_controlMain, false);
        if (panel_controlMain_2) {
            plat::Vec3 at = panel_controlMain_2->transform.localPosition();
            at.x = 0;
            panel_controlMain_2->transform.setLocalPosition(at);
        }
    }
    if (currentBuild) {
        currentBuild->loadCompaniesInBuild();
        if (auto first = currentBuild->getCompany(0)) currentCompany = first;
    }
    if (!currentCompany) {
        plat::Log::warning("Company screen: no company to show");
        return;
    }
    if (text_NameCompany) {
        text_NameCompany->text = currentCompany->name;
        if (currentCompany->daysClosed > 0) text_NameCompany->text += GlobalFunctions::getFormattedString("(Closed)", 0, "red");
    }
    if (type == 3) {
        show(panel_stocks, true);
        show(selectedLine_3, true);
        showStocks();
        show(panel_controlStocks, true);
        show(panel_tabMenu, !stockMarketMode);
    } else if (type == 1 || type == 2) {
        show(panel_upgrades, true);
        show(selectedLine_2, true);
        showInfoAndUpgrades();
        show(panel_controlInfo, true);
    }
}

void Panel_ControlCompany::closePanel() {
    wireOnce();
    stockMarketMode = false;
    gameObject()->setActive(false);
    if (!sceneControl) return;
    sceneControl->mode = modeGame::none;
    sceneControl->setDoneStoryTask(22);
}

#pragma once
// The company screen. Tab 3 is the share market of one company: a chart of
// the share price over the last twelve days and a block to buy or sell
// shares (Panel_ControlCompany_Stocks.cpp). Opened as the share market
// (stockMarketMode) only tab 3 is reachable; a company news event that led
// here is completed by the next trade.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Chart.h"
#include "platform/Component.h"
#include "content/UpgradeValues.h"
#include "platform/SceneInterface.h"

namespace plat {
class Button;
class ChartView;
class GameObject;
class InputField;
class Text;
}  // namespace plat
class Build;
class CityEvent;
class Company;
class MyPlayer;
class SceneHub;

class Panel_ControlCompany : public plat::ComponentOf<Panel_ControlCompany> {
public:
    // Below this share of the issued shares the player loses control.
    static constexpr double kControlShare = 0.4;
    static constexpr double kChartMargin = 5;
    static constexpr int32_t kChartDays = 12;

    // set by the openers
    Build* currentBuild = nullptr;
    bool stockMarketMode = false;
    std::shared_ptr<CityEvent> currentEvent;

    // scene links
    SceneHub* sceneControl = nullptr;
    plat::GameObject *panel_info = nullptr, *panel_upgrades = nullptr, *panel_stocks = nullptr;
    plat::GameObject *panel_controlMain = nullptr, *panel_controlMain_2 = nullptr;
    plat::GameObject *panel_controlStocks = nullptr, *panel_controlInfo = nullptr, *panel_tabMenu = nullptr;
    plat::GameObject *selectedLine_1 = nullptr, *selectedLine_2 = nullptr, *selectedLine_3 = nullptr;
    plat::GameObject *list_closed = nullptr, *list_popup1 = nullptr, *list_bus1 = nullptr, *list_fire = nullptr;
    plat::GameObject *list_tax = nullptr, *list_security = nullptr, *list_hr = nullptr, *list_upgrades = nullptr;
    plat::Text *text_level = nullptr, *text_daysOpen = nullptr, *text_profit = nullptr, *text_taxes = nullptr;
    plat::Text *text_countStocksInfo = nullptr, *text_currentPriceStockInfo = nullptr, *text_NameCompany = nullptr;
    plat::Text *text_currentPriceStockGraph = nullptr, *text_SummBuy = nullptr, *text_SummSell = nullptr;
    plat::Text *text_CountMyStocks = nullptr, *text_OperationStocks = nullptr;
    plat::InputField *field_buyStocks = nullptr, *field_sellStocks = nullptr;
    plat::Button *button_buyStocks = nullptr, *button_sellStocks = nullptr;
    plat::GameObject* contentUpgradeTable = nullptr;
    plat::GameObject* upgradeObject = nullptr;
    // The price chart and its one line series: the screen fills it, the chart draws it.
    plat::Chart chart;
    plat::ChartView* chartView = nullptr;  // where the window draws it

    // state
    std::shared_ptr<Company> currentCompany;
    std::vector<plat::GameObject*> list_upgradesObjects;
    std::vector<plat::GameObject*> list_upgradesFocusObjects;  // kept empty
    bool updateGraph = false;
    double countBuyStocks = 0;
    double countSellStocks = 0;

    // What every opener does: shows the screen over the map (mode 3) on
    // `place`, as the share market or not, with the news event that led
    // here (kept when none is given), then fills tab `tab`. False when the
    // object carries no company screen.
    static bool open(plat::GameObject* screen, Build* place, bool stockMarket, int32_t tab,
                     const std::shared_ptr<CityEvent>& event = nullptr);

    // Tabs: 1 and 2 the figures and upgrades, 3 the share market.
    void updateInfo(int32_t type);
    void closePanel();

    // The figures and upgrades (Panel_ControlCompany_Upgrades.cpp): the info
    // texts and badges, the twelve level rows, and buying one level.
    void updateInfo();
    void showInfoAndUpgrades();
    void buyUpgrade(const UpgradeValues& upgrade_values, int32_t key);
    enum class UpgradeState { bought, locked, tooDear, open };
    UpgradeState upgradeState(int32_t key) const;
    // Share of the issue the player holds, in whole percent.
    static int32_t heldPercent(const Company& c);
    // Highest bought level, 0 when none.
    static int32_t boughtLevel(const Company& c);

    // The share market.
    void showStocks();
    void updateInfoStocks();
    void updateActiveButtons_Stocks();
    void fieldBuyCountAction();
    void fieldSellCountAction();
    void buyStocksAction();
    void sellStocksAction();
    void setEventTask();

    static constexpr auto sceneInterface() {
        using C = Panel_ControlCompany;
        return std::tuple{
            plat::link("panel_info", &C::panel_info),
            plat::link("panel_upgrades", &C::panel_upgrades),
            plat::link("panel_stocks", &C::panel_stocks),
            plat::link("panel_controlMain", &C::panel_controlMain),
            plat::link("panel_controlMain_2", &C::panel_controlMain_2),
            plat::link("panel_controlStocks", &C::panel_controlStocks),
            plat::link("panel_controlInfo", &C::panel_controlInfo),
            plat::link("panel_tabMenu", &C::panel_tabMenu),
            plat::link("selectedLine_1", &C::selectedLine_1),
            plat::link("selectedLine_2", &C::selectedLine_2),
            plat::link("selectedLine_3", &C::selectedLine_3),
            plat::link("list_closed", &C::list_closed),
            plat::link("list_popup1", &C::list_popup1),
            plat::link("list_bus1", &C::list_bus1),
            plat::link("list_fire", &C::list_fire),
            plat::link("list_tax", &C::list_tax),
            plat::link("list_security", &C::list_security),
            plat::link("list_hr", &C::list_hr),
            plat::link("list_upgrades", &C::list_upgrades),
            plat::link("contentUpgradeTable", &C::contentUpgradeTable),
            plat::link("text_level", &C::text_level),
            plat::link("text_daysOpen", &C::text_daysOpen),
            plat::link("text_profit", &C::text_profit),
            plat::link("text_taxes", &C::text_taxes),
            plat::link("text_countStocksInfo", &C::text_countStocksInfo),
            plat::link("text_currentPriceStockInfo", &C::text_currentPriceStockInfo),
            plat::link("text_NameCompany", &C::text_NameCompany),
            plat::link("text_currentPriceStockGraph", &C::text_currentPriceStockGraph),
            plat::link("text_SummBuy", &C::text_SummBuy),
            plat::link("text_SummSell", &C::text_SummSell),
            plat::link("text_CountMyStocks", &C::text_CountMyStocks),
            plat::link("text_OperationStocks", &C::text_OperationStocks),
            plat::link("field_buyStocks", &C::field_buyStocks),
            plat::link("field_sellStocks", &C::field_sellStocks),
            plat::link("button_buyStocks", &C::button_buyStocks),
            plat::link("button_sellStocks", &C::button_sellStocks),
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("chartView", &C::chartView),
            plat::op("closePanel", &C::closePanel),
            plat::op("fieldBuyCountAction", &C::fieldBuyCountAction),
            plat::op("fieldSellCountAction", &C::fieldSellCountAction),
            plat::op("buyStocksAction", &C::buyStocksAction),
            plat::op("sellStocksAction", &C::sellStocksAction),
            plat::op("showStocks", &C::showStocks),
            // The tab buttons name their tab; a bare call opens the first.
            plat::opInt("updateInfo", static_cast<void (C::*)(int32_t)>(&C::updateInfo), 1)};
    }

protected:
    void wireLinks() override;

private:
    MyPlayer* player() const;
    // Refreshes the HUD's money label.
    void moneyLabel() const;
    // A trade completes the news event that led here, whichever company it was.
    void completeNewsEvent();
};

#pragma once
// A business in a place of the city: shares with a daily price, a daily
// profit of the counted shares, a weekly tax and twelve upgrade levels.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "content/Job.h"
#include "content/Stock.h"
#include "content/UpgradeValues.h"
#include "platform/OrderedDict.h"
#include "platform/Reflect.h"

class Company {
public:
    static constexpr std::string_view kTypeName = "Company";

    std::string id;
    std::string idBuild;
    std::string name;
    std::string idDistrict;
    bool forSale = false;
    bool myCompany = false;
    bool fireUpgrade = false;
    bool taxUpgrade = false;
    bool hrUpgrade = false;
    bool securityUpgrade = false;
    bool fireInspection = false;
    bool taxAudit = false;
    bool immigrationInsperction = false;
    bool banditRaid = false;
    int32_t daysClosed = 0;
    int32_t extraPointBusiness = 0;
    int32_t extraPointPopulatiry = 0;
    double profit = 0;
    double profitAfterUpgrade = 0;
    double taxEveryWeek = 0;
    double coefProfit = 0.001;
    double coefDividends = 0.00013;
    double stockTrend = 0;  // percent for the next night's price; 0 is a random move
    std::shared_ptr<Stock> stock;
    double priceCompany = 0;
    double currentPriceStock = 0;
    int32_t countStocksTotal = 0;
    int32_t controlStocksForBuy = 0;
    int32_t myStocks = 0;
    plat::OrderedDict<int32_t, double> dict_stockPriceByDays;
    plat::OrderedDict<std::string, int32_t> requirements;
    plat::OrderedDict<std::string, std::shared_ptr<Job>> jobs;
    plat::OrderedDict<int32_t, UpgradeValues> dict_upgrades;

    // Fills the twelve levels; runs once, at creation, on an empty table.
    void loadUpgrades();
    // Today's price (when the history has currentDay) and the profit and
    // tax of the counted shares: the controlling stake when firstBuy, else
    // the player's. No day (no scene hub) keeps the current price.
    void updateInfoCompany(bool firstBuy, std::optional<int32_t> currentDay);
    // Applies the bought levels to profit and tax.
    void calculateCurrentUpgrades();
    double getCurrentProfit(std::optional<int32_t> currentDay);
    double getCurrentTaxes(std::optional<int32_t> currentDay);
    // (caption, value text) of one level for the upgrade list.
    std::tuple<std::string, std::string> getUpgradeText(int32_t level) const;

    static constexpr auto fields() {
        return std::tuple{
            plat::field("id", &Company::id),
            plat::field("idBuild", &Company::idBuild),
            plat::field("name", &Company::name),
            plat::field("idDistrict", &Company::idDistrict),
            plat::field("forSale", &Company::forSale),
            plat::field("myCompany", &Company::myCompany),
            plat::field("fireUpgrade", &Company::fireUpgrade),
            plat::field("taxUpgrade", &Company::taxUpgrade),
            plat::field("hrUpgrade", &Company::hrUpgrade),
            plat::field("securityUpgrade", &Company::securityUpgrade),
            plat::field("fireInspection", &Company::fireInspection),
            plat::field("taxAudit", &Company::taxAudit),
            plat::field("immigrationInsperction", &Company::immigrationInsperction),
            plat::field("banditRaid", &Company::banditRaid),
            plat::field("daysClosed", &Company::daysClosed),
            plat::field("extraPointBusiness", &Company::extraPointBusiness),
            plat::field("extraPointPopulatiry", &Company::extraPointPopulatiry),
            plat::field("profit", &Company::profit),
            plat::field("profitAfterUpgrade", &Company::profitAfterUpgrade),
            plat::field("taxEveryWeek", &Company::taxEveryWeek),
            plat::field("coefProfit", &Company::coefProfit),
            plat::field("coefDividends", &Company::coefDividends),
            plat::field("stockTrend", &Company::stockTrend),
            plat::field("stock", &Company::stock),
            plat::field("priceCompany", &Company::priceCompany),
            plat::field("currentPriceStock", &Company::currentPriceStock),
            plat::field("countStocksTotal", &Company::countStocksTotal),
            plat::field("controlStocksForBuy", &Company::controlStocksForBuy),
            plat::field("myStocks", &Company::myStocks),
            plat::field("dict_stockPriceByDays", &Company::dict_stockPriceByDays),
            plat::field("requirements", &Company::requirements),
            plat::field("jobs", &Company::jobs),
            plat::field("dict_upgrades", &Company::dict_upgrades),
        };
    }
};

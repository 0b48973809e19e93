/*
 * Works out a company's profit, weekly tax and upgrade prices from its stock price and share
 * counts. loadUpgrades fills the twelve upgrade levels once. For current figures,
 * updateInfoCompany first sets the base profit and tax, then calculateCurrentUpgrades applies the
 * bought levels on top; the two getters run both in that order. Results are kept in the company's
 * own fields, so even asking for the profit changes the object.
 */
#include "content/Company.h"

#include "content/GlobalFunctions.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

namespace {

struct Level {
    double share;  // of priceCompany
    typeUpgrade type;
    double value;
    int32_t needStocksPercent;
    int32_t addStocksPercent;
};

// Row order is the level: row 0 becomes level 1. For a company worth 1000000, level 1 costs 20000
// and level 12 costs 75000.
constexpr Level kLevels[12] = {
    {0.02, typeUpgrade::profit10, 10, 50, 2},
    {0.025, typeUpgrade::hrUpgrade, 0, 55, 4},
    {0.03, typeUpgrade::tax10, 10, 60, 6},
    {0.035, typeUpgrade::fireUpgrade, 0, 65, 8},
    {0.04, typeUpgrade::profit15, 15, 70, 10},
    {0.045, typeUpgrade::securityUpgrate, 0, 75, 11},
    {0.05, typeUpgrade::tax15, 15, 80, 12},
    {0.055, typeUpgrade::taxUpgrade, 0, 85, 13},
    {0.06, typeUpgrade::popularity1, 1, 90, 14},
    {0.065, typeUpgrade::profit20, 20, 95, 16},
    {0.07, typeUpgrade::tax20, 20, 100, 18},
    {0.075, typeUpgrade::business1, 1, 100, 20},
};

}  // namespace

void Company::loadUpgrades() {
    // Filling again would reset the bought flags, so an existing table is left alone, and
    // priceCompany with it.
    if (!dict_upgrades.empty()) {
        plat::Log::warning("Company " + id + ": upgrade levels are already there, kept as they are");
        return;
    }
    // Upgrade prices are fixed from the stock price at this moment; later price changes don't
    // touch them.
    priceCompany = currentPriceStock * countStocksTotal;
    for (int32_t i = 0; i < 12; ++i) {
        const Level& l = kLevels[i];
        dict_upgrades.set(i + 1, UpgradeValues{false, plat::roundHalfEven(priceCompany * l.share), l.type, l.value,
                                               l.needStocksPercent, l.addStocksPercent});
    }
}

void Company::updateInfoCompany(bool firstBuy, std::optional<int32_t> currentDay) {
    // A day without a recorded price keeps the last known one.
    if (currentDay)
        if (const double* price = dict_stockPriceByDays.find(*currentDay)) currentPriceStock = *price;
    // For a first purchase the figures are based on the controlling block, not on the shares held
    // so far.
    const int32_t shares = firstBuy ? controlStocksForBuy : myStocks;
    profit = plat::roundHalfEven(currentPriceStock * shares * coefProfit);
    // Overwrites any tax that already had upgrades in it, so calculateCurrentUpgrades must run
    // after this.
    taxEveryWeek = plat::roundHalfEven(profit * 0.25);
}

void Company::calculateCurrentUpgrades() {
    // Works on a copy and leaves profit as it is, so repeated calls don't compound the upgrades.
    double p = profit;
    double taxFactor = 0.25;
    for (int32_t level = 1; level <= 12; ++level) {
        const UpgradeValues* u = dict_upgrades.find(level);
        if (u == nullptr || !u->bought) continue;
        switch (u->type) {
            case typeUpgrade::profit10:
            case typeUpgrade::profit15:
            // Upgrades multiply: profit 1000 with the 10% and 15% levels gives 1000 * 1.1 * 1.15 =
            // 1265, not 1250.
            case typeUpgrade::profit20: p *= 1 + u->value / 100; break;
            case typeUpgrade::tax10:
            case typeUpgrade::tax15:
            case typeUpgrade::tax20: taxFactor *= 1 - u->value / 100; break;
            case typeUpgrade::popularity1: extraPointPopulatiry = 1; break;
            case typeUpgrade::business1: extraPointBusiness = 1; break;
            default: break;  // protections set their flags when bought
        }
    }
    // The tax is taken from the raised profit before rounding. With 1265 and the 10% tax cut it is
    // 1265 * 0.225 = 284.625, stored as 285.
    taxEveryWeek = plat::roundHalfEven(taxFactor * p);
    profitAfterUpgrade = plat::roundHalfEven(p);
}

double Company::getCurrentProfit(std::optional<int32_t> currentDay) {
    updateInfoCompany(false, currentDay);
    calculateCurrentUpgrades();
    return profitAfterUpgrade;
}

double Company::getCurrentTaxes(std::optional<int32_t> currentDay) {
    updateInfoCompany(false, currentDay);
    calculateCurrentUpgrades();
    return taxEveryWeek;
}

// Returns a label and a value text. Protections have no amount, so their second text is empty; an
// unknown level gives two empty texts.
std::tuple<std::string, std::string> Company::getUpgradeText(int32_t level) const {
    const UpgradeValues* u = dict_upgrades.find(level);
    if (u == nullptr) return {"", ""};
    const std::string value = plat::numberText(u->value);
    switch (u->type) {
        case typeUpgrade::profit10:
        case typeUpgrade::profit15:
        case typeUpgrade::profit20: return {GlobalFunctions::locText("Profit"), "+" + value + "%"};
        case typeUpgrade::tax10:
        case typeUpgrade::tax15:
        case typeUpgrade::tax20:
            return {GlobalFunctions::locText("Taxes every week"),
                    GlobalFunctions::getFormattedString(" -" + value + "%", 0, "red")};
        case typeUpgrade::business1:
            return {GlobalFunctions::locText("Extra point business"),
                    " +" + plat::numberText(plat::toInt32Saturating(u->value))};
        case typeUpgrade::popularity1:
            return {GlobalFunctions::locText("Extra point popularity"),
                    " +" + plat::numberText(plat::toInt32Saturating(u->value))};
        case typeUpgrade::fireUpgrade: return {"Fire safety", ""};
        case typeUpgrade::taxUpgrade: return {"Tax security", ""};
        case typeUpgrade::hrUpgrade: return {"HR Department", ""};
        case typeUpgrade::securityUpgrate: return {"Security service", ""};
        default: return {"", ""};
    }
}

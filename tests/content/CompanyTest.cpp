/*
 * Checks a company's arithmetic: the prices of twelve upgrade levels, profit from the counted
 * shares, weekly tax as a quarter of the profit, the texts shown for a level, and the rounding of
 * share price steps. Several tests start from companyAt, which sets price and shares and then
 * loads the levels, because these are priced at that moment. Profit and tax are then read from
 * getCurrentProfit and getCurrentTaxes, or from the fields that updateInfoCompany fills. Amounts
 * are rounded half to even, which explains the expected values that lie at a half.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "content/Company.h"
#include "content/GlobalFunctions.h"
#include "content/SharePrice.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

namespace {

// Price and share count must be set before loadUpgrades, which derives priceCompany and the level
// prices from them. The controlling stake is half the shares by integer division, so 750000 gives
// 375000 and an odd total is cut down. A test that needs held shares sets myStocks itself.
Company companyAt(double price, int32_t shares) {
    Company c;
    c.currentPriceStock = price;
    c.countStocksTotal = shares;
    c.controlStocksForBuy = shares / 2;
    c.loadUpgrades();
    return c;
}

}  // namespace

TEST(Company, FieldsKeepTheirSavedNamesAndDefaults) {
    std::string names;
    // The blank goes in front of each name but the first. Names and order are compared as one
    // string, so a reflected field that is renamed, moved, added or dropped fails here.
    plat::forEachField<Company>([&](const auto& f) { names += (names.empty() ? "" : " ") + std::string(f.name); });
    EXPECT_EQ(names,
              "id idBuild name idDistrict forSale myCompany fireUpgrade taxUpgrade hrUpgrade securityUpgrade "
              "fireInspection taxAudit immigrationInsperction banditRaid daysClosed extraPointBusiness "
              "extraPointPopulatiry profit profitAfterUpgrade taxEveryWeek coefProfit coefDividends stockTrend stock "
              "priceCompany currentPriceStock countStocksTotal controlStocksForBuy myStocks dict_stockPriceByDays "
              "requirements jobs dict_upgrades");
    std::string tupleNames;
    plat::forEachField<UpgradeValues>(
        [&](const auto& f) { tupleNames += (tupleNames.empty() ? "" : " ") + std::string(f.name); });
    EXPECT_EQ(tupleNames, "bought price type value needStocksPercent addStocksPercent");
    const Company c;
    EXPECT_EQ(c.coefProfit, 0.001);
    EXPECT_EQ(c.coefDividends, 0.00013);
    EXPECT_EQ(c.stock, nullptr);
    EXPECT_TRUE(c.dict_upgrades.empty() && c.jobs.empty() && c.requirements.empty() && c.dict_stockPriceByDays.empty());
}

TEST(Company, UpgradeLevelsArePricedFromTheCompanyValue) {
    const Company c = companyAt(12, 750000);
    EXPECT_EQ(c.priceCompany, 9000000);
    struct Row {
        int32_t level;
        double price;
        typeUpgrade type;
        double value;
        int32_t need, add;
    };
    // The company is worth 12 x 750000 = 9000000. Level 1 costs 2 % of that, 180000, and each
    // further level 0.5 % more, 45000, which reaches 7.5 % or 675000 at level 12.
    const Row rows[] = {
        {1, 180000, typeUpgrade::profit10, 10, 50, 2},        {2, 225000, typeUpgrade::hrUpgrade, 0, 55, 4},
        {3, 270000, typeUpgrade::tax10, 10, 60, 6},           {4, 315000, typeUpgrade::fireUpgrade, 0, 65, 8},
        {5, 360000, typeUpgrade::profit15, 15, 70, 10},       {6, 405000, typeUpgrade::securityUpgrate, 0, 75, 11},
        {7, 450000, typeUpgrade::tax15, 15, 80, 12},          {8, 495000, typeUpgrade::taxUpgrade, 0, 85, 13},
        {9, 540000, typeUpgrade::popularity1, 1, 90, 14},     {10, 585000, typeUpgrade::profit20, 20, 95, 16},
        {11, 630000, typeUpgrade::tax20, 20, 100, 18},        {12, 675000, typeUpgrade::business1, 1, 100, 20},
    };
    // Asserted before the loop because at() needs each level from 1 to 12 to be there; the list
    // fixes their order too.
    ASSERT_EQ(c.dict_upgrades.keys(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    for (const Row& r : rows)
        EXPECT_EQ(c.dict_upgrades.at(r.level), (UpgradeValues{false, r.price, r.type, r.value, r.need, r.add}))
            << "level " << r.level;

    // Prices round half to even: 1.5 x 50 = 75 -> level 1 is round(1.5), level 3 round(2.25).
    const Company small = companyAt(1.5, 50);
    EXPECT_EQ(small.dict_upgrades.at(1).price, 2);
    EXPECT_EQ(small.dict_upgrades.at(3).price, 2);
    EXPECT_EQ(small.dict_upgrades.at(2).price, 2);  // 1.875
}

TEST(Company, UpgradeLevelsAreMadeOnce) {
    Company c = companyAt(12, 750000);
    c.dict_upgrades.at(1).bought = true;
    // At 20 a share the company would be worth 15000000 and level 1 would cost 300000. The second
    // loadUpgrades must keep the stored levels, otherwise the bought mark would be lost along with
    // the old price.
    c.currentPriceStock = 20;
    plat::Log::clear();
    c.loadUpgrades();
    EXPECT_TRUE(c.dict_upgrades.at(1).bought);
    EXPECT_EQ(c.dict_upgrades.at(1).price, 180000);
    EXPECT_TRUE(plat::Log::contains("upgrade levels are already there"));
}

TEST(Company, ProfitAndTaxOfTheCountedShares) {
    Company c = companyAt(12, 750000);
    c.myStocks = 375000;
    // 375000 held shares x 12 x 0.001 = 4500, and a quarter of it is 1125.
    EXPECT_EQ(c.getCurrentProfit(std::nullopt), 4500);
    EXPECT_EQ(c.profit, 4500);
    EXPECT_EQ(c.getCurrentTaxes(std::nullopt), 1125);

    c.dict_upgrades.at(1).bought = true;  // profit +10 %
    c.dict_upgrades.at(3).bought = true;  // tax -10 %
    // 4500 x 1.1 = 4950. The tax starts from this raised figure and not from 4500, so a bought
    // profit level also raises the tax.
    EXPECT_EQ(c.getCurrentProfit(std::nullopt), 4950);
    EXPECT_EQ(c.getCurrentTaxes(std::nullopt), 1114);  // 0.25 x 0.9 x 4950 = 1113.75
    EXPECT_EQ(c.profit, 4500) << "profit stays the figure before upgrades";

    // The first purchase counts the controlling stake, whatever the player holds.
    c.myStocks = 0;
    // With true, the 375000 shares of controlStocksForBuy are counted in place of myStocks, which
    // is 0 here.
    c.updateInfoCompany(true, std::nullopt);
    EXPECT_EQ(c.profit, 4500);
}

TEST(Company, AllTwelveLevelsCompoundAndSetTheExtraPoints) {
    Company c = companyAt(10, 2000000);
    c.myStocks = 1000000;  // profit 10000
    // Bought levels multiply instead of adding up: the three profit levels give 1.1 x 1.15 x 1.2 =
    // 1.518, not 1.45. The tax rate becomes 0.25 x 0.9 x 0.85 x 0.8 = 0.153.
    for (auto& [level, u] : c.dict_upgrades) u.bought = true;
    // This one call also refreshes the tax and the extra points, so the results are read from the
    // fields.
    c.getCurrentProfit(std::nullopt);
    EXPECT_EQ(c.profitAfterUpgrade, 15180);  // 10000 x 1.1 x 1.15 x 1.2
    EXPECT_EQ(c.taxEveryWeek, 2323);          // round(0.153 x 15180) = round(2322.54)
    EXPECT_EQ(c.extraPointBusiness, 1);
    EXPECT_EQ(c.extraPointPopulatiry, 1);
}

TEST(Company, WeeklyTaxRoundsHalvesToEven) {
    struct Case {
        double price;
        int32_t shares;
        double profit, tax;
    };
    // price x shares x 0.001 gives the profit, its quarter the tax.
    for (const Case& k : {Case{1, 10000, 10, 2}, Case{1, 30000, 30, 8}, Case{1, 50000, 50, 12}, Case{0.5, 1000, 0, 0},
                          Case{1.5, 1000, 2, 0}, Case{2.5, 1000, 2, 0}}) {
        // No levels are loaded, so none changes the figures. The tax is taken from the rounded
        // profit: 2.5 x 1000 x 0.001 = 2.5 becomes 2 and its quarter 0.5 becomes 0, while a
        // quarter of the unrounded 2.5 would be 0.625 and give 1.
        Company c;
        c.currentPriceStock = k.price;
        c.myStocks = k.shares;
        c.updateInfoCompany(false, std::nullopt);
        EXPECT_EQ(c.profit, k.profit) << k.price << " x " << k.shares;
        EXPECT_EQ(c.taxEveryWeek, k.tax) << k.price << " x " << k.shares;
    }
}

TEST(Company, TodaysPriceComesFromTheHistoryWhenItHasTheDay) {
    Company c;
    c.currentPriceStock = 10;
    c.myStocks = 1000;
    c.dict_stockPriceByDays.set(1, 11);
    c.dict_stockPriceByDays.set(2, 12.5);
    // The recorded price replaces currentPriceStock before the profit is worked out, so the profit
    // uses 12.5 and not 10.
    c.updateInfoCompany(false, 2);
    EXPECT_EQ(c.currentPriceStock, 12.5);
    EXPECT_EQ(c.profit, 12);  // round(12.5)
    c.updateInfoCompany(false, 3);  // no price recorded for day 3
    EXPECT_EQ(c.currentPriceStock, 12.5);
    c.updateInfoCompany(false, std::nullopt);
    EXPECT_EQ(c.currentPriceStock, 12.5);
    c.updateInfoCompany(false, 1);
    EXPECT_EQ(c.currentPriceStock, 11);
}

TEST(Company, UpgradeTexts) {
    const Company c = companyAt(12, 750000);
    using Texts = std::tuple<std::string, std::string>;
    EXPECT_EQ(c.getUpgradeText(1), (Texts{"Profit", "+10%"}));
    EXPECT_EQ(c.getUpgradeText(10), (Texts{"Profit", "+20%"}));
    // Size 0 adds no size tag, so this text carries only the colour tag.
    EXPECT_EQ(c.getUpgradeText(7), (Texts{"Taxes every week", GlobalFunctions::getFormattedString(" -15%", 0, "red")}));
    EXPECT_NE(std::get<1>(c.getUpgradeText(7)).find("<color="), std::string::npos);
    EXPECT_EQ(c.getUpgradeText(12), (Texts{"Extra point business", " +1"}));
    EXPECT_EQ(c.getUpgradeText(9), (Texts{"Extra point popularity", " +1"}));
    EXPECT_EQ(c.getUpgradeText(2), (Texts{"HR Department", ""}));
    EXPECT_EQ(c.getUpgradeText(4), (Texts{"Fire safety", ""}));
    EXPECT_EQ(c.getUpgradeText(6), (Texts{"Security service", ""}));
    EXPECT_EQ(c.getUpgradeText(8), (Texts{"Tax security", ""}));
    // A level that does not exist gives two empty strings, and so does a company whose levels were
    // never loaded.
    EXPECT_EQ(c.getUpgradeText(13), (Texts{"", ""}));
    EXPECT_EQ(Company{}.getUpgradeText(1), (Texts{"", ""}));
}

TEST(SharePrice, StepsRoundToTheEvenCentOnTheExactValue) {
    struct Case {
        double price;
        int32_t percent;
        double out;
    };
    // Price times percent is a number of cents. 0.35 x 90 is 31.5 and must give 32, although the
    // double nearest to 0.35 lies slightly below it, so a raw product could fall short of the
    // half.
    const Case cases[] = {
        {12, 119, 14.28}, {12, 80, 9.6},    {0.05, 90, 0.04},  // 4.5 cents -> 4
        {0.15, 90, 0.14},                                       // 13.5 -> 14
        {0.35, 90, 0.32},                                       // 31.5 -> 32
        {1.25, 82, 1.02},                                       // 102.5 -> 102
        {2.05, 110, 2.26},                                      // 225.5 -> 226
        {13.4, 101, 13.53},                                     // 1353.4
        {64, 100, 64},    {0, 113, 0},      {0.01, 80, 0.01},   // 0.8 cents -> 1
        {0.01, 50, 0.0},                                        // 0.5 -> 0
    };
    for (const Case& k : cases) EXPECT_DOUBLE_EQ(stepSharePrice(k.price, k.percent), k.out) << k.price << " x " << k.percent;
}

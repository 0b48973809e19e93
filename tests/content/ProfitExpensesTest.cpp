// The list of regular incomes and expenses.
#include <gtest/gtest.h>

#include "content/PlaceQueries.h"
#include "tests/content/PlacesTestWorld.h"

namespace {

using Row = ProfitExpenseRow;
constexpr int32_t In = ProfitExpenseRow::kIncome;
constexpr int32_t Out = ProfitExpenseRow::kExpense;

}  // namespace

TEST(ProfitExpenses, NewPlayerHasAtMostTheFlat) {
    TestCity city;
    Build* rented = city.add("build_apartments_1", typeBuilds::apartment, {}, [](Build& b) {
        b.nameOfPlace = "Small rented flat";
        // With a rent set, the home gives a "(Rent)" row holding the rent unchanged. The next home
        // has a purchase price instead and gives a "Bill for" row.
        b.priceRent = 150;
    });
    Build* bought = city.add("build_apartments_2", typeBuilds::apartment, {}, [](Build& b) {
        b.nameOfPlace = "Studio";
        // The expected weekly bill of 250 is a thousandth of the scaled price.
        b.priceRealty = 312500;  // 250000 once scaled
    });
    // Neither rent nor price is set, so owning this home adds no row at all.
    Build* free = city.add("build_apartments_3", typeBuilds::apartment);
    city.frame();

    const struct {
        Build* home;
        std::vector<Row> rows;
    } cases[] = {
        {rented, {{"Small rented flat (Rent)", "Per week", 150, Out}}},
        {bought, {{"Bill for Studio", "Per week", 250, Out}}},
        {free, {}},
    };
    for (const auto& c : cases) {
        TestPlayer player;
        // The company has a share price, but the player holds no shares and does not own it. It
        // must add no row in any of the three cases.
        player.addCompany("company_1", "build_carDealirship_1", "Europe Drive")->currentPriceStock = 12;
        player.own(c.home);
        EXPECT_EQ(getProfitAndExpenses(player.view()), c.rows) << c.home->idBuild;
    }
    // A default PlayerHoldings has none of the tables that view() fills in, and must give an empty
    // list instead of failing.
    EXPECT_TRUE(getProfitAndExpenses(PlayerHoldings{}).empty());
}

TEST(ProfitExpenses, JobCompaniesDividendsAndBank) {
    TestPlayer player;
    player.jobData->name = "Cashier";
    // An exact half: 150.5 rounds to the even 150 in the expected row.
    player.jobData->profitDay = 150.5;

    auto owned = player.addCompany("company_1", "build_carDealirship_1", "Europe Drive");
    owned->currentPriceStock = 12;
    owned->countStocksTotal = 750000;
    // The upgrade table has to be loaded before entries 1 and 3 are marked as bought further down,
    // as at() needs them to exist.
    owned->loadUpgrades();
    owned->myStocks = 375000;
    owned->myCompany = true;
    owned->updateInfoCompany(false, std::nullopt);  // profit 4500
    // Bought after updateInfoCompany has run, so the profit figures are out of date at this point.
    // The expected 4950, a tenth above 4500, appears only if building the list works them out
    // again.
    owned->dict_upgrades.at(1).bought = true;
    owned->dict_upgrades.at(3).bought = true;

    auto shares = player.addCompany("company_16", "build_cinema_2", "Filmland");
    shares->currentPriceStock = 12;
    // Dividends come to 0.13% of the value held: 1000 x 12 gives 15.6, and the owned company's
    // 375000 x 12 gives 5850. The next holding, 100 x 3, gives 0.39.
    shares->myStocks = 1000;  // 15.6 rounds to 16
    auto tiny = player.addCompany("company_4", "build_butik_1", "Street fashion");
    tiny->currentPriceStock = 3;
    tiny->myStocks = 100;  // 0.39 rounds to 0: no row
    player.addCompany("company_2", "build_nightClub_1", "Opera");

    player.bankData->paymentProfit = 10;
    player.bankData->paymentCredit = 261;

    // The order is part of the contract: pay first, then companies in table order with profit, tax
    // and dividends together, then deposit and credit. Opera has no shares and no row.
    const std::vector<Row> expected = {
        {"Cashier", "Per day", 150, In},
        {"Company Europe Drive", "Per day", 4950, In},
        {"Company Europe Drive (Tax)", "Per week", 1114, Out},
        {"Company Europe Drive (Dividends)", "Per week", 5850, In},
        {"Company Filmland (Dividends)", "Per week", 16, In},
        {"Deposit interest", "Per week", 10, In},
        {"Credit", "Per week", 261, Out},
    };
    EXPECT_EQ(getProfitAndExpenses(player.view()), expected);
    EXPECT_EQ(owned->profitAfterUpgrade, 4950) << "the list recomputes the upgrade figures";

    // A closed loan has no instalment and no row; a jobless player no pay row.
    player.bankData->paymentCredit = 0;
    // A view holds a raw pointer to the job, so a fresh one must be taken after this replacement.
    // One made earlier would point at the destroyed job.
    player.jobData = std::make_shared<Job>();
    auto rows = getProfitAndExpenses(player.view());
    EXPECT_EQ(rows.front().title, "Company Europe Drive");
    EXPECT_EQ(rows.back().title, "Deposit interest");
}

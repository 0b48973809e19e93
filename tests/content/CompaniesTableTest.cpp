/*
 * Loads the company table through DataGame and compares it with hand-written rows: order, share
 * counts, price history, profit and the links to buildings and player. The table is static state
 * shared by the tests, so the fixture seeds the global random generator before each test and
 * empties the table after it. Prices are drawn at random, so the tests recompute them from the
 * starting price and the stored history instead of expecting fixed figures. A load has to come
 * before hanging companies on places, because hanging reads the finished table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/Company.h"
#include "content/CompanyPlaces.h"
#include "content/DataGame.h"
#include "content/SharePrice.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "player/MyPlayer.h"

namespace {

// price is the starting price that the history is drawn from, not the price a loaded company ends
// up with.
struct Row {
    int number;
    const char* idBuild;
    const char* name;
    int32_t shares;
    double price;
    int32_t business;
};

// The rows with shares; every other row has none, price 0 and business points 0.
const Row kShareRows[] = {
    {1, "build_carDealirship_1", "Europe Drive", 750000, 12, 65},
    {4, "build_butik_1", "Street fashion", 400000, 1.5, 0},
    {11, "build_hotel_3", "President", 1900000, 13.4, 120},
    {16, "build_cinema_2", "Filmland", 1140000, 7, 50},
    {23, "build_casino_2", "Vegas", 20000000, 8, 350},
    {26, "build_fastfood_3", "Burgers", 2370000, 2.2, 0},
    {28, "build_cafe_2", "Bin Bon", 810000, 5.5, 0},
    {32, "build_restaurant_3", "5 Stars", 1445000, 3.7, 0},
    {36, "build_office_1", "Omega", 5000000, 2.5, 50},
    {37, "build_office_2", "Alpha", 4850000, 4.2, 75},
    {38, "build_office_3", "Zone", 6340000, 3.6, 80},
    {39, "build_office_4", "Beta", 3950000, 5.9, 120},
    {40, "build_office_5", "Technologies", 8100000, 7.1, 200},
    {41, "build_office_6", "Art Electronics", 8900000, 8, 325},
    {42, "build_office_7", "Life W", 7500000, 4.5, 215},
    {43, "build_office_8", "Space", 15000000, 29, 676},
    {44, "build_office_9", "Petroleum", 30000000, 64, 1000},
    {45, "build_office_10", "Wall District", 22500000, 42, 750},
    {46, "build_office_11", "TV", 18700000, 36, 600},
    {47, "build_office_12", "Central", 9000000, 15, 300},
    {48, "build_office_13", "Platinum", 16350000, 29, 700},
    {49, "build_office_14", "BTS", 12100000, 18, 400},
    {50, "build_office_15", "City Logistic", 9050000, 10, 340},
    {51, "build_office_16", "Technic", 7945000, 7, 250},
    {52, "build_office_17", "Droid", 11600000, 14, 400},
};

// Cents are rarely exact in binary, so p * 100 may miss a whole number by a tiny error; the
// tolerance absorbs that but still rejects a third decimal, as 1.234 gives 123.4.
bool hasAtMostTwoDecimals(double p) { return std::fabs(p * 100 - std::round(p * 100)) < 1e-6; }

// True when `next` is one history step from `prev` for some draw 80..119.
bool isOneStep(double prev, double next) {
    // The draw is not stored, so all forty values are tried. Exact equality works because the same
    // function on the same inputs gives the same double.
    for (int32_t r = 80; r < 120; ++r)
        if (stepSharePrice(prev, r) == next) return true;
    return false;
}

class CompaniesTable : public testing::Test {
protected:
    void SetUp() override {
        plat::Random::global().seed(20240611);
    }
    // Without this the static table would carry its companies over into the next test.
    void TearDown() override { DataGame::dict_Companies = {}; }
};

}  // namespace

TEST_F(CompaniesTable, FiftyTwoCompaniesInTableOrder) {
    DataGame::loadCompanies(nullptr);
    const auto& t = DataGame::dict_Companies;
    ASSERT_EQ(t.size(), 52u);
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Position i holds number i + 1, so the order is numeric; sorting the ids as text would
        // put company_10 before company_2.
        EXPECT_EQ(t.entryAt(i).first, "company_" + std::to_string(i + 1));
        EXPECT_EQ(t.entryAt(i).second->id, t.entryAt(i).first);
    }
    EXPECT_EQ(t.at("company_2")->idBuild, "build_nightClub_1");
    EXPECT_EQ(t.at("company_19")->idBuild, "build_aquapark_1");
    EXPECT_EQ(t.at("company_35")->idBuild, "build_hospital");
    EXPECT_EQ(t.at("company_35")->name, "Municipal");
    EXPECT_EQ(t.at("company_13")->name, "White elephant");
    // A set drops duplicates, so 52 entries at the end prove that no two companies share a
    // building.
    std::set<std::string> buildings;
    for (const auto& [id, c] : t) {
        buildings.insert(c->idBuild);
        EXPECT_TRUE(c->forSale);
        EXPECT_FALSE(c->myCompany);
        EXPECT_EQ(c->dict_upgrades.size(), 12u) << id;
        EXPECT_EQ(c->requirements.size(), 1u) << id;
    }
    EXPECT_EQ(buildings.size(), 52u) << "one company per building";
}

TEST_F(CompaniesTable, TwentyFiveCompaniesIssueShares) {
    DataGame::loadCompanies(nullptr);
    const auto& t = DataGame::dict_Companies;
    std::set<int> withShares;
    for (const Row& r : kShareRows) withShares.insert(r.number);
    int counted = 0;
    for (const auto& [id, c] : t) {
        if (c->countStocksTotal > 0) ++counted;
        // Cuts off the prefix and parses the rest: "company_43" gives 43.
        const int number = std::stoi(id.substr(std::string("company_").size()));
        if (withShares.count(number)) continue;
        EXPECT_EQ(c->countStocksTotal, 0) << id;
        EXPECT_EQ(c->controlStocksForBuy, 0) << id;
        EXPECT_EQ(c->currentPriceStock, 0) << id;
        // The fallback of -1 makes a missing key fail here; with 0 it would look like a real
        // requirement of 0 points.
        EXPECT_EQ(c->requirements.get("points_business", -1), 0) << id;
        EXPECT_EQ(c->dict_stockPriceByDays.size(), 12u) << id;
        for (const auto& [day, price] : c->dict_stockPriceByDays) EXPECT_EQ(price, 0) << id;
    }
    EXPECT_EQ(counted, 25);
    for (const Row& r : kShareRows) {
        const auto& c = t.at("company_" + std::to_string(r.number));
        EXPECT_EQ(c->idBuild, r.idBuild);
        EXPECT_EQ(c->name, r.name);
        EXPECT_EQ(c->countStocksTotal, r.shares) << r.name;
        // Half of the issue is the controlling stake: 750000 shares give 375000.
        EXPECT_EQ(c->controlStocksForBuy, r.shares / 2) << r.name;
        EXPECT_EQ(c->requirements.get("points_business", -1), r.business) << r.name;
    }
    EXPECT_EQ(t.at("company_43")->controlStocksForBuy, 7500000);
}

TEST_F(CompaniesTable, HistoryIsTwelveDrawnStepsFromTheStartingPrice) {
    DataGame::loadCompanies(nullptr);
    // Zero counts as a day, so -10 to 1 makes twelve entries; day 1 is the current price.
    const std::vector<int32_t> days = {-10, -9, -8, -7, -6, -5, -4, -3, -2, -1, 0, 1};
    for (const Row& r : kShareRows) {
        const auto& c = DataGame::dict_Companies.at("company_" + std::to_string(r.number));
        // The key order matters as well as the set, because the loop below chains each price to
        // the one before it.
        ASSERT_EQ(c->dict_stockPriceByDays.keys(), days) << r.name;
        // The starting price itself is not in the history: day -10 is already one step away from
        // it.
        double prev = r.price;
        for (const auto& [day, price] : c->dict_stockPriceByDays) {
            EXPECT_TRUE(hasAtMostTwoDecimals(price)) << r.name << " day " << day << ": " << price;
            EXPECT_TRUE(isOneStep(prev, price)) << r.name << " day " << day << ": " << prev << " -> " << price;
            prev = price;
        }
        EXPECT_EQ(c->currentPriceStock, c->dict_stockPriceByDays.at(1)) << r.name;
        // Twelve lowest draws leave about 0.0687 of the start and twelve highest give about 8.06
        // times it, so a start of 12 ends between roughly 0.82 and 96.8. The 0.06 is slack for
        // rounding to cents.
        EXPECT_GE(c->currentPriceStock, r.price * std::pow(0.8, 12) - 0.06) << r.name;
        EXPECT_LE(c->currentPriceStock, r.price * std::pow(1.19, 12) + 0.06) << r.name;
        EXPECT_DOUBLE_EQ(c->priceCompany, c->currentPriceStock * r.shares) << r.name;
        // Profit is a thousandth of the controlling stake's value: 375000 shares at a price of 10
        // would give 3750.
        EXPECT_EQ(c->profit, plat::roundHalfEven(c->currentPriceStock * (r.shares / 2) * 0.001)) << r.name;
    }
}

TEST_F(CompaniesTable, FirstProfitCountsTheControllingStake) {
    DataGame::dict_Companies = {};
    plat::Random::global().seed(7);
    DataGame::fillCompany(99, "build_test", "Test", 1000000, 10, "points_business", 5, "", 0, "points_charm", 3, "",
                          0, false, nullptr);
    const auto& c = DataGame::dict_Companies.at("company_99");
    EXPECT_EQ(c->requirements.keys(), (std::vector<std::string>{"points_business", "points_charm"}));
    EXPECT_FALSE(c->forSale);
    EXPECT_EQ(c->controlStocksForBuy, 500000);
    // Half of 1000000 shares times 0.001 is 500, hence the bare factor.
    EXPECT_EQ(c->profit, plat::roundHalfEven(c->currentPriceStock * 500));
    // The tax is a quarter of the profit after rounding, so profit has to be set first.
    EXPECT_EQ(c->taxEveryWeek, plat::roundHalfEven(c->profit * 0.25));
    EXPECT_TRUE(c->dict_upgrades.empty()) << "levels come with the table walk, after every history exists";
}

TEST_F(CompaniesTable, EachCompanyHangsOnItsActiveBuildingOnly) {
    auto stale = std::make_shared<Company>();
    // Two leftovers are put in on purpose: the list must be replaced, not appended to, to end with
    // one entry.
    CompanyList office8{stale, stale};
    CompanyList cinema1;
    DataGame::loadCompanies(nullptr);
    // The callback maps a building id to its list; null means there is nowhere to hang the
    // company, and it is skipped.
    hangCompaniesOnPlaces(DataGame::dict_Companies, [&](const std::string& id) -> CompanyList* {
        if (id == "build_office_8") return &office8;
        if (id == "build_cinema_1") return &cinema1;
        return nullptr;  // every other building, "build_casino_2" among them, is not active
    });
    const auto& t = DataGame::dict_Companies;
    ASSERT_EQ(office8.size(), 1u);
    EXPECT_EQ(office8[0], t.at("company_43"));
    ASSERT_EQ(cinema1.size(), 1u);
    EXPECT_EQ(cinema1[0], t.at("company_15"));
    // A company whose building is not active stays in the table; it just hangs nowhere.
    EXPECT_EQ(t.at("company_23")->idBuild, "build_casino_2");
    EXPECT_EQ(t.size(), 52u);
}

TEST_F(CompaniesTable, ThePlayerGetsTheSameCompanies) {
    MyPlayer player;
    DataGame::loadCompanies(&player);
    ASSERT_EQ(player.companies.size(), 52u);
    EXPECT_EQ(player.companies.keys(), DataGame::dict_Companies.keys());
    EXPECT_EQ(player.companies.at("company_43"), DataGame::dict_Companies.at("company_43")) << "shared, not copied";
    EXPECT_EQ(player.companies.at("company_43")->dict_upgrades.size(), 12u);
}

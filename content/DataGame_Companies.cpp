// The 52 companies of the city, one per building, 25 with shares.
#include <memory>
#include <string>

#include "content/Company.h"
#include "content/CompanyPlaces.h"
#include "content/DataGame.h"
#include "content/PlayerTables.h"
#include "content/SharePrice.h"
#include "platform/Random.h"
#include "platform/Scene.h"

// Columns: number, building, name, shares issued, starting share price,
// business points for the controlling stake.
void DataGame::loadCompanies(PlayerTables* myPlayer) {
    dict_Companies = {};
    // Fills only the first of the four requirement slots; the empty ids leave the others out. A
    // row with 0 business points still stores a points_business requirement of 0, because
    // fillCompany skips by empty id and not by zero points.
    auto row = [&](int32_t number, const char* idBuild, const char* name, int32_t shares, double price,
                   int32_t business) {
        fillCompany(number, idBuild, name, shares, price, "points_business", business, "", 0, "", 0, "", 0, true,
                    myPlayer);
    };
    // Read as: 750000 shares, so 375000 make the controlling stake, and 65 business points are
    // required. The 12 is only where the price walk begins; the company enters the game at the
    // price the walk ends on.
    row(1, "build_carDealirship_1", "Europe Drive", 750000, 12, 65);
    // A row without shares gets a stake of 0, yet it goes through the same price walk, starting
    // from 0.
    row(2, "build_nightClub_1", "Opera", 0, 0, 0);
    row(3, "build_nightClub_2", "Paradise", 0, 0, 0);
    row(4, "build_butik_1", "Street fashion", 400000, 1.5, 0);
    row(5, "build_butik_2", "Max", 0, 0, 0);
    row(6, "build_butik_3", "Empire", 0, 0, 0);
    row(7, "build_fitness_1", "GYM", 0, 0, 0);
    // Names repeat in this table, so a company has to be told apart by its id or its building, not
    // by name.
    row(8, "build_fitness_2", "GYM", 0, 0, 0);
    row(9, "build_hotel_1", "Green", 0, 0, 0);
    row(10, "build_hotel_2", "President", 0, 0, 0);
    row(11, "build_hotel_3", "President", 1900000, 13.4, 120);
    row(12, "build_bar_1", "Underground", 0, 0, 0);
    row(13, "build_bar_2", "White elephant", 0, 0, 0);
    row(14, "build_iceRink_1", "Everest", 0, 0, 0);
    row(15, "build_cinema_1", "Filmland", 0, 0, 0);
    row(16, "build_cinema_2", "Filmland", 1140000, 7, 50);
    row(17, "build_theatre_1", "Roman", 0, 0, 0);
    row(18, "build_bowling_1", "Booble", 0, 0, 0);
    row(19, "build_aquapark_1", "Poseidon", 0, 0, 0);
    row(20, "build_museum_1", "Antiquity", 0, 0, 0);
    row(21, "build_museum_2", "Modern", 0, 0, 0);
    row(22, "build_casino_1", "Gold Bet", 0, 0, 0);
    row(23, "build_casino_2", "Vegas", 20000000, 8, 350);
    row(24, "build_fastfood_1", "Burgers", 0, 0, 0);
    row(25, "build_fastfood_2", "Burgers", 0, 0, 0);
    row(26, "build_fastfood_3", "Burgers", 2370000, 2.2, 0);
    row(27, "build_cafe_1", "Chocolate", 0, 0, 0);
    row(28, "build_cafe_2", "Bin Bon", 810000, 5.5, 0);
    row(29, "build_cafe_3", "Steak", 0, 0, 0);
    row(30, "build_restaurant_1", "Ocean", 0, 0, 0);
    row(31, "build_restaurant_2", "Chief", 0, 0, 0);
    row(32, "build_restaurant_3", "5 Stars", 1445000, 3.7, 0);
    row(33, "build_cityHall_1", "Administration", 0, 0, 0);
    row(34, "build_bank_1", "Island", 0, 0, 0);
    // The one building id here without a number at its end. These strings must match the ids of
    // the scene's buildings exactly, or the company is not hung on its place.
    row(35, "build_hospital", "Municipal", 0, 0, 0);
    row(36, "build_office_1", "Omega", 5000000, 2.5, 50);
    row(37, "build_office_2", "Alpha", 4850000, 4.2, 75);
    row(38, "build_office_3", "Zone", 6340000, 3.6, 80);
    row(39, "build_office_4", "Beta", 3950000, 5.9, 120);
    row(40, "build_office_5", "Technologies", 8100000, 7.1, 200);
    row(41, "build_office_6", "Art Electronics", 8900000, 8, 325);
    row(42, "build_office_7", "Life W", 7500000, 4.5, 215);
    row(43, "build_office_8", "Space", 15000000, 29, 676);
    row(44, "build_office_9", "Petroleum", 30000000, 64, 1000);
    row(45, "build_office_10", "Wall District", 22500000, 42, 750);
    row(46, "build_office_11", "TV", 18700000, 36, 600);
    row(47, "build_office_12", "Central", 9000000, 15, 300);
    row(48, "build_office_13", "Platinum", 16350000, 29, 700);
    row(49, "build_office_14", "BTS", 12100000, 18, 400);
    row(50, "build_office_15", "City Logistic", 9050000, 10, 340);
    row(51, "build_office_16", "Technic", 7945000, 7, 250);
    row(52, "build_office_17", "Droid", 11600000, 14, 400);

    // Runs after the rows have been handed to the player. The records are held by shared_ptr, so
    // the change reaches whoever holds the same records.
    for (const auto& [id, company] : dict_Companies) company->loadUpgrades();
    // With no current scene the lookup is empty and this does nothing; the table itself is
    // complete either way.
    hangCompaniesOnPlaces(dict_Companies, activePlacesOf(plat::Scene::current()));
}

void DataGame::fillCompany(int32_t number, const std::string& idBuild, const std::string& name,
                           int32_t countStocksTotal, double currentPriceStock, const std::string& reqId_1,
                           int32_t points_1, const std::string& reqId_2, int32_t points_2,
                           const std::string& reqId_3, int32_t points_3, const std::string& reqId_4,
                           int32_t points_4, bool forSale, PlayerTables* myPlayer) {
    auto company = std::make_shared<Company>();
    company->id = "company_" + std::to_string(number);
    company->idBuild = idBuild;
    company->name = name;
    company->myCompany = false;
    company->forSale = forSale;
    company->countStocksTotal = countStocksTotal;
    // Integer division, so an odd share count would round down.
    company->controlStocksForBuy = countStocksTotal / 2;
    company->priceCompany = 0;
    company->profit = 0;
    // Only the start of the walk; generateHistoryPricesOfStocks overwrites it with the day-1
    // price.
    company->currentPriceStock = currentPriceStock;
    const std::pair<const std::string*, int32_t> reqs[] = {
        {&reqId_1, points_1}, {&reqId_2, points_2}, {&reqId_3, points_3}, {&reqId_4, points_4}};
    for (const auto& [reqId, points] : reqs)
        if (!reqId->empty()) company->requirements.set(*reqId, points);
    // Has to run before updateInfoCompany, which then finds the price history filled and the
    // current price settled.
    generateHistoryPricesOfStocks(company);
    // The last price drawn is the day-1 price, which a new player's day would pick.
    company->updateInfoCompany(true, std::nullopt);
    // The row must be in the table before the hand-over below. That hand-over is repeated for each
    // company, so the last call passes the full table.
    dict_Companies.set(company->id, company);
    // The table becomes the player's own from the new game on.
    if (myPlayer != nullptr) myPlayer->takeCompanies(dict_Companies);
}

// Walks the price from day -10 to day 1, twelve steps, each starting from the result of the step
// before. A second call would begin at the price the first one ended on, not at the price in the
// company row.
void DataGame::generateHistoryPricesOfStocks(const std::shared_ptr<Company>& company) {
    if (!company) return;
    company->dict_stockPriceByDays.clear();
    double p = company->currentPriceStock;
    for (int32_t day = -10; day <= 1; ++day) {
        p = stepSharePrice(p, plat::Random::global().range(80, 120));
        company->dict_stockPriceByDays.set(day, p);
    }
    // Keeps the current price equal to the history entry of day 1.
    company->currentPriceStock = p;
}

// The day's end economy on a player alone: no hub, no night, no screens.
#include <gtest/gtest.h>

#include <limits>

#include "content/Bank.h"
#include "content/Company.h"
#include "content/Job.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "player/DayEnd.h"
#include "tests/player/PlayerFixture.h"

namespace {

class DayEndTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        makeNewPlayer();
        player->list_infoEndDay.clear();
        plat::Random::global().seed(5);
    }
    DayEnd rules() { return DayEnd(*player, plat::Random::global()); }
    bool hasLine(const std::string& title, const std::string& value) const {
        for (const auto& r : player->list_infoEndDay)
            if (r.title == title && r.value == value) return true;
        return false;
    }
    Company& company(const std::string& name, bool mine, int32_t shares) {
        auto c = std::make_shared<Company>();
        c->id = c->name = name;
        c->myCompany = mine;
        c->myStocks = shares;
        c->countStocksTotal = 1000;
        c->currentPriceStock = 50;
        c->stockTrend = 100;
        player->companies.set(name, c);
        return *c;
    }
};

TEST_F(DayEndTest, TheJobsScheduleDecidesWorkEffectsAndPay) {
    struct Case {
        int32_t work, rest, dayWork;
        bool hospitalised;
        int32_t dayWorkAfter;
        float energyAfter;
        bool dayOffLine;
        double pay;
    };
    const Case cases[] = {
        {5, 2, 4, false, 5, 70, false, 150},  // the fifth work day
        {5, 2, 5, false, 6, 100, true, 0},    // the first rest day
        {5, 2, 7, false, 1, 70, false, 150},  // the week starts over
        {0, 0, 3, false, 1, 70, false, 150},  // no schedule: every day works
        {5, 2, 5, true, 5, 100, false, 150},  // hospital: the counter waits on a work day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.work) + "+" + std::to_string(c.rest) + " day " + std::to_string(c.dayWork));
        Job& job = *player->jobData;
        job.workDays = {c.work, c.rest};
        job.dayWork = c.dayWork;
        job.profitDay = 100;
        job.coefProfitWork = 1.5;
        job.energy = -30;
        job.emotions = -5;
        player->energy = 100;
        player->emotions = 50;
        player->companies = {};
        player->list_infoEndDay.clear();
        rules().jobDay(c.hospitalised);
        EXPECT_EQ(job.dayWork, c.dayWorkAfter);
        EXPECT_EQ(player->energy, c.energyAfter);
        EXPECT_EQ(player->emotions, c.energyAfter < 100 ? 45 : 50);
        EXPECT_EQ(hasLine("Today is a day off!", ""), c.dayOffLine);
        EXPECT_EQ(rules().totalProfit(), c.pay);
    }
}

TEST_F(DayEndTest, OnlyTheOpenCompaniesThePlayerOwnsAddToTheDaysProfit) {
    player->jobData = std::make_shared<Job>();  // the blank job pays nothing
    player->companies = {};
    EXPECT_EQ(rules().totalProfit(), 0);
    Company& held = company("Held", false, 500);
    held.profitAfterUpgrade = 0;
    EXPECT_EQ(rules().totalProfit(), 0) << "shares alone are no profit";
    Company& owned = company("Owned", true, 600);
    owned.daysClosed = 1;
    EXPECT_EQ(rules().totalProfit(), 0) << "a closed company earns nothing";
    owned.daysClosed = 0;
    EXPECT_GT(rules().totalProfit(), 0) << "a jobless owner of an open company has a day's profit";
}

TEST_F(DayEndTest, CompaniesDayMovesPricesCountsClosuresAndPaysDividendsAtTheWeeksEnd) {
    player->companies = {};
    player->day = 8;
    player->dayWeek = 8;
    Company& rising = company("Rising", false, 100);
    rising.stockTrend = 110;
    Company& recorded = company("Recorded", false, 100);
    recorded.stockTrend = 200;
    recorded.dict_stockPriceByDays.set(8, 70);
    Company& closed = company("Closed", true, 600);
    closed.daysClosed = 2;
    closed.taxAudit = true;
    Company& opening = company("Opening", true, 600);
    opening.daysClosed = 1;
    Company& open = company("Open", true, 0);
    open.taxAudit = open.fireInspection = open.immigrationInsperction = true;
    const double money = player->balance;

    rules().companiesDay();

    EXPECT_EQ(rising.currentPriceStock, 55);
    EXPECT_EQ(rising.dict_stockPriceByDays.get(8), 55);
    EXPECT_EQ(rising.stockTrend, 0);
    EXPECT_EQ(recorded.currentPriceStock, 50) << "the day's price was already set";
    EXPECT_EQ(recorded.dict_stockPriceByDays.get(8), 70);
    // Dividends of 0.13 % of the day's new price per share, held or owned alike.
    EXPECT_TRUE(hasLine("Rising Company's dividends", "+7$"));      // 55 x 100: 7.15
    EXPECT_TRUE(hasLine("Recorded Company's dividends", "+13$"));   // 100 x 100: 13
    EXPECT_TRUE(hasLine("Closed Company's dividends", "+39$"));     // 50 x 600: 39
    EXPECT_FALSE(hasLine("Open Company's dividends", "+0$"));
    EXPECT_EQ(player->balance, money + 7 + 13 + 39 + 39);

    EXPECT_EQ(closed.daysClosed, 1);
    EXPECT_TRUE(hasLine("Closed - days before opening", "1"));
    EXPECT_TRUE(closed.taxAudit) << "still closed, still audited";
    EXPECT_EQ(opening.daysClosed, 0);
    EXPECT_TRUE(hasLine("Opening", "opened"));
    EXPECT_FALSE(open.taxAudit || open.fireInspection || open.immigrationInsperction);

    // Mid-week: prices move, no dividends.
    player->list_infoEndDay.clear();
    player->day = 9;
    player->dayWeek = 3;
    rules().companiesDay();
    for (const auto& r : player->list_infoEndDay) EXPECT_EQ(r.title.find("dividends"), std::string::npos) << r.title;
}

TEST_F(DayEndTest, ABanditRaidTakesTwoToTenPercentAndCanCostControl) {
    player->companies = {};
    player->dayWeek = 2;
    Company& firm = company("Firm", true, 1000);
    firm.countStocksTotal = 2000;
    firm.banditRaid = true;
    rules().companiesDay();
    EXPECT_FALSE(firm.banditRaid);
    EXPECT_GE(firm.myStocks, 900);
    EXPECT_LE(firm.myStocks, 980);
    EXPECT_TRUE(hasLine("Stocks Firm", plat::numberText(1000 - firm.myStocks)));
    EXPECT_TRUE(firm.myCompany) << "more than 40 % of 2000 shares is still control";

    firm.myStocks = 810;
    firm.banditRaid = true;
    rules().companiesDay();
    EXPECT_LT(firm.myStocks, 800);
    EXPECT_FALSE(firm.myCompany);
}

TEST_F(DayEndTest, TheWeekChargesTheStartFlatsRentAndTheBoughtHomesBills) {
    startFlat->priceRent = 100;
    secondHome->priceRealty = 250000;
    secondHome->nameOfPlace = "House";
    Build* rented = addPlace("build_apartments_9");
    rented->priceRent = 40;
    rented->priceRealty = 90000;
    player->apartments = {};
    for (Build* b : {startFlat, secondHome, rented}) player->apartments.set(b->idBuild, b);
    player->dayWeek = 8;
    const double money = player->balance;
    rules().closeWeek();
    EXPECT_EQ(player->dayWeek, 1);
    EXPECT_TRUE(hasLine("Rent for apartments", "-100$"));
    EXPECT_TRUE(hasLine("Bill for House", "-250$"));
    EXPECT_EQ(player->list_infoEndDay.size(), 2u) << "a rented home has no bill";
    EXPECT_EQ(player->balance, money - 350);

    // The start flat given up: bills only.
    player->apartments.remove(MyPlayer::kStartFlat);
    player->list_infoEndDay.clear();
    player->dayWeek = 8;
    rules().closeWeek();
    EXPECT_FALSE(hasLine("Rent for apartments", "-100$"));
    EXPECT_TRUE(hasLine("Bill for House", "-250$"));

    // Not the week's end yet.
    player->list_infoEndDay.clear();
    player->dayWeek = 7;
    rules().closeWeek();
    EXPECT_EQ(player->dayWeek, 7);
    EXPECT_TRUE(player->list_infoEndDay.empty());
}

TEST_F(DayEndTest, TheNightsPenaltiesFollowWhereAndHowThePlayerSlept) {
    Build* cafe = addPlace("build_cafe_1");
    cafe->typeBuild = typeBuilds::cafe;
    Build* hotel = addPlace("build_hotel_1");
    hotel->typeBuild = typeBuilds::hotel;
    struct Case {
        const char* what;
        Build* at;
        float intox, food, emotions;
        bool hospitalised;
        float energy, health;
        size_t bubbles;
    };
    const Case cases[] = {
        {"a good night at the hotel", hotel, 0, 50, 50, false, 100, 80, 0},
        {"nowhere to sleep counts as home", nullptr, 0, 50, 50, false, 100, 80, 0},
        {"a night in the cafe", cafe, 0, 50, 50, false, 50, 80, 1},
        {"drunk", hotel, 60, 50, 50, false, 90, 80, 1},
        {"very drunk", hotel, 80, 50, 50, false, 85, 80, 1},
        {"hungry and sad", hotel, 0, 20, 20, false, 80, 80, 0},
        {"worn out loses health", cafe, 0, 5, 15, false, 30, 55, 2},
        {"not again after hospital", cafe, 0, 5, 15, true, 30, 80, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player->currentBuild = c.at ? c.at->gameObject() : nullptr;
        player->energy = 100;
        player->health = 80;
        player->intox = c.intox;
        player->food = c.food;
        player->emotions = c.emotions;
        EXPECT_EQ(rules().nightPenalties(c.hospitalised).size(), c.bubbles);
        EXPECT_EQ(player->energy, c.energy);
        EXPECT_EQ(player->health, c.health);
        EXPECT_EQ(player->intox, 0);
        EXPECT_GE(player->emotions, 0);
    }
}

TEST_F(DayEndTest, TheMorningCountsOnAndTheAccountsCloseTheDay) {
    player->day = std::numeric_limits<int32_t>::max();
    player->dayWeek = 3;
    player->food = 50;
    player->emotions = 50;
    player->energy = 10;
    rules().nextMorning();
    EXPECT_EQ(player->day, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(player->dayWeek, 4);
    EXPECT_EQ(player->energy, 100);
    EXPECT_EQ(player->food, -30) << "needs are floored only after the penalties";
    EXPECT_EQ(player->emotions, 30);

    player->actions_limit.set("build_cafe_1", std::make_shared<ActionMyPlayer>());
    player->bankData = std::make_shared<Bank>();
    player->bankData->summUnderPercents = 1000;
    player->bankData->paymentProfit = 10;
    player->bankData->dayPayment = 7;
    rules().closeAccounts();
    EXPECT_TRUE(player->actions_limit.empty());
    EXPECT_TRUE(hasLine("Deposit interest", "+10$")) << "the bank's seventh day";
}

}  // namespace

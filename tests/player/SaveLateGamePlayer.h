#pragma once
// A full late-game player for the save tests, the bench and the fuzz seeds:
// 52 companies with 198-day price histories and their upgrades, 132 tasks,
// three cars, homes with goods, six looks (one without pieces, two sharing
// theirs), events sharing one race car, a job also listed by a company,
// summary lines and a bank with a loan.
// tools/save-interop/SaveInterop.cs builds the very same player; keep the
// two in step, value for value.
#include <memory>
#include <string>

#include "player/MyPlayerData.h"

namespace savetest {

inline std::string num(int n) { return std::to_string(n); }

// Each call makes a new Job. The sharing comes from buildLateGamePlayer, which calls this once and
// hands the same pointer on.
inline std::shared_ptr<Job> lateGameJob() {
    auto j = std::make_shared<Job>();
    j->id = "job_12";
    j->name = "Senior developer";
    j->idExtraPoints = "points_IT";
    j->dayWork = 3;
    j->energy = -22.5f;
    j->emotions = -10.25f;
    j->lineOfWork = lineOfWork::IT;
    j->profitDay = 850;
    j->workDays = {5, 2};
    j->requirements.set("points_IT", 100);
    j->requirements.set("points_intellect", 80);
    return j;
}

// Every value follows from n, so a single company can be rebuilt alone, as the round trip test
// does with company 2. The day is the last key of the price history, and playerJob is used only
// for n = 3, where it must not be null.
inline std::shared_ptr<Company> lateGameCompany(int n, const std::shared_ptr<Job>& playerJob, int day) {
    auto c = std::make_shared<Company>();
    c->id = "company_" + num(n);
    c->idBuild = "build_company_" + num(n);
    c->name = "Company " + num(n);
    // The flags follow from divisibility, so companies carry different mixes of them. Company 50,
    // for example, has forSale, myCompany, fireUpgrade and securityUpgrade set, but not taxUpgrade
    // or hrUpgrade.
    c->forSale = n % 2 == 0;
    c->myCompany = n % 5 == 0;
    c->fireUpgrade = n % 10 == 0;
    c->taxUpgrade = n % 15 == 0;
    c->hrUpgrade = n % 20 == 0;
    c->securityUpgrade = n % 25 == 0;
    // Each of these four flags is set for exactly one company.
    c->fireInspection = n == 7;
    c->taxAudit = n == 10;
    c->immigrationInsperction = n == 15;
    c->banditRaid = n == 20;
    c->daysClosed = n % 4;
    c->extraPointBusiness = n % 2;
    c->extraPointPopulatiry = n % 3 == 0 ? 1 : 0;
    c->profit = 12.5 * n;
    c->profitAfterUpgrade = 13.75 * n;
    c->taxEveryWeek = 40.5 * n;
    c->stockTrend = n % 6 == 0 ? 2.5 : 0;
    c->priceCompany = 250000.0 * n;
    c->currentPriceStock = 100.0 + 3.5 * n;
    c->countStocksTotal = 10000 + 100 * n;
    c->controlStocksForBuy = 5000 + 50 * n;
    // Where myCompany is set, this equals controlStocksForBuy: company 10 has 5500 in both.
    // Elsewhere it is a small holding, such as 21 for company 3.
    c->myStocks = n % 5 == 0 ? 5000 + 50 * n : n * 7;
    // The keys start below zero and include the day itself. For company 1 the price is 101.0 on
    // day -10, 103.5 on day 0, which equals currentPriceStock, and 150.25 on day 187.
    for (int d = -10; d <= day; ++d) c->dict_stockPriceByDays.set(d, 100.0 + 3.5 * n + 0.25 * d);
    c->requirements.set("points_business", 5 * n);
    c->requirements.set("points_charm", n);
    // Stores the pointer, not a copy; the tests check that this job and the player's are one
    // object.
    if (n == 3) c->jobs.set(playerJob->id, playerJob);
    // A job that belongs to this company alone, next to the shared one in company 3. The other
    // companies keep an empty dictionary.
    if (n == 4) {
        auto j = std::make_shared<Job>();
        j->id = "job_40";
        j->name = "Shop manager";
        j->lineOfWork = lineOfWork::sales;
        j->profitDay = 320.5;
        j->workDays = {2, 2};
        j->requirements.set("points_sales", 30);
        c->jobs.set(j->id, j);
    }
    // The first n % 13 levels get true: none for company 13, all twelve for company 12. Level 3 of
    // company 5 becomes true, 15005.0, the enum value 3, 10.0, 65 and 6.
    for (int level = 1; level <= 12; ++level)
        c->dict_upgrades.set(level, UpgradeValues{level <= n % 13, 5000.0 * level + n, static_cast<typeUpgrade>(level),
                                                  level % 2 == 1 ? 10.0 : 0.0, 50 + 5 * level, 2 * level});
    return c;
}

inline std::shared_ptr<MyPlayerData> buildLateGamePlayer() {
    auto p = std::make_shared<MyPlayerData>();
    p->namePlayer = "Ann Lee";
    p->namePlayerID = "AnnLee_417";
    p->idLook = "Set_8_482913573104";
    p->currentDistrictID = "district_3";
    p->currentIdStoryTask = "";
    p->currentNumberStoryTask = 30;
    p->day = 187;
    p->dayWeek = 5;
    p->successWorkCounter = 14;
    p->energy = 62.5f;
    p->emotions = 81.25f;
    p->food = 47.75f;
    p->intox = 12.5f;
    p->health = 93.5f;
    p->sex = sex::female;
    p->skinIndex = 2;
    p->coefPoints = 2;
    p->points_charm = 77;
    p->points_intellect = 145;
    p->points_rhetoric = 96;
    p->points_strenght = 64;
    p->points_popularity = 512;
    p->points_criminal = 23;
    p->points_sport = 88;
    p->points_music = 12;
    p->points_dance = 9;
    p->points_cooking = 31;
    p->points_totalWork = 402;
    p->points_sales = 57;
    p->points_IT = 133;
    p->points_business = 268;
    p->points_design = 41;
    p->strengthPercent = 35.5f;
    p->attractivenessPercent = 48.25f;
    p->currentBuildID = "build_house_2";
    p->currentCarID = "";
    p->currentDayGift = 4;
    p->getGiftToday = true;
    p->nextDayGift = "";
    p->nextDateGift = {638514432000000000, 2};  // 2024-05-17, local time
    p->balance = 1234567.89;
    p->apartments = {"build_house_2", "build_villa_5"};

    for (int i = 0; i < 3; ++i) {
        auto car = std::make_shared<Car>();
        car->id = "car_41526370" + num(i);
        car->idCar = "Car_" + num(i + 1) + "A";
        car->nameCar = "Car " + num(i + 1);
        car->price = 25000.0 * (i + 1);
        car->petrolMax = 60;
        car->petrol = 30.5 - i;
        car->status = i + 1;
        car->stageUpgrade = i;
        car->points_charm = 10 * (i + 1);
        car->points_popularity = 5 * i;
        car->hp = 150.5f + 50 * i;
        car->speed = 180.25f + 20 * i;
        car->forSale = true;
        if (i < 2) car->idBuild = "build_house_2";
        car->pos_x = 12.5f * i;
        car->pos_y = 0.25f;
        car->pos_z = -3.75f * i;
        p->cars.set(*car->id, car);
    }

    const char* homes[] = {"build_house_2", "build_house_2", "build_house_2", "build_villa_5"};
    for (int g = 0; g < 4; ++g) {
        auto goods = std::make_shared<HomeGoods>();
        goods->id = "homeGoods_item_" + num(g);
        goods->idGoods = "homeGoods_" + num(g + 1);
        goods->idParent = homes[g];
        goods->name = "Goods " + num(g);
        goods->nameAction = "Use goods " + num(g);
        goods->price = 450.0 + 125 * g;
        goods->areaM2 = 2 + g;
        goods->indexIcon = g;
        goods->energy = 5.5f + g;
        goods->emotions = 3.25f * g;
        goods->calories = 0.5f * g;
        goods->needPointsID_1 = g % 2 == 0 ? "points_charm" : "";
        goods->needPointsCount_1 = 10 * g;
        if (!p->homeItems.contains(homes[g])) p->homeItems.set(homes[g], {});
        p->homeItems.at(homes[g]).push_back(goods);
    }
    p->homeItems.set("build_apartments_1", {});

    for (int c = 0; c < 4; ++c) {
        auto course = std::make_shared<Course>();
        course->id = "course_" + num(c + 1);
        course->idParentCourse = c == 0 ? "" : "course_" + num(c);
        course->idDistrict = "district_2";
        course->name = "Course " + num(c + 1);
        course->done = c < 3;
        course->price = 800.0 * (c + 1);
        course->level = c % 3 + 1;
        p->courses.set(course->id, course);
    }

    auto job = lateGameJob();
    for (int n = 1; n <= 52; ++n) {
        auto company = lateGameCompany(n, job, p->day);
        p->companies.set(company->id, company);
    }

    for (int k = 0; k < 3; ++k) {
        structClothesPlayer look;
        look.idLook = k == 0 ? p->idLook : "Set_" + num(k + 3) + "_10000" + num(k);
        look.idMainSet = "Set_" + num(k == 0 ? 8 : k + 3);
        look.list_extraSets = std::make_shared<structClothesPlayer::ExtraSets>();
        if (k == 0) {
            look.list_extraSets->set("ExtraSet_1", "TCP_Male_Item_1_2");
            look.list_extraSets->set("ExtraSet_2", "TCP_Male_Item_4");
        }
        if (k == 2) look.list_extraSets->set("ExtraSet_3", "");
        if (k == 1) look.idGlasses = "Glasses_2";
        if (k == 2) look.idSunglasses = "";
        if (k == 0) look.idWatches = "Watch_1";
        if (k == 2) look.idEarrings = "Earrings_3";
        look.idSkin = "Skin_2";
        look.idHead = "Head_4";
        look.idHairstyle = "TCP_Female_Hairstyle_03";
        if (k == 0) look.idBeard = "";
        look.price = 10.0 + 90 * k;
        look.points_charm = 3 * k;
        p->clothes.set(*look.idLook, look);
    }
    // A look without pieces (null, not empty) and two looks sharing theirs.
    auto sharedSets = std::make_shared<structClothesPlayer::ExtraSets>();
    sharedSets->set("ExtraSet_1", "TCP_Male_Item_9_1");
    for (int k = 3; k < 6; ++k) {
        structClothesPlayer look;
        look.idLook = "Set_" + num(k == 3 ? 1 : 9) + "_10000" + num(k);
        look.idMainSet = "Set_" + num(k == 3 ? 1 : 9);
        if (k > 3) look.list_extraSets = sharedSets;
        look.idSkin = "Skin_2";
        look.price = 25.5 * k;
        look.points_charm = k;
        p->clothes.set(*look.idLook, look);
    }

    for (int n = 1; n <= 132; ++n) {
        auto t = std::make_shared<Task>();
        t->id = "task_" + num(n);
        t->nameTask = "Task " + num(n);
        t->infoTask = "Reach goal " + num(n);
        t->done = n % 3 == 0;
        t->indexIcon = n % 20;
        t->type = static_cast<typeTask>(n);
        t->section = static_cast<sectionTasks>(1 + n % 7);
        t->countDone = n % 3 == 0 ? 10 : n % 10;
        t->countNeed = 10;
        t->moneyBonus = 100.0 * n;
        t->idPoints_1 = n % 4 == 0 ? "" : "points_business";
        t->countPoints_1 = n % 9;
        p->tasks.set(*t->id, t);
    }

    auto raceCar = std::make_shared<Car>();  // a catalogue row: no own id
    raceCar->idCar = "Car_5A";
    raceCar->price = 64000;
    raceCar->petrolMax = 70;
    raceCar->status = 3;
    raceCar->points_charm = 25;
    raceCar->points_popularity = 10;
    raceCar->hp = 420.5f;
    raceCar->speed = 290.75f;
    for (int e = 0; e < 3; ++e) {
        auto ev = std::make_shared<CityEvent>();
        ev->id = "event_" + num(e);
        if (e < 2) {
            ev->idImage = "icon_race";
            ev->nameEvent = "Street race";
            ev->description = "Win the race";
            ev->idPoint = "Race" + num(e + 1) + "_Start";
            ev->carRace = raceCar;
            ev->type = typeEvent::race;
            ev->mode = e == 1 ? modeEvent::win : modeEvent::none;
            ev->level = 6 + e;
            ev->needMoney = 5000 + 3000 * e;
            ev->needPetrol = 12.5;
            ev->bonus_money = e == 0 ? 15000 : 22000.5;
            ev->bonus_emotions = 10.5f;
            ev->dict_bonus_points.set("points_popularity", 3 + e);
            if (e == 1) ev->dict_bonus_points.set("points_sport", 2);
        } else {
            ev->idImage = "icon_tax";
            ev->nameEvent = "Tax audit";
            ev->idPoint = "build_company_10";
            ev->idCompany = "company_10";
            ev->type = typeEvent::company_tax;
            ev->level = 5;
            ev->needMoney = 12000;
            ev->bonus_moves = 3;
            ev->bonus_eggs = 2;
        }
        p->list_events.push_back(ev);
    }

    p->list_infoEndDay = {
        {typeInfoDay::profit, "Total profit", "+1520$", "green"},
        {typeInfoDay::expenses, "Credit payment", "-1250$", "red"},
        {typeInfoDay::other, "Points Business", "+4", "orange"},
        {typeInfoDay::eventDay, "Street race", "", "green"},
    };

    auto bank = std::make_shared<Bank>();
    bank->summUnderPercents = 250000;
    bank->actualPercentsForMySumm = 1.5;
    bank->summCredit = 15000;
    bank->creditRate = 10;
    bank->minSummCredit = 200;
    bank->maxSummCredit = 20000;
    bank->paymentProfit = 3750;
    bank->paymentCredit = 1250;
    bank->typeTimeCredit = 2;
    bank->daysCredit = 62;
    bank->dayCounterCredit = 3;
    bank->dayPayment = 5;
    bank->statusHistoryBank = 1;
    p->bankData = bank;
    p->jobData = job;
    return p;
}

}  // namespace savetest

/*
 * Defines the scoped enums shared across the game and pairs each with a plat::EnumInfo
 * specialization that holds its type name as text. The text is a separate literal, so renaming the
 * C++ enum leaves the saved name alone, while editing the literal changes it and cuts the tie to
 * existing saves. Values are written out one by one, so reordering lines is harmless, but a number
 * already in saves has to keep its meaning. A new member therefore takes an unused number.
 */
#pragma once
// The game's global enums. All of them are 32-bit and carry their wire name,
// since the save file writes enum members by type name and value.
#include <cstdint>
#include <string_view>

#include "platform/Reflect.h"

// Kind of a place of the city.
enum class typeBuilds : int32_t {
    none = 0,
    apartment = 1,
    house = 2,
    bank = 3,
    hotel = 4,
    supermarket = 5,
    butik = 6,
    carDealirship = 7,
    fastfood = 8,
    cafe = 9,
    gasStation = 10,
    bar = 11,
    nightClub = 12,
    bookstore = 13,
    office = 14,
    fitness = 15,
    hospital = 16,
    museum = 17,
    theatre = 18,
    iceRink = 19,
    bowling = 20,
    cinema = 21,
    aquaPark = 22,
    goodsStore = 23,
    university = 24,
    restaurant = 25,
    barbershop = 26,
    casino = 27,
    cityHall = 28,
};
// The specialization has to be seen before any code uses EnumInfo for this enum, which is why it
// follows the enum directly in the same header. Code that used the primary template first would
// make the program ill-formed.
template <>
struct plat::EnumInfo<typeBuilds> {
    // A static constexpr data member is implicitly inline since C++17, so including this header in
    // many source files gives no duplicate definitions.
    static constexpr std::string_view name = "typeBuilds";
};

// Size class of a place.
enum class sizeBuilds : int32_t {
    // Values rise with size and none sorts below small, so relational operators on two sizeBuilds
    // values compare them by size; a new size put between two others would need renumbering and so
    // break saved values.
    none = 0,
    small = 1,
    middle = 2,
    big = 3,
    extraBig = 4,
};
template <>
struct plat::EnumInfo<sizeBuilds> {
    static constexpr std::string_view name = "sizeBuilds";
};

// The hero's sex; picks the male or female model parts.
enum class sex : int32_t {
    // A value-initialised sex is neither male nor female, so a plain test against male sends none
    // down the female path.
    none = 0,
    male = 1,
    female = 2,
};
template <>
struct plat::EnumInfo<sex> {
    static constexpr std::string_view name = "sex";
};

// Line of a job; the office career and most careers use none.
enum class lineOfWork : int32_t {
    none = 0,
    // These numbers don't line up with sectionTasks: sport is 6 here and 4 there, and 4 here is
    // showBusiness. Convert between the two by name, not with a cast.
    IT = 1,
    sales = 2,
    design = 3,
    showBusiness = 4,
    politics = 5,
    sport = 6,
    criminal = 7,
};
template <>
struct plat::EnumInfo<lineOfWork> {
    static constexpr std::string_view name = "lineOfWork";
};

// Kind of a company upgrade level (spelling kept: it is saved by name).
enum class typeUpgrade : int32_t {
    none = 0,
    // The figure in a name is not the stored value: profit15 is 3 and tax15 is 4. Up to 6, profit
    // kinds are odd and tax kinds even, but taxUpgrade at 9 breaks that pattern, so parity can't
    // tell them apart.
    profit10 = 1,
    tax10 = 2,
    profit15 = 3,
    tax15 = 4,
    profit20 = 5,
    tax20 = 6,
    popularity1 = 7,
    business1 = 8,
    taxUpgrade = 9,
    fireUpgrade = 10,
    securityUpgrate = 11,
    hrUpgrade = 12,
};
template <>
struct plat::EnumInfo<typeUpgrade> {
    static constexpr std::string_view name = "typeUpgrade";
};

// Section of a goal task, the tabs of the task list.
enum class sectionTasks : int32_t {
    none = 0,
    business = 1,
    crime = 2,
    career = 3,
    sport = 4,
    showBusiness = 5,
    politics = 6,
    life = 7,
};
template <>
struct plat::EnumInfo<sectionTasks> {
    static constexpr std::string_view name = "sectionTasks";
};

// Kind of a line of the day summary.
enum class typeInfoDay : int32_t {
    // Zero is a real kind here, not an absent one: a line whose kind was never set reads as other.
    other = 0,
    profit = 1,
    expenses = 2,
    eventDay = 3,
};
template <>
struct plat::EnumInfo<typeInfoDay> {
    static constexpr std::string_view name = "typeInfoDay";
};

// Kind of a city event.
enum class typeEvent : int32_t {
    none = 0,
    race = 1,
    // The extraJob values sit one below their lineOfWork namesakes from showBusiness on, for
    // example politics is 4 here and 5 there. extraJobCareer at 2 has no such partner, since 3
    // there is design.
    extraJobCareer = 2,
    extraJobShowBusiness = 3,
    extraJobPolitics = 4,
    extraJobSport = 5,
    extraJobCriminal = 6,
    buildEvent = 7,
    company_news = 8,
    // Values 9 and 10 share the subjects tax and fire with typeUpgrade, but 11 and 12 are
    // immigration and criminal here against securityUpgrate and hrUpgrade there, so a cast between
    // the enums doesn't pair them by name.
    company_tax = 9,
    company_fire = 10,
    company_immigration = 11,
    company_criminal = 12,
};
template <>
struct plat::EnumInfo<typeEvent> {
    static constexpr std::string_view name = "typeEvent";
};

// Outcome of a race.
enum class modeEvent : int32_t {
    // Because none differs from defeat, a test for "not win" also catches a race without an
    // outcome.
    none = 0,
    win = 1,
    defeat = 2,
};
template <>
struct plat::EnumInfo<modeEvent> {
    static constexpr std::string_view name = "modeEvent";
};

// Kind of a place action row.
enum class typeActions : int32_t {
    none = 0,
    action = 1,
    product = 2,
    work = 3,
    dialog = 4,
    food = 5,
    book = 6,
    quitMyJob = 7,
    lecture = 8,
    // The same word may appear in several enums because they are scoped: taxi is 9 here and 1 in
    // typeCar, and the compiler rejects mixing them without a cast.
    taxi = 9,
    refuelCar = 10,
    sitInCar = 11,
    getOutCar = 12,
    ads_FullIndicators = 13,
    answer = 14,
    putOnBlack = 15,
    putOnRed = 16,
    comeInBuild = 17,
};
template <>
struct plat::EnumInfo<typeActions> {
    static constexpr std::string_view name = "typeActions";
};

// Traffic car classes.
enum class classesOfCars : int32_t {
    // Zero means all, so a value-initialised class reads as every class rather than as no class.
    all = 0,
    lowClass = 1,
    middleClass = 2,
    luxeClass = 3,
    special = 4,
    bigCar = 5,
};
template <>
struct plat::EnumInfo<classesOfCars> {
    static constexpr std::string_view name = "classesOfCars";
};

// Kind of a moving car.
enum class typeCar : int32_t {
    none = 0,
    taxi = 1,
    traffic = 2,
};
template <>
struct plat::EnumInfo<typeCar> {
    static constexpr std::string_view name = "typeCar";
};

// Job.typeJob; nothing sets it, it stays none but is saved.
enum class typeJob : int32_t {
    none = 0,
    manager = 1,
    seller = 2,
    iceRinkCarDriver = 3,
    ticketController = 4,
    mechanic = 5,
    fitnessInstructor = 6,
    cashier = 7,
    cook = 8,
    generalManagerFood = 9,
    hostess = 10,
    waiter = 11,
    ITAdministrator = 12,
    interiorDesigner = 13,
    roomCleaner = 14,
    barman = 15,
    dancerGoGo = 16,
    dj = 17,
    administratorMarket = 18,
    directorMarket = 19,
    managerButik = 20,
    leadManagerButik = 21,
    developer = 22,
    DBMSAdministrator = 23,
    HeadITDepartment = 24,
    HeadSalesDepartment = 25,
    leadDesigner = 26,
    designer = 27,
    assistantJudge = 28,
    pressSecretary = 29,
    districtChairman = 30,
    stylist = 31,
    operationSpecialist = 32,
    dealerCasino = 33,
    administratorHotel = 34,
    actor = 35,
    qualityController = 36,
    headOfSecurityService = 37,
    mainLifeguard = 38,
    directorCinema = 39,
    chef = 40,
    tvHost = 41,
    soundEngineer = 42,
    directorSales = 43,
    mayorCity = 44,
};
template <>
struct plat::EnumInfo<typeJob> {
    // The literal matters even though the value stays none, because the type name is written to
    // the save along with it.
    static constexpr std::string_view name = "typeJob";
};

// The goal a task counts or checks; each value belongs to exactly one catalogue task.
enum class typeTask : int32_t {
    none = 0,
    // Values run in blocks by theme: career, show business, politics, sport, crime, business, then
    // life. This is not the order of sectionTasks, where business comes first. Numbers in the
    // names are spelling only: getJobCareer_profit150 is 2.
    getJobCareer_first = 1,
    getJobCareer_profit150 = 2,
    getJobCareer_profit200 = 3,
    getJobCareer_profit350 = 4,
    getJobCareer_profit550 = 5,
    getJobCareer_profit850 = 6,
    getJobCareer_profit1600 = 7,
    getJobCareer_profit2000 = 8,
    pointsCareer_25 = 9,
    pointsCareer_100 = 10,
    pointsCareer_250 = 11,
    pointsCareer_500 = 12,
    getPromotion_1 = 13,
    getPromotion_5 = 14,
    buyClothesCareer_3 = 15,
    buyClothesCareer_10 = 16,
    buyCarCareer_business = 17,
    depositBank_100000 = 18,
    extraWorkCareer_5 = 19,
    extraWorkCareer_15 = 20,
    extraWorkCareer_50 = 21,
    doneAllTasksCareer = 22,
    // This career task sits after doneAllTasksCareer, so a doneAllTasks value doesn't always close
    // its block and can't serve as the block's upper bound.
    completeFirstWorkDay = 23,
    getJobShowBusiness_profit140 = 24,
    getJobShowBusiness_profit300 = 25,
    getJobShowBusiness_profit650 = 26,
    getJobShowBusiness_profit1400 = 27,
    getJobShowBusiness_profit4500 = 28,
    getJobShowBusiness_profit8000 = 29,
    pointsAttractiveness_25 = 30,
    pointsAttractiveness_100 = 31,
    pointsAttractiveness_250 = 32,
    pointsAttractiveness_500 = 33,
    buyClothesShowBusiness_3 = 34,
    buyClothesShowBusiness_10 = 35,
    extraWorkShowBusiness_5 = 36,
    extraWorkShowBusiness_20 = 37,
    extraWorkShowBusiness_50 = 38,
    buyCarCareer_showBusiness = 39,
    // The popularity goals are split: 100 and 500 are 40 and 41 here, 1000 and 2000 are 48 and 49
    // among the politics tasks. A range test from 40 to 49 would also catch
    // doneAllTasksShowBusiness and the politics jobs.
    pointsPopularity_100 = 40,
    pointsPopularity_500 = 41,
    doneAllTasksShowBusiness = 42,
    getJobPolitics_profit600 = 43,
    getJobPolitics_profit1895 = 44,
    getJobPolitics_profit3500 = 45,
    getJobPolitics_profit7700 = 46,
    getJobPolitics_profit18500 = 47,
    pointsPopularity_1000 = 48,
    pointsPopularity_2000 = 49,
    buyCarCareer_Politics = 50,
    extraWorkPolitics_5 = 51,
    extraWorkPolitics_20 = 52,
    extraWorkPolitics_50 = 53,
    doneAllTasksPolitics = 54,
    getJobSport_profit110 = 55,
    getJobSport_profit300 = 56,
    getJobSport_profit790 = 57,
    getJobSport_profit1400 = 58,
    getJobSport_profit5000 = 59,
    getJobSport_profit8900 = 60,
    pointsSport_100 = 61,
    pointsSport_250 = 62,
    pointsSport_500 = 63,
    pointsStrenght_100 = 64,
    pointsStrenght_300 = 65,
    extraWorkSport_5 = 66,
    extraWorkSport_20 = 67,
    extraWorkSport_50 = 68,
    doneAllTasksSport = 69,
    getJobCrime_profit100 = 70,
    getJobCrime_profit250 = 71,
    getJobCrime_profit650 = 72,
    getJobCrime_profit1000 = 73,
    getJobCrime_profit2000 = 74,
    getJobCrime_profit6000 = 75,
    pointsCriminal_50 = 76,
    pointsCriminal_200 = 77,
    pointsCriminal_500 = 78,
    extraWorkCriminal_5 = 79,
    extraWorkCriminal_20 = 80,
    extraWorkCriminal_50 = 81,
    doneAllTasksCriminal = 82,
    pointsBusiness_50 = 83,
    pointsBusiness_250 = 84,
    pointsBusiness_500 = 85,
    pointsBusiness_1000 = 86,
    buyBusiness_1 = 87,
    buyBusiness_5 = 88,
    buyBusiness_10 = 89,
    executeNewsEvents_10 = 90,
    executeNewsEvents_30 = 91,
    executeNewsEvents_100 = 92,
    upgradeLevel5Business_1 = 93,
    upgradeLevel5Business_3 = 94,
    maxUpgradeBusiness_1 = 95,
    maxUpgradeBusiness_3 = 96,
    payBribes_5 = 97,
    payBribes_20 = 98,
    buyBestBusiness = 99,
    buyStocksSumm_10000 = 100,
    buyStocksSumm_250000 = 101,
    buyStocksSumm_1000000 = 102,
    buyStocksSumm_100000000 = 103,
    sellStocksSumm_10000 = 104,
    sellStocksSumm_250000 = 105,
    sellStocksSumm_1000000 = 106,
    sellStocksSumm_100000000 = 107,
    doneAllTasksBusiness = 108,
    watchAdsAny_5 = 109,
    watchAdsAny_15 = 110,
    winRaces_5 = 111,
    winRaces_15 = 112,
    winRaces_50 = 113,
    executeCityEvents_10 = 114,
    executeCityEvents_50 = 115,
    executeCityEvents_150 = 116,
    buyAnyClothes_25 = 117,
    buyAnyClothes_50 = 118,
    upgradeFullCar_1 = 119,
    upgradeFullCar_5 = 120,
    collectSportcars_1 = 121,
    collectSportcars_3 = 122,
    daysInGame_100 = 123,
    collectGifts7 = 124,
    balance_10000 = 125,
    balance_250000 = 126,
    balance_1000000 = 127,
    balance_100000000 = 128,
    balance_1000000000 = 129,
    winCasino_100000 = 130,
    winCasino_5000000 = 131,
    // Values run without a gap from 0 to 132, so the next free number is 133.
    doneAllTasksLife = 132,
};
template <>
struct plat::EnumInfo<typeTask> {
    static constexpr std::string_view name = "typeTask";
};

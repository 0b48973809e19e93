/*
 * Decides whether a task's goal is met, from the task's type number and the player's present
 * state. Tables tie type numbers to thresholds, and one chain of lookups tries them in turn until
 * one claims the type; counters and a few single cases are handled by switches. Types 1 to 132 are
 * each claimed in exactly one place, so the order of the lookups does not affect the answer.
 * Nothing here changes the player or the task.
 */
#include "player/GoalTaskRules.h"

#include <string>
#include <string_view>

#include "content/Task.h"
#include "platform/Numbers.h"
#include "player/MyPlayer.h"

namespace {

using Points = int32_t (*)(const MyPlayer&);

// The function pointer picks which of the player's points count, so a new goal on the same points
// needs only a table row.
struct PointsGoal {
    int32_t type;
    Points points;
    int32_t need;
};

struct JobGoal {
    int32_t type;
    lineOfWork line;
    double minPay;  // the first career job needs any pay above 0 instead
};

struct CarGoal {
    int32_t type;
    std::string_view nameContains;
    int32_t need;
};

// Serves both the company counts and the balance goals; which one is meant depends on the table
// the row sits in.
struct AmountGoal {
    int32_t type;
    double need;
};

int32_t totalWork(const MyPlayer& p) { return p.points_totalWork; }
// Charm counts with its bonus, unlike the other points here. The sum saturates, so two large
// values cannot wrap round to a negative one and undo a goal.
int32_t charm(const MyPlayer& p) {
    const auto [own, bonus] = p.getCharm();
    return plat::addSaturating(own, bonus);
}
int32_t popularity(const MyPlayer& p) { return p.points_popularity; }
int32_t sport(const MyPlayer& p) { return p.points_sport; }
int32_t strenght(const MyPlayer& p) { return p.points_strenght; }
int32_t criminal(const MyPlayer& p) { return p.points_criminal; }
int32_t business(const MyPlayer& p) { return p.points_business; }

constexpr PointsGoal kPointsGoals[] = {
    {9, totalWork, 25},    {10, totalWork, 100},  {11, totalWork, 250},  {12, totalWork, 500},
    {30, charm, 25},       {31, charm, 100},      {32, charm, 250},      {33, charm, 500},
    {40, popularity, 100}, {41, popularity, 500}, {48, popularity, 1000}, {49, popularity, 2000},
    {61, sport, 100},      {62, sport, 250},      {63, sport, 500},
    {64, strenght, 100},   {65, strenght, 300},
    {76, criminal, 50},    {77, criminal, 200},   {78, criminal, 500},
    {83, business, 50},    {84, business, 250},   {85, business, 500},   {86, business, 1000},
};

constexpr JobGoal kJobGoals[] = {
    {1, lineOfWork::none, 0},             {2, lineOfWork::none, 150},
    {3, lineOfWork::none, 200},           {4, lineOfWork::none, 350},
    {5, lineOfWork::none, 550},           {6, lineOfWork::none, 850},
    {7, lineOfWork::none, 1600},          {8, lineOfWork::none, 2000},
    {24, lineOfWork::showBusiness, 140},  {25, lineOfWork::showBusiness, 300},
    {26, lineOfWork::showBusiness, 650},  {27, lineOfWork::showBusiness, 1400},
    {28, lineOfWork::showBusiness, 4500}, {29, lineOfWork::showBusiness, 8000},
    {43, lineOfWork::politics, 600},      {44, lineOfWork::politics, 1895},
    {45, lineOfWork::politics, 3500},     {46, lineOfWork::politics, 7700},
    {47, lineOfWork::politics, 18500},
    {55, lineOfWork::sport, 110},         {56, lineOfWork::sport, 300},
    {57, lineOfWork::sport, 790},         {58, lineOfWork::sport, 1400},
    {59, lineOfWork::sport, 5000},        {60, lineOfWork::sport, 8900},
    {70, lineOfWork::criminal, 100},      {71, lineOfWork::criminal, 250},
    {72, lineOfWork::criminal, 650},      {73, lineOfWork::criminal, 1000},
    {74, lineOfWork::criminal, 2000},     {75, lineOfWork::criminal, 6000},
};

constexpr CarGoal kCarGoals[] = {
    {17, "Business", 1}, {39, "Hot rod", 1}, {50, "Limousine", 1}, {121, "Sportcar", 1}, {122, "Sportcar", 3},
};

constexpr AmountGoal kCompanyGoals[] = {{87, 1}, {88, 5}, {89, 10}};
constexpr AmountGoal kBalanceGoals[] = {
    {125, 10000}, {126, 250000}, {127, 1000000}, {128, 100000000}, {129, 1000000000},
};

// Read in both directions: doneAllGoalOf goes from section to type, holds from type to section.
// Both take the first match, so a section or a type may appear once only.
constexpr std::pair<sectionTasks, int32_t> kDoneAllGoals[] = {
    {sectionTasks::career, 22}, {sectionTasks::showBusiness, 42}, {sectionTasks::politics, 54},
    {sectionTasks::sport, 69},  {sectionTasks::crime, 82},        {sectionTasks::business, 108},
    {sectionTasks::life, 132},
};

constexpr const char* kOilCompanyPlace = "build_office_9";

// Null means the table does not know the type, which is how holds moves on to the next table. A
// found row points into the static table and stays valid.
template <class Row, std::size_t N>
const Row* rowOf(const Row (&table)[N], int32_t type) {
    for (const Row& r : table)
        if (r.type == type) return &r;
    return nullptr;
}

// The line of work has to match as well as the pay: type 44 holds for a politics job paying 1895 a
// day, but not for one paying 1894 or for a sport job paying 5000.
bool jobGoalHolds(const MyPlayer& p, const JobGoal& goal) {
    // The base pay counts, not the pay after the job's multiplier.
    if (!p.jobData || p.jobData->lineOfWork != goal.line) return false;
    // The table's minimum of 0 would let an unpaid job pass the comparison below, so this type
    // asks for strictly more than 0.
    if (goal.type == 1) return p.jobData->profitDay > 0;
    return p.jobData->profitDay >= goal.minPay;
}

// Being in the player's list is not enough: the entry must be non-null, sit in that one building
// and be marked as the player's own.
bool ownsOilCompany(const MyPlayer& p) {
    for (const auto& [id, company] : p.companies)
        if (company && company->idBuild == kOilCompanyPlace && company->myCompany) return true;
    return false;
}

}  // namespace

// Gives the points held and the points needed. The first may exceed the second: 80 own charm and
// 25 bonus against type 31 give 105 and 100.
std::optional<std::pair<int32_t, int32_t>> GoalTaskRules::pointsProgress(const MyPlayer& player, typeTask type) {
    const PointsGoal* goal = rowOf(kPointsGoals, static_cast<int32_t>(type));
    if (!goal) return std::nullopt;
    return std::pair{goal->points(player), goal->need};
}

// These goals rest on the count stored in the task itself, not on the player's state. The ranges
// leave out 99 and 108, which holds decides by other means.
bool GoalTaskRules::isCounterGoal(typeTask type) {
    const int32_t t = static_cast<int32_t>(type);
    switch (t) {
        case 13: case 14: case 15: case 16: case 19: case 20: case 21: case 23:
        case 34: case 35: case 36: case 37: case 38:
        case 51: case 52: case 53: case 66: case 67: case 68: case 79: case 80: case 81:
        case 124: case 130: case 131:
            return true;
        default:
            return (t >= 90 && t <= 98) || (t >= 100 && t <= 107) || (t >= 109 && t <= 120);
    }
}

typeTask GoalTaskRules::doneAllGoalOf(sectionTasks section) {
    for (const auto& [s, type] : kDoneAllGoals)
        if (s == section) return static_cast<typeTask>(type);
    return typeTask::none;
}

// Works from the state at the time of the call, so a balance goal stops holding once the money is
// spent.
bool GoalTaskRules::holds(const MyPlayer& player, const Task& task) {
    const int32_t t = static_cast<int32_t>(task.type);
    if (t == 0) return false;
    if (isCounterGoal(task.type)) return task.countDone >= task.countNeed;
    if (const auto progress = pointsProgress(player, task.type)) return progress->first >= progress->second;
    if (const JobGoal* job = rowOf(kJobGoals, t)) return jobGoalHolds(player, *job);
    // The number of matching cars is compared, so types 121 and 122 share a name and differ only
    // in needing 1 or 3.
    if (const CarGoal* car = rowOf(kCarGoals, t)) return player.findCarForTask(std::string(car->nameContains)) >= car->need;
    if (const AmountGoal* g = rowOf(kCompanyGoals, t)) return player.getCountMyCompanies() >= g->need;
    if (const AmountGoal* g = rowOf(kBalanceGoals, t)) return player.balance >= g->need;
    for (const auto& [section, type] : kDoneAllGoals)
        if (type == t) return player.checkAllTaskDoneLine(section);
    switch (t) {
        case 18: return player.bankData && player.bankData->summUnderPercents >= 100000;
        case 99: return ownsOilCompany(player);
        case 123: return player.day >= 100;
        default: return false;  // a type the game does not know never completes
    }
}

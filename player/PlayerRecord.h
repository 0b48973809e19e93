/*
 * Holds the player's state as plain members with defaults, plus a compile-time list that pairs
 * them with their names in the file. Game code changes the members through the live player, and
 * the saved record copies them through this shared base. MyPlayerData::fields() passes its three
 * extra members to fieldsWith() to get the whole description. Copying the struct copies shared
 * pointers, not the objects behind them, so a copy and its source see each other's changes to a
 * car or a task.
 */
#pragma once
// The player's members that the save file keeps as they are, declared once
// for the live player (MyPlayer) and its saved record (MyPlayerData), both
// of which derive from it; in the order the file keeps them.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/Bank.h"
#include "content/Car.h"
#include "content/CityEvent.h"
#include "content/Company.h"
#include "content/Course.h"
#include "content/Enums.h"
#include "content/HomeGoods.h"
#include "content/Job.h"
#include "content/Task.h"
#include "content/structClothesPlayer.h"
#include "platform/OrderedDict.h"
#include "platform/Reflect.h"
#include "player/InfoEndDayRow.h"

// A new saved member needs both a declaration here and an entry in fieldsWith(); with the
// declaration alone it would exist in memory but be absent from the description built for the
// file.
struct PlayerRecord {
    std::string namePlayer;
    std::string namePlayerID;
    std::string idLook;
    std::string currentDistrictID;
    std::string currentIdStoryTask;
    int32_t currentNumberStoryTask = 0;
    // Counts from 1; MyPlayerData::mendDays() raises a smaller value to 1.
    int32_t day = 1;
    // Runs from 1 to 7; mendDays() clamps a value outside that range to the nearer end.
    int32_t dayWeek = 1;
    int32_t successWorkCounter = 0;
    float energy = 0;
    float emotions = 0;
    float food = 0;
    // Raised by an action's own intox value. On the scale of Night::drinkPenalty(), 59 costs
    // nothing, 60 costs 10 energy and 80 costs 15.
    float intox = 0;
    // 100 counts as fully healthy: PlaceAction::refusal() turns a hospital action down at that
    // value.
    float health = 0;
    ::sex sex = ::sex::none;
    float weight = 0;
    float ccalToday = 0;
    float ccalNorm = 0;
    float ccalCounter = 0;
    int32_t skinIndex = 0;
    int32_t medPayment = 0;
    int32_t coefPoints = 1;
    int32_t points_charm = 0;
    int32_t points_intellect = 0;
    int32_t points_rhetoric = 0;
    // The spelling matters: PlaceAction passes "points_strenght" to updateParametr(), and
    // fieldsWith() uses it as the member's name in the file. Changing it in one place would break
    // the match.
    int32_t points_strenght = 0;
    int32_t points_popularity = 0;
    int32_t points_criminal = 0;
    int32_t points_sport = 0;
    int32_t points_music = 0;
    int32_t points_dance = 0;
    int32_t points_cooking = 0;
    int32_t points_totalWork = 0;
    int32_t points_sales = 0;
    int32_t points_IT = 0;
    int32_t points_business = 0;
    int32_t points_design = 0;
    // Workout progress towards the next points_strenght: at 100 or more, PlaceAction::complete()
    // takes off 100 and adds one point, so 103 becomes 3.
    float strengthPercent = 0;
    // Works like strengthPercent, but feeds points_charm.
    float attractivenessPercent = 0;
    std::string currentBuildID;
    std::string currentCarID;
    int32_t currentDayGift = 0;
    bool getGiftToday = false;
    std::string nextDayGift;
    plat::DateTime nextDateGift;  // ticks 0: unset
    // A double, so it can hold infinity or NaN; MyPlayerData::beyondTheGame() reports both.
    double balance = 0;
    // (the saved record's own members stand here in the file)
    plat::OrderedDict<std::string, std::shared_ptr<Car>> cars;
    // The one dictionary here whose values are lists, so a single key can lead to several goods.
    plat::OrderedDict<std::string, std::vector<std::shared_ptr<HomeGoods>>> homeItems;
    plat::OrderedDict<std::string, std::shared_ptr<Course>> courses;
    plat::OrderedDict<std::string, std::shared_ptr<Company>> companies;
    plat::OrderedDict<std::string, structClothesPlayer> clothes;
    // An entry may be null, so loops test the pointer first. MyPlayer::checkDoneTargets()
    // completes the first task in iteration order whose goal holds, one per call.
    plat::OrderedDict<std::string, std::shared_ptr<Task>> tasks;
    std::vector<std::shared_ptr<CityEvent>> list_events;
    std::vector<InfoEndDayRow> list_infoEndDay;
    std::shared_ptr<Bank> bankData;  // "bank" in the file
    std::shared_ptr<Job> jobData;    // "job" in the file

    // These members' descriptions in the file's order, with `own` (the
    // fields of the saved record's members that differ from the live
    // player's) where the file keeps them.
    template <class Own>
    static constexpr auto fieldsWith(Own own) {
        // tuple_cat joins the three parts in argument order. The 46 entries up to balance come
        // first, then own, then the 10 from cars on; with the three of MyPlayerData, position is
        // entry 47 and cars entry 50, 59 in total. Moving an entry changes the described file
        // order even if the declarations above stay put.
        return std::tuple_cat(
            std::tuple{
                plat::field("namePlayer", &PlayerRecord::namePlayer),
                plat::field("namePlayerID", &PlayerRecord::namePlayerID),
                plat::field("idLook", &PlayerRecord::idLook),
                plat::field("currentDistrictID", &PlayerRecord::currentDistrictID),
                plat::field("currentIdStoryTask", &PlayerRecord::currentIdStoryTask),
                plat::field("currentNumberStoryTask", &PlayerRecord::currentNumberStoryTask),
                plat::field("day", &PlayerRecord::day),
                plat::field("dayWeek", &PlayerRecord::dayWeek),
                plat::field("successWorkCounter", &PlayerRecord::successWorkCounter),
                plat::field("energy", &PlayerRecord::energy),
                plat::field("emotions", &PlayerRecord::emotions),
                plat::field("food", &PlayerRecord::food),
                plat::field("intox", &PlayerRecord::intox),
                plat::field("health", &PlayerRecord::health),
                plat::field("sex", &PlayerRecord::sex),
                plat::field("weight", &PlayerRecord::weight),
                plat::field("ccalToday", &PlayerRecord::ccalToday),
                plat::field("ccalNorm", &PlayerRecord::ccalNorm),
                plat::field("ccalCounter", &PlayerRecord::ccalCounter),
                plat::field("skinIndex", &PlayerRecord::skinIndex),
                plat::field("medPayment", &PlayerRecord::medPayment),
                plat::field("coefPoints", &PlayerRecord::coefPoints),
                plat::field("points_charm", &PlayerRecord::points_charm),
                plat::field("points_intellect", &PlayerRecord::points_intellect),
                plat::field("points_rhetoric", &PlayerRecord::points_rhetoric),
                plat::field("points_strenght", &PlayerRecord::points_strenght),
                plat::field("points_popularity", &PlayerRecord::points_popularity),
                plat::field("points_criminal", &PlayerRecord::points_criminal),
                plat::field("points_sport", &PlayerRecord::points_sport),
                plat::field("points_music", &PlayerRecord::points_music),
                plat::field("points_dance", &PlayerRecord::points_dance),
                plat::field("points_cooking", &PlayerRecord::points_cooking),
                plat::field("points_totalWork", &PlayerRecord::points_totalWork),
                plat::field("points_sales", &PlayerRecord::points_sales),
                plat::field("points_IT", &PlayerRecord::points_IT),
                plat::field("points_business", &PlayerRecord::points_business),
                plat::field("points_design", &PlayerRecord::points_design),
                plat::field("strengthPercent", &PlayerRecord::strengthPercent),
                plat::field("attractivenessPercent", &PlayerRecord::attractivenessPercent),
                plat::field("currentBuildID", &PlayerRecord::currentBuildID),
                plat::field("currentCarID", &PlayerRecord::currentCarID),
                plat::field("currentDayGift", &PlayerRecord::currentDayGift),
                plat::field("getGiftToday", &PlayerRecord::getGiftToday),
                plat::field("nextDayGift", &PlayerRecord::nextDayGift),
                plat::field("nextDateGift", &PlayerRecord::nextDateGift),
                plat::field("balance", &PlayerRecord::balance),
            },
            own,
            std::tuple{
                plat::field("cars", &PlayerRecord::cars),
                plat::field("homeItems", &PlayerRecord::homeItems),
                plat::field("courses", &PlayerRecord::courses),
                plat::field("companies", &PlayerRecord::companies),
                plat::field("clothes", &PlayerRecord::clothes),
                plat::field("tasks", &PlayerRecord::tasks),
                plat::field("list_events", &PlayerRecord::list_events),
                plat::field("list_infoEndDay", &PlayerRecord::list_infoEndDay),
                plat::field("bank", &PlayerRecord::bankData),
                plat::field("job", &PlayerRecord::jobData),
            });
    }
};

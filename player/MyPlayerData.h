#pragma once
// The saved form of the player, the root record of "player.fun": 59 members
// in the order the file keeps them. Built from the live MyPlayer; its
// collections are the player's own objects, not copies.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
#include "content/structInventoryItem.h"
#include "platform/OrderedDict.h"
#include "platform/Reflect.h"
#include "player/InfoEndDayRow.h"

class MyPlayer;

struct MyPlayerData {
    static constexpr std::string_view kTypeName = "MyPlayerData";

    std::string namePlayer;
    std::string namePlayerID;
    std::string idLook;
    std::string currentDistrictID;
    std::string currentIdStoryTask;
    int32_t currentNumberStoryTask = 0;
    int32_t day = 1;
    int32_t dayWeek = 1;
    int32_t successWorkCounter = 0;
    float energy = 0;
    float emotions = 0;
    float food = 0;
    float intox = 0;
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
    float strengthPercent = 0;
    float attractivenessPercent = 0;
    std::string currentBuildID;
    std::string currentCarID;
    int32_t currentDayGift = 0;
    bool getGiftToday = false;
    std::string nextDayGift;
    plat::DateTime nextDateGift;
    double balance = 0;
    std::optional<std::vector<float>> position;  // never set: always null
    std::vector<std::string> apartments;         // the home ids in the player's order
    std::vector<structInventoryItem> items;      // always empty
    plat::OrderedDict<std::string, std::shared_ptr<Car>> cars;
    plat::OrderedDict<std::string, std::vector<std::shared_ptr<HomeGoods>>> homeItems;
    plat::OrderedDict<std::string, std::shared_ptr<Course>> courses;
    plat::OrderedDict<std::string, std::shared_ptr<Company>> companies;
    plat::OrderedDict<std::string, structClothesPlayer> clothes;
    plat::OrderedDict<std::string, std::shared_ptr<Task>> tasks;
    std::vector<std::shared_ptr<CityEvent>> list_events;
    std::vector<InfoEndDayRow> list_infoEndDay;
    std::shared_ptr<Bank> bank;
    std::shared_ptr<Job> job;

    MyPlayerData() = default;
    // The record of the live player.
    explicit MyPlayerData(const MyPlayer& player);
    static MyPlayerData fromPlayer(const MyPlayer& player) { return MyPlayerData(player); }

    // A copy that shares no object with this one, exactly as a write and a
    // read of the file give it (null texts, shared objects and all).
    MyPlayerData detached() const;

    // Far beyond what a game makes (the city has a dozen homes, the task
    // table 132 tasks, a day a handful of events); a file holding more is
    // not a save of this game.
    static constexpr std::size_t kMaxHomes = 1000;
    static constexpr std::size_t kMaxCars = 10000;
    static constexpr std::size_t kMaxTasks = 1000;
    static constexpr std::size_t kMaxEvents = 1000;
    // What the record holds beyond those counts; empty when nothing.
    std::string beyondTheGame() const;
    // Days a hand-edited file holds outside the calendar, set to the nearest
    // day there is (day from 1, dayWeek 1..7); says what it changed.
    std::string mendDays();

    static constexpr auto fields() {
        return std::tuple{
            plat::field("namePlayer", &MyPlayerData::namePlayer),
            plat::field("namePlayerID", &MyPlayerData::namePlayerID),
            plat::field("idLook", &MyPlayerData::idLook),
            plat::field("currentDistrictID", &MyPlayerData::currentDistrictID),
            plat::field("currentIdStoryTask", &MyPlayerData::currentIdStoryTask),
            plat::field("currentNumberStoryTask", &MyPlayerData::currentNumberStoryTask),
            plat::field("day", &MyPlayerData::day),
            plat::field("dayWeek", &MyPlayerData::dayWeek),
            plat::field("successWorkCounter", &MyPlayerData::successWorkCounter),
            plat::field("energy", &MyPlayerData::energy),
            plat::field("emotions", &MyPlayerData::emotions),
            plat::field("food", &MyPlayerData::food),
            plat::field("intox", &MyPlayerData::intox),
            plat::field("health", &MyPlayerData::health),
            plat::field("sex", &MyPlayerData::sex),
            plat::field("weight", &MyPlayerData::weight),
            plat::field("ccalToday", &MyPlayerData::ccalToday),
            plat::field("ccalNorm", &MyPlayerData::ccalNorm),
            plat::field("ccalCounter", &MyPlayerData::ccalCounter),
            plat::field("skinIndex", &MyPlayerData::skinIndex),
            plat::field("medPayment", &MyPlayerData::medPayment),
            plat::field("coefPoints", &MyPlayerData::coefPoints),
            plat::field("points_charm", &MyPlayerData::points_charm),
            plat::field("points_intellect", &MyPlayerData::points_intellect),
            plat::field("points_rhetoric", &MyPlayerData::points_rhetoric),
            plat::field("points_strenght", &MyPlayerData::points_strenght),
            plat::field("points_popularity", &MyPlayerData::points_popularity),
            plat::field("points_criminal", &MyPlayerData::points_criminal),
            plat::field("points_sport", &MyPlayerData::points_sport),
            plat::field("points_music", &MyPlayerData::points_music),
            plat::field("points_dance", &MyPlayerData::points_dance),
            plat::field("points_cooking", &MyPlayerData::points_cooking),
            plat::field("points_totalWork", &MyPlayerData::points_totalWork),
            plat::field("points_sales", &MyPlayerData::points_sales),
            plat::field("points_IT", &MyPlayerData::points_IT),
            plat::field("points_business", &MyPlayerData::points_business),
            plat::field("points_design", &MyPlayerData::points_design),
            plat::field("strengthPercent", &MyPlayerData::strengthPercent),
            plat::field("attractivenessPercent", &MyPlayerData::attractivenessPercent),
            plat::field("currentBuildID", &MyPlayerData::currentBuildID),
            plat::field("currentCarID", &MyPlayerData::currentCarID),
            plat::field("currentDayGift", &MyPlayerData::currentDayGift),
            plat::field("getGiftToday", &MyPlayerData::getGiftToday),
            plat::field("nextDayGift", &MyPlayerData::nextDayGift),
            plat::field("nextDateGift", &MyPlayerData::nextDateGift),
            plat::field("balance", &MyPlayerData::balance),
            plat::field("position", &MyPlayerData::position),
            plat::field("apartments", &MyPlayerData::apartments),
            plat::field("items", &MyPlayerData::items),
            plat::field("cars", &MyPlayerData::cars),
            plat::field("homeItems", &MyPlayerData::homeItems),
            plat::field("courses", &MyPlayerData::courses),
            plat::field("companies", &MyPlayerData::companies),
            plat::field("clothes", &MyPlayerData::clothes),
            plat::field("tasks", &MyPlayerData::tasks),
            plat::field("list_events", &MyPlayerData::list_events),
            plat::field("list_infoEndDay", &MyPlayerData::list_infoEndDay),
            plat::field("bank", &MyPlayerData::bank),
            plat::field("job", &MyPlayerData::job),
        };
    }
};

// The name the rest of the player code grew up with.
using SavedPlayer = MyPlayerData;

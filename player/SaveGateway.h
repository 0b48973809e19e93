#pragma once
// How the player reaches its save file. saveMyPlayer refuses a player
// without a home or a bank account (logged, nothing written); the writing
// and reading themselves are the installed gateway's. Until the file-backed
// one is installed, an in-memory gateway keeps the records by file name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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

// The saved form of the player, member by member in the order the file keeps them.
struct SavedPlayer {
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
    std::optional<std::vector<float>> position;  // always null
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

    // The record of the live player; the collections are the player's own objects.
    static SavedPlayer fromPlayer(const MyPlayer& player);
    // A copy that shares no record with this one, as a file round trip gives.
    SavedPlayer detached() const;
};

class SaveGateway {
public:
    static constexpr const char* kPlayerFile = "player.fun";
    static constexpr const char* kReserveFile = "playerReserve.fun";

    virtual ~SaveGateway() = default;

    // Writes "player.fun", then "playerReserve.fun" when asked. False when
    // the player was refused or a write failed.
    bool saveMyPlayer(const MyPlayer& player, bool saveReserveData);
    // The record of "player.fun"; nothing (logged) when there is no usable one.
    virtual std::optional<SavedPlayer> loadMyPlayer() = 0;

    // The gateway in use: an in-memory one until another is installed;
    // nullptr puts a fresh in-memory one back.
    static SaveGateway& current();
    static void install(std::shared_ptr<SaveGateway> gateway);

protected:
    virtual bool write(const std::string& fileName, const SavedPlayer& record) = 0;
};

// Keeps each file's record in memory, detached from the live player.
class MemorySaveGateway : public SaveGateway {
public:
    std::optional<SavedPlayer> loadMyPlayer() override;

    bool has(const std::string& fileName) const { return files_.contains(fileName); }
    const SavedPlayer* file(const std::string& fileName) const { return files_.find(fileName); }
    // Every file name written, in order.
    const std::vector<std::string>& writes() const { return writes_; }
    void clearWrites() { writes_.clear(); }
    void removeFile(const std::string& fileName) { files_.remove(fileName); }

protected:
    bool write(const std::string& fileName, const SavedPlayer& record) override;

private:
    plat::OrderedDict<std::string, SavedPlayer> files_;
    std::vector<std::string> writes_;
};

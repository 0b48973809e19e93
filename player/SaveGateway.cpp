#include "player/SaveGateway.h"

#include "platform/Log.h"
#include "player/MyPlayer.h"

namespace {

std::shared_ptr<SaveGateway>& installed() {
    static std::shared_ptr<SaveGateway> gateway;
    return gateway;
}

template <class T>
std::shared_ptr<T> copyOf(const std::shared_ptr<T>& p) {
    return p ? std::make_shared<T>(*p) : nullptr;
}

template <class T>
plat::OrderedDict<std::string, std::shared_ptr<T>> copyOf(const plat::OrderedDict<std::string, std::shared_ptr<T>>& d) {
    plat::OrderedDict<std::string, std::shared_ptr<T>> out;
    for (const auto& [k, v] : d) out.set(k, copyOf(v));
    return out;
}

}  // namespace

SavedPlayer SavedPlayer::fromPlayer(const MyPlayer& p) {
    SavedPlayer s;
    s.namePlayer = p.namePlayer;
    s.namePlayerID = p.namePlayerID;
    s.idLook = p.idLook;
    s.currentDistrictID = p.currentDistrictID;
    s.currentIdStoryTask = p.currentIdStoryTask;
    s.currentNumberStoryTask = p.currentNumberStoryTask;
    s.day = p.day;
    s.dayWeek = p.dayWeek;
    s.successWorkCounter = p.successWorkCounter;
    s.energy = p.energy;
    s.emotions = p.emotions;
    s.food = p.food;
    s.intox = p.intox;
    s.health = p.health;
    s.sex = p.sex;
    s.weight = p.weight;
    s.ccalToday = p.ccalToday;
    s.ccalNorm = p.ccalNorm;
    s.ccalCounter = p.ccalCounter;
    s.skinIndex = p.skinIndex;
    s.medPayment = p.medPayment;
    s.coefPoints = p.coefPoints;
    s.points_charm = p.points_charm;
    s.points_intellect = p.points_intellect;
    s.points_rhetoric = p.points_rhetoric;
    s.points_strenght = p.points_strenght;
    s.points_popularity = p.points_popularity;
    s.points_criminal = p.points_criminal;
    s.points_sport = p.points_sport;
    s.points_music = p.points_music;
    s.points_dance = p.points_dance;
    s.points_cooking = p.points_cooking;
    s.points_totalWork = p.points_totalWork;
    s.points_sales = p.points_sales;
    s.points_IT = p.points_IT;
    s.points_business = p.points_business;
    s.points_design = p.points_design;
    s.strengthPercent = p.strengthPercent;
    s.attractivenessPercent = p.attractivenessPercent;
    s.currentBuildID = p.currentBuildID;
    s.currentCarID = p.currentCarID;
    s.currentDayGift = p.currentDayGift;
    s.getGiftToday = p.getGiftToday;
    s.nextDayGift = p.nextDayGift;
    s.nextDateGift = p.nextDateGift;
    s.balance = p.balance;
    s.apartments = p.apartments.keys();
    s.cars = p.cars;
    s.homeItems = p.homeItems;
    s.courses = p.courses;
    s.companies = p.companies;
    s.clothes = p.clothes;
    s.tasks = p.tasks;
    s.list_events = p.list_events;
    s.list_infoEndDay = p.list_infoEndDay;
    s.bank = p.bankData;
    s.job = p.jobData;
    return s;
}

SavedPlayer SavedPlayer::detached() const {
    SavedPlayer s = *this;
    s.cars = copyOf(cars);
    s.homeItems = {};
    for (const auto& [k, goods] : homeItems) {
        std::vector<std::shared_ptr<HomeGoods>> list;
        for (const auto& g : goods) list.push_back(copyOf(g));
        s.homeItems.set(k, std::move(list));
    }
    s.courses = copyOf(courses);
    s.companies = copyOf(companies);
    s.tasks = copyOf(tasks);
    s.list_events.clear();
    for (const auto& e : list_events) s.list_events.push_back(copyOf(e));
    s.bank = copyOf(bank);
    s.job = copyOf(job);
    return s;
}

bool SaveGateway::saveMyPlayer(const MyPlayer& player, bool saveReserveData) {
    if (player.apartments.empty() || !player.bankData) {
        plat::Log::warning("Not save! Data is NULL!");
        return false;
    }
    const SavedPlayer record = SavedPlayer::fromPlayer(player);
    bool ok = write(kPlayerFile, record);
    if (saveReserveData) ok = write(kReserveFile, record) && ok;
    return ok;
}

SaveGateway& SaveGateway::current() {
    auto& g = installed();
    if (!g) g = std::make_shared<MemorySaveGateway>();
    return *g;
}

void SaveGateway::install(std::shared_ptr<SaveGateway> gateway) { installed() = std::move(gateway); }

bool MemorySaveGateway::write(const std::string& fileName, const SavedPlayer& record) {
    files_.set(fileName, record.detached());
    writes_.push_back(fileName);
    plat::Log::info("Save Player");
    return true;
}

std::optional<SavedPlayer> MemorySaveGateway::loadMyPlayer() {
    const SavedPlayer* s = files_.find(kPlayerFile);
    if (!s) {
        plat::Log::info(std::string("Save file not found ") + kPlayerFile);
        return std::nullopt;
    }
    plat::Log::info("File Player load success!");
    return s->detached();
}

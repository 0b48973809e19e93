#pragma once
// The one live record of the player, a component of "MyPlayerObject": needs,
// money, points, homes, cars, companies, looks, tasks, job, bank account, the
// day summary and the speech-bubble queue, with the operations on them.
// What the save keeps of it is its PlayerRecord.
// Saving goes through SaveGateway, the scene hub through SceneHub.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/ActionMyPlayer.h"
#include "content/Bank.h"
#include "content/Car.h"
#include "content/Company.h"
#include "content/Enums.h"
#include "content/HeldIds.h"
#include "content/PlayerHoldings.h"
#include "content/PointsSource.h"
#include "content/PlayerTables.h"
#include "content/ProductFood.h"
#include "content/Task.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/OrderedDict.h"
#include "player/InfoTextEntry.h"
#include "player/PlayerRecord.h"
#include "player/PlayerScore.h"

namespace plat {
class GameObject;
}
class Build;
class SceneHub;
struct EventWorld;
struct MyPlayerData;

class MyPlayer : public plat::ComponentOf<MyPlayer>,
                 public PlayerRecord,
                 public HeldIds,
                 public HoldingsSource,
                 public PointsSource,
                 public PlayerTables,
                 public BankCustomer {
public:
    // Start place of every new player.
    static constexpr const char* kStartFlat = "build_apartments_1";
    static constexpr const char* kStartDistrict = "district_1";
    // The bubble keeps a text on screen for this many more typing ticks.
    static constexpr int kBubbleTail = 29;

    SceneHub* sceneControl = nullptr;            // the scene hub; the unwired one when null
    plat::GameObject* myPlayerObject = nullptr;  // the player object itself
    plat::GameObject* currentCar = nullptr;
    plat::GameObject* currentBuild = nullptr;    // rebuilt from currentBuildID at load

    // The saved members are PlayerRecord's; these are the live player's alone.
    float energy_max = 100;
    float emotions_max = 100;
    float food_max = 100;

    int32_t points_extraCharm = 0;  // no operation uses it

    plat::OrderedDict<std::string, std::shared_ptr<ProductFood>> inv_products;
    plat::OrderedDict<std::string, Build*> apartments;
    plat::OrderedDict<std::string, std::shared_ptr<ActionMyPlayer>> actions_limit;
    std::vector<plat::GameObject*> list_TCP;  // no operation uses it

    std::string textInfo_1;  // the bubble being shown; "" when none
    std::string textInfo_2;  // no operation uses it
    std::string textInfo_3;  // no operation uses it
    std::vector<InfoTextEntry> list_textInfo;
    int32_t currentIndexText = 0;

    Build* choosedBuildOnMap = nullptr;
    plat::GameObject* buildNavigation = nullptr;
    std::optional<std::vector<PlayerScore>> scoreList;  // none until the first download

    void awake() override;
    // HeldIds: owned cars, saved looks, bought home goods and the rich-list id.
    bool holdsId(const std::string& id) const override;
    // What the catalogue and the places read of the player, and the tables a new game hands it.
    PlayerHoldings holdings() const override;
    std::optional<int32_t> pointsOf(std::string_view id) const override;
    void takeCompanies(const plat::OrderedDict<std::string, std::shared_ptr<Company>>& table) override {
        companies = table;
    }
    void takeTasks(const plat::OrderedDict<std::string, std::shared_ptr<Task>>& table) override { tasks = table; }

    // Start of play from the title menu: a new player when none is
    // finished, then the load of the save.
    void loadFirstData();
    void loadData();

    // Every change of money: add, label, save, label, rich-list upload.
    void updateBalance(double value, bool updateScore) override;
    // BankCustomer: the balance the loan moves write directly.
    double& cash() override { return balance; }
    void saveData(bool saveReserveData);
    void updateParametr(const std::string& idParametr, int32_t count, bool showText, bool useCoef);

    // The speech bubble queue.
    void updateTextInfo(const std::string& text_, const std::string& title_, bool show, bool printEffect,
                        bool results, bool nextText);
    void checkAndShowNextText();

    // (own charm points, bonus of the worn look and the cars parked here).
    std::tuple<int32_t, int32_t> getCharm() const;
    // True when that charm gets the hero past the place's face control.
    bool passesFaceControl(const Build& place) const;
    // (money, points) of a login-gift day 1..7; nothing for other days.
    static std::optional<std::tuple<double, int32_t>> getDictGiftFromDay(int32_t day);
    // Makes a new owned car or updates the owned car of car_'s id.
    std::shared_ptr<Car> saveCar(const Car& car_, const plat::Vec3& pos, const Build* buildPlace);

    // Rich list.
    void UploadScore(const std::string& username = {}, int32_t score = 0);
    void DownloadScores();

    // The hero model and looks.
    void save_Clothes(const std::string& idMainSet, const plat::OrderedDict<std::string, std::string>& list_extraSets,
                      const std::string& idGlasses, const std::string& idSunglasses, const std::string& idWatches,
                      const std::string& idHeadphones, const std::string& idHat, const std::string& idEarrings,
                      const std::string& idChoker, const std::string& idBracelet, int32_t pointsCharm,
                      const std::string& idSkin, const std::string& idHead, const std::string& idHairstyle,
                      const std::string& idBeard, double price);
    void addClothes();
    void hideAllClothes(plat::GameObject* playerObject, bool barbershop) const;
    void hideHero(bool hide);
    void hideChildrenObjects(bool hide);
    void setAnimation(const std::string& id);

    // One line of the day summary.
    void addInfoEndDay(typeInfoDay kind, const std::string& title, const std::string& value,
                       const std::string& colour) override;

    // Goal tasks and daily action limits (MyPlayer_Tasks.cpp).
    // The judge: marks the first task whose rule holds and opens its reward popup.
    void checkDoneTargets();
    // countDone += count on every not-done task of that type.
    void setCountActionInTask(typeTask type, int32_t count);
    // True when action_ may be done at build_ today; counts the use.
    bool checkActionLimit(const std::shared_ptr<ActionMyPlayer>& action_, const Build& build_);
    int32_t getCountMyCompanies() const;
    // Every task of the section but its own done-all task is done.
    bool checkAllTaskDoneLine(sectionTasks section) const;
    // Owned cars whose nameCar contains containId (case-sensitive).
    int32_t findCarForTask(const std::string& containId) const;

    // The hub in use: the wired one or the unwired one that logs.
    SceneHub& hub() const;
    // What the city-event generator reads of the player: day, criminal points,
    // companies, job and the car catalogue; the places are the caller's to add.
    EventWorld eventWorld() const;
    // The object the model operations work on.
    plat::GameObject* playerObject() const;

private:
    // Every field at its new-player value, then the start flat, name, bank,
    // job, first look, companies and tasks; writes the save.
    void makeNewPlayer();
    // The load of the save, then the placing in the scene.
    void loadSaved(bool newPlayerJustMade);
    void copyFromSave(const MyPlayerData& saved);
    plat::GameObject* findInScene(const std::string& name) const;
    bool playerObjectActive() const;
};

#pragma once
// The content catalogue: tables built in code, row by row, when a game is
// started or continued. Each loader makes a new table and replaces the old
// one; rows already handed out (shared records) live on where they are held.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "content/ActionMyPlayer.h"
#include "content/Car.h"
#include "content/Course.h"
#include "content/Enums.h"
#include "content/Food.h"
#include "content/HomeGoods.h"
#include "content/Job.h"
#include "content/ProductFood.h"
#include "content/StoryTask.h"
#include "content/Task.h"
#include "platform/OrderedDict.h"

class Company;
class PlayerTables;
class TaskIconSource;

class DataGame {
public:
    DataGame() = delete;

    // A catalogue table: rows by id, in the order they were added.
    template <class T>
    using Table = plat::OrderedDict<std::string, std::shared_ptr<T>>;

    // Mode flags.
    static inline bool mainMenuMode = true;   // the title menu is shown
    static inline bool loadMenu = false;      // the title menu has built the tables
    static inline bool loadMiniGame = false;  // the match-3 board runs as the day's work

    static inline Table<ProductFood> dict_Products;
    static inline Table<Food> dict_Food;
    static inline Table<Food> dict_Fastfood;
    static inline Table<Food> dict_Alco;
    static inline Table<Job> dict_Jobs;
    static inline Table<HomeGoods> dict_HomeGoods;  // keyed by idGoods
    static inline Table<Course> dict_Courses;
    static inline plat::OrderedDict<std::string, std::string> dict_Helps;
    static inline Table<Car> dict_Cars;  // keyed by idCar
    static inline plat::OrderedDict<int32_t, std::shared_ptr<StoryTask>> dict_StoryTasks;
    static inline Table<Task> dict_Tasks;          // built only by a new game
    static inline Table<Company> dict_Companies;   // built only by a new game
    static inline Table<ActionMyPlayer> dict_Actions;  // action list of the place being opened

    // Builds the common tables: products first, so that recipes and drinks
    // find the names of their ingredients. The player is not read.
    static void loadData(PlayerTables* myPlayer = nullptr);

    // Food tables.
    static void loadProducts();
    static void loadFood();
    static void loadFastfood();
    static void loadAlco();

    // Jobs, home goods, courses, help texts.
    static void loadJobs(PlayerTables* myPlayer = nullptr);
    static void fillJob(PlayerTables* myPlayer, int32_t number, const std::string& name, const std::string& idCompany,
                        ::lineOfWork line, double profitDay, std::tuple<int32_t, int32_t> workDays,
                        const std::string& reqId_1, int32_t points_1, const std::string& reqId_2, int32_t points_2,
                        const std::string& reqId_3, int32_t points_3, float energy, float emotions,
                        const std::string& idExtraPoints);
    static void loadHomeGoods();
    // Note the order: emotions before energy.
    static void fillHomeGoods(int32_t& counter, const std::string& name, const std::string& nameAction, double price,
                              float timeAction, int32_t areaM2, float emotions, float energy, float food,
                              float calories, const std::string& needPointsID_1, int32_t needPointsCount_1,
                              int32_t indexIcon);
    static void loadCourses();
    static void fillCourse(const std::string& id, const std::string& name, const std::string& idParentCourse,
                           int32_t level, double price, float lectureTime, int32_t countLectures,
                           const std::string& improveId_1, int32_t points_1, const std::string& improveId_2,
                           int32_t points_2);
    static void loadHelps();

    // Cars and story steps.
    static void loadCars();
    // Note the order: speed before hp, unlike the Car record.
    static void fillCar(const std::string& id, const std::string& name, double price, double petrolMax,
                        int32_t points_charm, int32_t points_popularity, float speed, float hp, bool forSale,
                        int32_t status);
    static void loadStoryTasks();
    static void fillStoryTask(int32_t number, double bonus, const std::string& pointTaskOnMap,
                              const std::string& text_1, const std::string& text_2, const std::string& text_3,
                              const std::string& idHuman, const std::string& title);

    // Goal tasks: built when a new game makes its player, then the player's.
    // Each task's icon is drawn among the HUD's icons (none when null).
    static void loadTasks(PlayerTables* myPlayer, const TaskIconSource* icons);
    static void fillTask(const TaskIconSource* icons, int32_t& counter, const std::string& nameTask,
                         const std::string& infoTask, const std::string& idIcon, sectionTasks section, typeTask type,
                         double moneyBonus, const std::string& idPoints_1, int32_t countPoints_1, int32_t countNeed,
                         bool addNew);
    static int32_t getRandomIndexIconTask(const TaskIconSource* icons, sectionTasks section);

    // Companies: built when a new game makes its player, then the player's.
    static void loadCompanies(PlayerTables* myPlayer);
    static void fillCompany(int32_t number, const std::string& idBuild, const std::string& name,
                            int32_t countStocksTotal, double currentPriceStock, const std::string& reqId_1,
                            int32_t points_1, const std::string& reqId_2, int32_t points_2,
                            const std::string& reqId_3, int32_t points_3, const std::string& reqId_4,
                            int32_t points_4, bool forSale, PlayerTables* myPlayer);
    static void generateHistoryPricesOfStocks(const std::shared_ptr<Company>& company);
};

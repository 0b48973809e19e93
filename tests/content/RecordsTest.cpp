/*
 * Checks the plain data records behind the catalogue and the save file: their defaults, their
 * rounding and the way they fill themselves from the product table. That table is static state
 * shared by the whole process, so the fixture empties it around each test, and a test adds the
 * products it needs before building the records that look them up. The saved layout is checked by
 * reading field names through reflection and comparing them with literal lists. Further checks
 * tell missing texts from empty ones and hold a few enum numbers in place.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>

#include "content/Car.h"
#include "content/Course.h"
#include "content/DataGame.h"
#include "content/Food.h"
#include "content/HomeGoods.h"
#include "content/Job.h"
#include "content/ProductFood.h"
#include "content/Stock.h"
#include "content/Task.h"
#include "content/structClothesPlayer.h"
#include "content/structInventoryItem.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

namespace {

// Joins the reflected names with single spaces in the order they are visited, so a moved field
// changes the string just as a renamed one does.
template <class T>
std::string fieldNames() {
    std::string out;
    plat::forEachField<T>([&](const auto& f) { out += (out.empty() ? "" : " ") + std::string(f.name); });
    return out;
}

// Every catalogue table starts empty so a test sees only what it loads.
class RecordsTest : public testing::Test {
protected:
    // The log is cleared too, so a warning found by Log::contains was written during the current
    // test.
    void SetUp() override {
        DataGame::dict_Products = {};
        plat::Log::clear();
    }
    // Emptied again afterwards so that other suites in the same process do not find these
    // products.
    void TearDown() override { DataGame::dict_Products = {}; }
};

TEST_F(RecordsTest, GetProfitRoundsHalvesToEven) {
    struct Case {
        double profitDay, coef, expected;
    };
    // The values 150.5, 151.5, 0.5 and -2.5 are exact in binary, so they are true ties and go to
    // the even neighbour: 150, 152, 0 and -2. Rounding halves away from zero would give 151, 152,
    // 1 and -3. The case 100 x 1.5 shows the coefficient is applied, and 99.9 is ordinary
    // rounding.
    for (const Case& c : {Case{150.5, 1.0, 150}, Case{151.5, 1.0, 152}, Case{100, 1.5, 150}, Case{99.9, 1.0, 100},
                          Case{0.5, 1.0, 0}, Case{-2.5, 1.0, -2}}) {
        Job job;
        job.profitDay = c.profitDay;
        job.coefProfitWork = c.coef;
        EXPECT_EQ(job.getProfit(nullptr), c.expected) << c.profitDay << " x " << c.coef;
    }
}

TEST_F(RecordsTest, BlankJobIsTheJoblessPlayersJob) {
    const Job job;
    for (const std::string* text : {&job.id, &job.idCompany, &job.idBuild, &job.idDistrict, &job.name, &job.idExtraPoints})
        EXPECT_TRUE(text->empty());
    // The coefficient starts at 1, not 0, so a job that sets just its daily pay is paid in full.
    EXPECT_EQ(job.coefProfitWork, 1.0);
    EXPECT_EQ(job.workDays, (std::tuple<int32_t, int32_t>{0, 0}));
    // This flag starts as true, unlike the zero or empty defaults around it, so a jobless player
    // has no work left open today.
    EXPECT_TRUE(job.finishWorkToday);
    EXPECT_EQ(job.lineOfWork, lineOfWork::none);
    EXPECT_EQ(job.typeJob, typeJob::none);
    EXPECT_TRUE(job.requirements.empty());
    EXPECT_EQ(job.profitDay, 0);
    // Called without an argument here and with nullptr in the rounding test, so both forms have to
    // work without a player.
    EXPECT_EQ(job.getProfit(), 0);
}

TEST_F(RecordsTest, SetIngridientsNamingRules) {
    auto juice = std::make_shared<ProductFood>("product_juice_1");
    juice->name = "Juice";
    // The table key must equal the product id, because setIngridients finds the product by that
    // id.
    DataGame::dict_Products.set(juice->id, juice);
    auto pork = std::make_shared<ProductFood>("product_pork_9");
    pork->name = "Pork";
    DataGame::dict_Products.set(pork->id, pork);

    Food unnamed("drink_1");
    EXPECT_EQ(unnamed.levelBuild, 1);
    // The name is taken when the food has none yet and the product is known. Juice fills it here,
    // so Pork on the next line finds it taken.
    unnamed.setIngridients("product_juice_1", 0.5);
    unnamed.setIngridients("product_pork_9", 0.5);
    EXPECT_EQ(unnamed.nameFood, "Juice");  // the first product names it, later ones do not

    Food named("food_1");
    named.nameFood = "Omelet with bekon";
    named.setIngridients("product_juice_1", 0.5);
    EXPECT_EQ(named.nameFood, "Omelet with bekon");

    Food unknown("drink_x");
    // A product missing from the table still has its amount stored. The lookup affects the name,
    // not the ingredient list.
    unknown.setIngridients("product_missing", 1);
    EXPECT_EQ(unknown.nameFood, "");
    EXPECT_EQ(unknown.dict_Ingridients.get("product_missing"), 1);

    // An unknown first product leaves the name to the next known one.
    unknown.setIngridients("product_pork_9", 0.25);
    EXPECT_EQ(unknown.nameFood, "Pork");
    // Keys come back in the order they were added, with the unknown product still first.
    EXPECT_EQ(unknown.dict_Ingridients.keys(), (std::vector<std::string>{"product_missing", "product_pork_9"}));
}

TEST_F(RecordsTest, IngredientListedTwiceKeepsFirstAmountAndWarns) {
    Food food("food_x");
    food.setIngridients("product_rice_7", 0.5);
    // The second amount is dropped: the result stays 0.5, neither replaced by 2 nor summed to 2.5.
    // The product is not in the table either, so the duplicate rule does not depend on it being
    // known.
    food.setIngridients("product_rice_7", 2);
    EXPECT_EQ(food.dict_Ingridients.size(), 1u);
    EXPECT_EQ(food.dict_Ingridients.get("product_rice_7"), 0.5);
    EXPECT_TRUE(plat::Log::contains("product_rice_7 listed twice"));
}

TEST_F(RecordsTest, ProductFoodCopiesFromCatalogueOnlyWhenKnown) {
    // Built while the table is still empty. The copy is made in the constructor, so a product
    // loaded later does not reach records that already exist.
    const ProductFood before("product_juice_1");
    // An unknown product has no name at all, which callers can tell apart from an empty name. Its
    // price is simply 0.
    EXPECT_FALSE(before.name.has_value());
    EXPECT_EQ(before.price, 0);

    auto juice = std::make_shared<ProductFood>("product_juice_1");
    juice->name = "Juice";
    juice->price = 2;
    juice->ccal = 300;
    DataGame::dict_Products.set(juice->id, juice);

    const ProductFood after("product_juice_1");
    EXPECT_EQ(after.name, "Juice");
    EXPECT_EQ(after.price, 2);
    EXPECT_EQ(after.ccal, 0);  // only name and price are copied
    EXPECT_FALSE(after.idPlace.has_value());
    EXPECT_FALSE(ProductFood("product_other").name.has_value());
}

// The save file stores fields by name in declaration order; a renamed,
// dropped or moved field breaks every existing save.
TEST_F(RecordsTest, SavedRecordsDescribeEveryFieldInOrder) {
    // Adjacent literals are joined by the compiler, so each piece except the last must end in a
    // space or two names would run together. A deliberate change to a record has to be made here
    // as well.
    EXPECT_EQ(fieldNames<Job>(),
              "id idCompany idBuild idDistrict name idExtraPoints dayWork dayGraph pointsWork energy emotions "
              "lineOfWork typeJob profitDay coefProfitWork doneWorkToday workDays requirements finishWorkToday");
    EXPECT_EQ(fieldNames<Car>(),
              "id idCar nameCar price petrolMax petrol status stageUpgrade points_charm points_popularity hp speed "
              "forSale idBuild pos_x pos_y pos_z");
    EXPECT_EQ(fieldNames<Task>(),
              "id idIcon nameTask infoTask done indexIcon type section countDone countNeed moneyBonus idPoints_1 "
              "countPoints_1 idPoints_2 countPoints_2");
    EXPECT_EQ(fieldNames<Course>(), "id idParentCourse idDistrict name done price level");
    EXPECT_EQ(fieldNames<HomeGoods>(),
              "id idGoods idParent name nameAction price areaM2 indexIcon energy emotions food calories time "
              "needPointsID_1 needPointsCount_1");
    EXPECT_EQ(fieldNames<Stock>(), "idCompany company currentPrice");
    EXPECT_EQ(fieldNames<structClothesPlayer>(),
              "idLook idMainSet list_extraSets idGlasses idSunglasses idWatches idHeadphones idHat idEarrings "
              "idChoker idBracelet idSkin idHead idHairstyle idBeard price points_charm");
    EXPECT_EQ(fieldNames<structInventoryItem>(), "id idPlace count");

    // Reflection also marks some records as value records. The two struct types carry the mark and
    // Job does not, so the flag is checked in both directions.
    EXPECT_TRUE(plat::isValueRecord<structClothesPlayer>());
    EXPECT_TRUE(plat::isValueRecord<structInventoryItem>());
    EXPECT_FALSE(plat::isValueRecord<Job>());
}

TEST_F(RecordsTest, NullableTextsAreTheOnesWithoutDefault) {
    // Null and "" are different on the wire.
    static_assert(std::is_same_v<decltype(Car::id), std::optional<std::string>>);
    // These checks run at compile time, so changing a field between std::string and std::optional
    // stops this file from building instead of failing one test.
    static_assert(std::is_same_v<decltype(Car::idCar), std::optional<std::string>>);
    static_assert(std::is_same_v<decltype(Car::nameCar), std::string>);
    static_assert(std::is_same_v<decltype(Task::idIcon), std::optional<std::string>>);
    static_assert(std::is_same_v<decltype(Task::idPoints_2), std::string>);
    const Car car;
    // The runtime half of the same rule: a new record has no value in its nullable texts and "" in
    // the others.
    EXPECT_FALSE(car.id.has_value());
    EXPECT_EQ(car.nameCar, "");
    const Task task;
    EXPECT_FALSE(task.idIcon.has_value());
    EXPECT_EQ(task.type, typeTask::none);
    EXPECT_EQ(task.section, sectionTasks::none);
    EXPECT_EQ(plat::EnumInfo<typeTask>::name, "typeTask");
    // Holds the numeric values in place. Inserting an enumerator ahead of one of these without
    // explicit numbers would shift it and change the meaning of numbers already stored.
    EXPECT_EQ(static_cast<int32_t>(typeTask::doneAllTasksLife), 132);
    EXPECT_EQ(static_cast<int32_t>(typeJob::mayorCity), 44);
    EXPECT_EQ(static_cast<int32_t>(typeUpgrade::securityUpgrate), 11);
}

}  // namespace

/*
 * Checks the product, food, fast food and alcohol tables that DataGame keeps as static data. The
 * fixture loads them anew before each test, since they are shared and one test empties the
 * products. sumOf adds up the columns of a table, and rowsOf turns each row into a line of text
 * for a digest. A sum points at the column that moved, while a digest also reacts to changes that
 * cancel out in a sum. The remaining tests cover row order, names taken from products, and
 * ingredients that must exist as products.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/DataGame.h"
#include "platform/Numbers.h"
#include "tests/content/TextDigest.h"

namespace {

// Totals of one table, all starting at zero. levelOne counts the rows whose levelBuild is 1, which
// shows how a levelBuild total is spread over the rows.
struct Sums {
    double price = 0;
    double energy = 0, emotions = 0, food = 0, intox = 0, ccal = 0, time = 0;
    int levelCooking = 0, levelBuild = 0, ingredients = 0, levelOne = 0;
    double amounts = 0;
};

Sums sumOf(const DataGame::Table<Food>& table) {
    Sums s;
    for (const auto& [id, f] : table) {
        s.price += f->price;
        s.energy += f->energy;
        s.emotions += f->emotions;
        s.food += f->food;
        s.intox += f->intox;
        s.ccal += f->ccal;
        s.time += f->time;
        s.levelCooking += f->levelCooking;
        s.levelBuild += f->levelBuild;
        s.levelOne += f->levelBuild == 1 ? 1 : 0;
        // Entries are counted, not distinct products, so a product used by two rows counts twice.
        for (const auto& [product, amount] : f->dict_Ingridients) {
            ++s.ingredients;
            s.amounts += amount;
        }
    }
    return s;
}

class FoodTablesTest : public testing::Test {
protected:
    // Without this load, a test running after the one that empties dict_Products would find no
    // products, and results would depend on the order of the tests.
    void SetUp() override { DataGame::loadData(nullptr); }
};

TEST_F(FoodTablesTest, TablesHaveTheirRowsAndSurviveASecondLoad) {
    // Both rows stay held across the second load, so their memory cannot be reused and the pointer
    // comparisons below really tell old from new.
    const auto oldJuice = DataGame::dict_Products.at("product_juice_1");
    const auto oldDrink = DataGame::dict_Food.at("drink_1");
    DataGame::loadData(nullptr);

    // Taken after two loads, so rows left over or repeated would show. The 31 products are 17
    // product_ rows and 14 productAlco_ rows; the 25 foods are 3 drinks and 22 dishes.
    EXPECT_EQ(DataGame::dict_Products.size(), 31u);
    EXPECT_EQ(DataGame::dict_Food.size(), 25u);
    EXPECT_EQ(DataGame::dict_Fastfood.size(), 8u);
    EXPECT_EQ(DataGame::dict_Alco.size(), 14u);

    // Fresh objects each load; rows held from the old table live on unchanged.
    EXPECT_NE(DataGame::dict_Products.at("product_juice_1"), oldJuice);
    EXPECT_NE(DataGame::dict_Food.at("drink_1"), oldDrink);
    EXPECT_EQ(oldDrink->nameFood, "Juice");
    EXPECT_EQ(oldJuice->price, 2);
}

TEST_F(FoodTablesTest, UnnamedRowsTakeTheirProductsName) {
    struct Case {
        const DataGame::Table<Food>* table;
        const char* id;
        const char* name;
    };
    for (const Case& c : {Case{&DataGame::dict_Food, "drink_1", "Juice"},
                          Case{&DataGame::dict_Food, "drink_2", "Soda"},
                          Case{&DataGame::dict_Food, "drink_3", "Coffee"},
                          Case{&DataGame::dict_Food, "food_1", "Omelet with bekon"},
                          Case{&DataGame::dict_Food, "food_12", "Ice cream"},
                          Case{&DataGame::dict_Fastfood, "fastfood_6", "Juice"},
                          Case{&DataGame::dict_Alco, "alco_1", "Beer"},
                          Case{&DataGame::dict_Alco, "alco_13", "Whiskey Premium"},
                          Case{&DataGame::dict_Alco, "alco_14", "Champagne Crystal"}})
        EXPECT_EQ(c.table->at(c.id)->nameFood, c.name) << c.id;
    // The cases above name only three drinks of this table; this loop covers the rest.
    for (const auto& [id, drink] : DataGame::dict_Alco) EXPECT_FALSE(drink->nameFood.empty()) << id;
}

TEST_F(FoodTablesTest, TablesEnumerateInRowOrder) {
    std::vector<std::string> expected = {"drink_1", "drink_2", "drink_3"};
    // Keys come back in the order of the rows. Sorted as text, food_10 would stand before food_2,
    // and alco_10 would come second instead of at index 9.
    for (int i = 1; i <= 22; ++i) expected.push_back("food_" + std::to_string(i));
    EXPECT_EQ(DataGame::dict_Food.keys(), expected);

    const auto products = DataGame::dict_Products.keys();
    EXPECT_EQ(products.front(), "product_juice_1");
    EXPECT_EQ(products[16], "product_beef_17");
    EXPECT_EQ(products[17], "productAlco_1");
    EXPECT_EQ(products.back(), "productAlco_14");
    EXPECT_EQ(DataGame::dict_Alco.keys()[9], "alco_10");
}

// Column sums of the four tables: a value typed wrong in any column moves one.
TEST_F(FoodTablesTest, ColumnSumsOfTheFoodTables) {
    double productPrice = 0, productCcal = 0;
    int steaks = 0;
    for (const auto& [id, p] : DataGame::dict_Products) {
        productPrice += p->price;
        productCcal += p->ccal;
        steaks += p->name == "Steak" ? 1 : 0;
        // Loading leaves a product without a place and with a count of zero.
        EXPECT_FALSE(p->idPlace.has_value()) << id;
        EXPECT_EQ(p->count, 0) << id;
    }
    EXPECT_EQ(productPrice, 2020);
    EXPECT_EQ(productCcal, 11690);
    // Two products share the name Steak, so a name cannot serve as a key.
    EXPECT_EQ(steaks, 2);

    const Sums food = sumOf(DataGame::dict_Food);
    EXPECT_EQ(food.price, 1416);
    EXPECT_EQ(food.levelCooking, 34);
    EXPECT_EQ(food.levelBuild, 44);
    EXPECT_EQ(food.levelOne, 11);
    EXPECT_EQ(food.energy, -10);
    EXPECT_EQ(food.emotions, 155);
    EXPECT_EQ(food.food, 1555);
    EXPECT_EQ(food.time, 965);
    EXPECT_EQ(food.ccal, 2150);
    EXPECT_EQ(food.intox, 0);
    EXPECT_EQ(food.ingredients, 31);
    // Fractions such as those behind 16.7 have no exact binary form, and their sum may be off in
    // the last digits, hence the tolerance.
    EXPECT_NEAR(food.amounts, 16.7, 1e-9);

    const Sums fast = sumOf(DataGame::dict_Fastfood);
    EXPECT_EQ(fast.price, 80);
    EXPECT_EQ(fast.energy, -4);
    EXPECT_EQ(fast.emotions, 25);
    EXPECT_EQ(fast.food, 285);
    EXPECT_EQ(fast.ccal, 3980);
    EXPECT_EQ(fast.time, 170);
    EXPECT_EQ(fast.levelOne, 8);
    // Fast food rows list no ingredients, so the ingredient check further down has nothing to look
    // at in this table and leaves it out.
    EXPECT_EQ(fast.ingredients, 0);

    const Sums alco = sumOf(DataGame::dict_Alco);
    EXPECT_EQ(alco.price, 3313);
    EXPECT_EQ(alco.intox, 470);
    EXPECT_EQ(alco.emotions, 160);
    EXPECT_EQ(alco.energy, -3);
    EXPECT_EQ(alco.time, 395);
    EXPECT_EQ(alco.levelBuild, 17);
    // 12 of the 14 drinks have levelBuild 1, which leaves 17 - 12 = 5 for the other two: alco_14
    // has 3, so the last one has 2.
    EXPECT_EQ(alco.levelOne, 12);
    EXPECT_EQ(alco.food, 0);
    EXPECT_EQ(alco.ccal, 0);
    EXPECT_EQ(alco.ingredients, 14);
    EXPECT_NEAR(alco.amounts, 5.7, 1e-9);
}

// Every column of every row, in row order, digested: a swapped ingredient of
// the same amount, a typo in a dish's name or a value moved to its neighbour
// row changes a digest even where every column sum stays.
std::vector<std::string> rowsOf(const DataGame::Table<Food>& table) {
    std::vector<std::string> rows;
    for (const auto& [id, f] : table) {
        // Both the table key and the row's own id go in, so a row filed under the wrong key
        // changes the line.
        std::string row = id + "|" + f->id + "|" + f->nameFood;
        // The casts give the braced list a single element type; with int and double mixed it could
        // not be deduced. The order here is the column order of the line, so changing it changes
        // the digests and the spot checks.
        for (double v : {f->price, static_cast<double>(f->levelCooking), static_cast<double>(f->levelBuild),
                         static_cast<double>(f->energy), static_cast<double>(f->emotions),
                         static_cast<double>(f->food), static_cast<double>(f->time), static_cast<double>(f->ccal),
                         static_cast<double>(f->intox)})
            row += "|" + plat::numberText(v);
        // Ingredients follow in the order of the row's own table, so listing them in another order
        // changes the line too.
        for (const auto& [product, amount] : f->dict_Ingridients) row += "|" + product + " " + plat::numberText(amount);
        rows.push_back(row);
    }
    return rows;
}

TEST_F(FoodTablesTest, EveryColumnOfEveryRow) {
    std::vector<std::string> products;
    // A missing name gets a marker of its own, which keeps it apart from an empty name.
    for (const auto& [id, p] : DataGame::dict_Products)
        products.push_back(id + "|" + p->id + "|" + p->name.value_or("<none>") + "|" + plat::numberText(p->price) +
                           "|" + plat::numberText(static_cast<double>(p->ccal)));
    // A digest tells that a table changed but not where. After an intended edit to a row its
    // constant has to be renewed, together with any column sum that the edit moves.
    EXPECT_EQ(digest(products), 0x3b5156fc545954e0ull);
    EXPECT_EQ(digest(rowsOf(DataGame::dict_Food)), 0x89dd1fddaeb9942eull);
    EXPECT_EQ(digest(rowsOf(DataGame::dict_Fastfood)), 0xe6d1d1a0e13fdee6ull);
    EXPECT_EQ(digest(rowsOf(DataGame::dict_Alco)), 0xcc31a560c2968edeull);
    // Spot checks that say in words what the digests hold.
    // id, name, price, cooking, place level, energy, mood, food, time, calories, intox, ingredients
    EXPECT_EQ(rowsOf(DataGame::dict_Food)[4],
              "food_2|food_2|Chicken with rices|12|1|1|0|-5|80|40|0|0|product_rice_7 0.5|product_chicken_5 0.5");
    EXPECT_EQ(rowsOf(DataGame::dict_Alco).back(),
              "alco_14|alco_14|Champagne Crystal|3000|0|3|0|80|0|45|0|70|productAlco_14 1");
}

TEST_F(FoodTablesTest, EveryIngredientIsAKnownProduct) {
    for (const auto* table : {&DataGame::dict_Food, &DataGame::dict_Alco})
        for (const auto& [id, f] : *table)
            for (const auto& [product, amount] : f->dict_Ingridients)
                EXPECT_TRUE(DataGame::dict_Products.contains(product)) << id << " uses " << product;
}

TEST_F(FoodTablesTest, DrinksLoadedBeforeProductsStayNameless) {
    // SetUp has already loaded named drinks, so empty names show that loadAlco makes the rows anew
    // and takes the names from the products present at that moment. Products must therefore be
    // loaded first. The next SetUp fills the emptied table again.
    DataGame::dict_Products = {};
    DataGame::loadAlco();
    for (const auto& [id, drink] : DataGame::dict_Alco) EXPECT_EQ(drink->nameFood, "") << id;
}

}  // namespace

// The four food tables: supermarket products, recipes and restaurant dishes,
// fast food and bar drinks. Rows are added in table order.
#include <utility>

#include "content/DataGame.h"
#include "content/GlobalFunctions.h"

namespace {

// Members are in the same order as the columns of the table in loadProducts, because the rows are
// filled by position. Price and ccal are both numbers, so swapping them would still compile:
// {"product_juice_1", "Juice", 2, 300} means price 2 and ccal 300.
struct ProductRow {
    const char* id;
    // Not unique: product_steak_10 (price 30) and product_steakRibeye_15 (price 45) are both
    // called "Steak". Refer to a product by id.
    const char* name;
    double price;
    float ccal;
};

// Has no constructor or default values, so a slot left out of a row's braces gets a null idProduct
// and a count of 0. The ingredient loop in loadFood relies on that null.
struct Ingredient {
    const char* idProduct;
    double count;
};

// A row without a name takes the name of its first ingredient.
struct FoodRow {
    const char* id;
    const char* name;
    double price;
    // Two adjacent columns of the same type, cooking first: food_8 has 3, 2, so levelCooking is 3
    // and levelBuild is 2.
    int32_t levelCooking;
    int32_t levelBuild;
    // Time comes before ccal here, the reverse of FastfoodRow. In food_17 the run -5, 5, 100, 60,
    // 900 gives time 60 and ccal 900.
    float energy, emotions, food, time, ccal;
    Ingredient ingredients[2];  // unused slots stay null
};

// Has no columns for building level or ingredients; loadFastfood gives every row the same level
// and adds no ingredients.
struct FastfoodRow {
    const char* id;
    const char* name;
    double price;
    // Ccal comes before time, so a row copied from the food table needs its last two numbers
    // swapped. The hamburger's 350, 20 is ccal 350 and time 20.
    float energy, emotions, food, ccal, time;
};

// Has no name column, and loadAlco sets no name itself; a row is described by its single product
// and the amount of it.
struct AlcoRow {
    const char* id;
    const char* idProduct;
    double count;
    double price;
    // Mood comes before energy here, unlike in the two food tables: alco_9 has 35, 5, -3, 10,
    // which is intox 35, emotions 5, energy -3 and time 10.
    float intox, emotions, energy, time;
    int32_t levelBuild;
};

}  // namespace

// Fills a local table and moves it into dict_Products as the last step. If something throws
// halfway, the previous products stay in place, and a repeated load replaces the old rows instead
// of adding to them.
void DataGame::loadProducts() {
    static const ProductRow rows[] = {
        {"product_juice_1", "Juice", 2, 300},
        {"product_soda_2", "Soda", 1, 300},
        {"product_coffe_3", "Coffee", 10, 50},
        {"product_eggs_4", "Eggs", 10, 150},
        {"product_chicken_5", "Chicken", 15, 200},
        {"product_potato_6", "Potato", 5, 400},
        {"product_rice_7", "Rice", 4, 300},
        {"product_pasta_8", "Pasta", 8, 350},
        {"product_pork_9", "Pork", 20, 300},
        {"product_steak_10", "Steak", 30, 500},
        {"product_vegetables_11", "Vegetables", 10, 100},
        {"product_fish_12", "Fish", 15, 300},
        {"product_iceCream_13", "Ice cream", 10, 500},
        {"product_sausages_14", "Sausages", 15, 1000},
        {"product_steakRibeye_15", "Steak", 45, 600},
        {"product_buns_16", "Buns", 8, 700},
        {"product_beef_17", "Beef", 30, 400},
        {"productAlco_1", "Beer", 3, 150},
        {"productAlco_2", "Dark beer", 5, 150},
        {"productAlco_3", "White wine", 15, 280},
        {"productAlco_4", "Red wine", 16, 280},
        {"productAlco_5", "Champagne", 20, 300},
        {"productAlco_6", "Whiskey", 41, 500},
        {"productAlco_7", "Rum", 35, 380},
        {"productAlco_8", "Gin", 45, 400},
        {"productAlco_9", "Tequila", 44, 450},
        {"productAlco_10", "Brandy", 68, 500},
        {"productAlco_11", "Vodka", 93, 450},
        {"productAlco_12", "Absinthe", 72, 550},
        {"productAlco_13", "Whiskey Premium", 325, 450},
        {"productAlco_14", "Champagne Crystal", 1000, 400},
    };
    Table<ProductFood> table;
    for (const auto& r : rows) {
        auto product = std::make_shared<ProductFood>(r.id);
        // The translation happens once, at load time, and the product keeps the result.
        product->name = GlobalFunctions::locText(r.name);
        product->price = r.price;
        product->ccal = r.ccal;
        // The key is read back from the object, so the key and the product's own id cannot differ.
        table.set(product->id, product);
    }
    dict_Products = std::move(table);
}

void DataGame::loadFood() {
    // A row with {} at the end has no ingredients and carries its own ccal, such as 300 for
    // food_16. Rows that list ingredients have 0 in that column.
    static const FoodRow rows[] = {
        // id, name, price, cook, lvl, energy, mood, food, time, calories, ingredients
        {"drink_1", "", 5, 0, 1, 0, 5, 10, 10, 0, {{"product_juice_1", 0.5}}},
        {"drink_2", "", 3, 0, 1, 0, 5, 5, 10, 0, {{"product_soda_2", 0.5}}},
        {"drink_3", "", 5, 0, 1, 10, 0, 0, 10, 0, {{"product_coffe_3", 0.2}}},
        {"food_1", "Omelet with bekon", 10, 0, 1, 0, 0, 60, 30, 0, {{"product_eggs_4", 0.5}, {"product_pork_9", 0.5}}},
        {"food_2", "Chicken with rices", 12, 1, 1, 0, -5, 80, 40, 0, {{"product_rice_7", 0.5}, {"product_chicken_5", 0.5}}},
        {"food_3", "Sandwich with chicken", 9, 0, 1, 0, 0, 40, 30, 0, {{"product_buns_16", 0.5}, {"product_chicken_5", 0.5}}},
        {"food_4", "Sandwich with tuna", 13, 2, 1, 0, 0, 45, 30, 0, {{"product_fish_12", 0.5}, {"product_buns_16", 0.5}}},
        {"food_5", "Greek salad", 14, 2, 2, 0, 0, 50, 30, 0, {{"product_vegetables_11", 0.5}}},
        {"food_6", "Caesar Salad", 17, 2, 1, 0, 0, 50, 30, 0, {{"product_vegetables_11", 0.5}, {"product_chicken_5", 0.5}}},
        {"food_7", "Nicoise salad", 20, 2, 2, 0, 0, 50, 30, 0, {{"product_fish_12", 0.5}, {"product_vegetables_11", 0.5}}},
        {"food_8", "Steak New York", 41, 3, 2, -3, 15, 80, 45, 0, {{"product_steak_10", 1}}},
        {"food_9", "Beef Burger", 32, 2, 2, -5, 10, 80, 30, 0, {{"product_buns_16", 0.5}, {"product_beef_17", 0.5}}},
        {"food_10", "Rib Eye Steak", 150, 3, 3, 0, 20, 90, 45, 0, {{"product_steakRibeye_15", 1}}},
        {"food_11", "Barbecue Sausages", 34, 1, 1, 0, 5, 85, 30, 0, {{"product_sausages_14", 0.5}}},
        {"food_12", "Ice cream", 10, 0, 1, 0, 10, 20, 30, 0, {{"product_iceCream_13", 1}}},
        {"food_13", "Paella", 39, 3, 2, -2, 5, 100, 60, 0, {{"product_rice_7", 0.5}, {"product_fish_12", 0.5}}},
        {"food_14", "California Rolls", 23, 3, 2, 0, 0, 60, 40, 0, {{"product_rice_7", 0.5}, {"product_fish_12", 0.5}}},
        {"food_15", "Linguine Bolognese", 55, 3, 2, 0, 0, 85, 60, 0, {{"product_pasta_8", 0.5}, {"product_pork_9", 0.5}}},
        {"food_16", "Grilled lobster", 250, 0, 3, 0, 25, 70, 45, 300, {}},
        {"food_17", "Pepperoni pizza", 31, 0, 2, -5, 5, 100, 60, 900, {}},
        {"food_18", "Pasta with truffles", 340, 3, 3, 0, 20, 80, 60, 380, {}},
        {"food_19", "Tuna steak", 50, 2, 2, 0, 5, 75, 45, 0, {{"product_fish_12", 0.5}}},
        {"food_20", "Carbonara paste", 28, 2, 1, -5, 5, 100, 60, 0, {{"product_pasta_8", 0.5}, {"product_pork_9", 0.5}}},
        {"food_21", "Octopus in cream sauce", 75, 0, 3, 0, 10, 80, 60, 350, {}},
        {"food_22", "Oysters in lemon sauce", 150, 0, 3, 0, 15, 60, 45, 220, {}},
    };
    Table<Food> table;
    for (const auto& r : rows) {
        // An empty string, not null, marks a row without a name: the test below reads the first
        // character, so the name pointer must be valid. The three drink rows use this.
        auto food = std::make_shared<Food>(r.id);
        // The name is set before the ingredients, so a named row keeps it.
        if (*r.name) food->nameFood = GlobalFunctions::locText(r.name);
        food->price = r.price;
        food->levelCooking = r.levelCooking;
        food->levelBuild = r.levelBuild;
        food->energy = r.energy;
        food->emotions = r.emotions;
        food->food = r.food;
        food->time = r.time;
        food->ccal = r.ccal;
        // Visits both slots in row order, so the first listed ingredient is also the first one
        // passed on. A row with one ingredient makes one call, a row with {} none. The loop runs
        // after the plain fields are assigned, so those assignments cannot overwrite anything
        // setIngridients changes.
        for (const auto& ing : r.ingredients)
            if (ing.idProduct) food->setIngridients(ing.idProduct, ing.count);
        table.set(food->id, food);
    }
    dict_Food = std::move(table);
}

// Produces the same Food type as loadFood but keeps it in a separate table, with ids that start
// with "fastfood_". LevelCooking and intox are not assigned here and keep the values a new Food
// has.
void DataGame::loadFastfood() {
    static const FastfoodRow rows[] = {
        // id, name, price, energy, mood, food, calories, time
        {"fastfood_1", "Hamburger", 8, -3, 3, 35, 350, 20},
        {"fastfood_2", "Cheeseburger", 8, -2, 3, 35, 350, 20},
        {"fastfood_3", "French fries", 5, -3, 3, 35, 450, 20},
        {"fastfood_4", "Cola", 4, 0, 2, 5, 280, 15},
        {"fastfood_5", "Cappuccino", 9, 12, 0, 0, 0, 20},
        {"fastfood_6", "Juice", 6, 0, 2, 5, 250, 15},
        {"fastfood_7", "Small combo", 15, -3, 5, 70, 900, 30},
        {"fastfood_8", "Big combo", 25, -5, 7, 100, 1400, 30},
    };
    Table<Food> table;
    for (const auto& r : rows) {
        auto food = std::make_shared<Food>(r.id);
        food->nameFood = GlobalFunctions::locText(r.name);
        food->price = r.price;
        // The table has no level column, so all eight items share level 1. An item for a higher
        // level would need a new column.
        food->levelBuild = 1;
        food->energy = r.energy;
        food->emotions = r.emotions;
        food->food = r.food;
        food->ccal = r.ccal;
        food->time = r.time;
        table.set(food->id, food);
    }
    dict_Fastfood = std::move(table);
}

void DataGame::loadAlco() {
    static const AlcoRow rows[] = {
        // id, ingredient, amount, price, intox, mood, energy, time, lvl
        {"alco_1", "productAlco_1", 1, 6, 25, 3, 0, 30, 1},
        {"alco_2", "productAlco_2", 1, 7, 25, 3, 0, 30, 1},
        {"alco_3", "productAlco_3", 0.4, 15, 30, 6, 0, 30, 1},
        {"alco_4", "productAlco_4", 0.4, 16, 30, 5, 0, 30, 1},
        {"alco_5", "productAlco_5", 0.5, 20, 35, 6, 0, 30, 1},
        {"alco_6", "productAlco_6", 0.2, 17, 35, 5, 0, 30, 1},
        {"alco_7", "productAlco_7", 0.2, 19, 30, 5, 0, 30, 1},
        {"alco_8", "productAlco_8", 0.2, 23, 30, 6, 0, 30, 1},
        {"alco_9", "productAlco_9", 0.1, 15, 35, 5, -3, 10, 1},
        {"alco_10", "productAlco_10", 0.2, 26, 35, 8, 0, 30, 1},
        {"alco_11", "productAlco_11", 0.2, 26, 30, 8, 0, 30, 1},
        {"alco_12", "productAlco_12", 0.1, 23, 30, 5, 0, 10, 1},
        {"alco_13", "productAlco_13", 0.2, 100, 30, 15, 0, 30, 2},
        {"alco_14", "productAlco_14", 1, 3000, 70, 80, 0, 45, 3},
    };
    Table<Food> table;
    for (const auto& r : rows) {
        // Food, ccal, levelCooking and the name are not assigned in this loop. Whatever the
        // finished drink holds there comes from the constructor or from setIngridients.
        auto drink = std::make_shared<Food>(r.id);
        drink->price = r.price;
        drink->intox = r.intox;
        drink->emotions = r.emotions;
        drink->energy = r.energy;
        drink->time = r.time;
        drink->levelBuild = r.levelBuild;
        // Called without a null check, so each row must name a product. Alco_3 passes
        // productAlco_3 with 0.4. The ids must match those in loadProducts exactly, including the
        // "productAlco_" prefix without a second underscore.
        drink->setIngridients(r.idProduct, r.count);
        table.set(drink->id, drink);
    }
    dict_Alco = std::move(table);
}

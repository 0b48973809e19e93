// The action rows of a place: fixed rows, home goods, products, meals and drinks.
#include <gtest/gtest.h>

#include "content/DataGame.h"
#include "content/PlaceQueries.h"
#include "tests/content/PlacesTestWorld.h"

namespace {

// Checks which action rows getActionsFromPlaces offers for a place, in what order and with what
// values. SetUp fills the DataGame tables behind products, meals, fast food and drinks; rows()
// then puts a new place in the test city and asks for its list with the player's view. Fixed rows
// are compared with numbers written out in the tests, while product and meal rows are also
// compared with the loaded tables. The tables are static and outlive a test, whereas the city and
// the player are made anew with each fixture.
class ActionsPlaces : public ::testing::Test {
protected:
    // The tables must be filled before rows() is called: a supermarket asked while dict_Products
    // is empty lists nothing, as the test of unbuilt tables shows.
    void SetUp() override {
        DataGame::loadProducts();
        DataGame::loadFood();
        DataGame::loadFastfood();
        DataGame::loadAlco();
    }

    // The id takes the current child count of city.places, so several places can stand in one test
    // without sharing a name as long as that count grows. The level is set in the callback handed
    // to add().
    Build* place(typeBuilds kind, int32_t level = 1) {
        return city.add("place_" + std::to_string(city.places->childCount()), kind, {},
                        [&](Build& b) { b.levelBuild = level; });
    }

    // Adds another place on each call, so two calls in one test ask about two different buildings.
    // At the default level 1, meals that need a better place are left out.
    DataGame::Table<ActionMyPlayer> rows(typeBuilds kind, int32_t level = 1) {
        return getActionsFromPlaces(kind, place(kind, level), player.view());
    }

    static std::vector<std::string> keys(const DataGame::Table<ActionMyPlayer>& t) { return t.keys(); }
    // nameAction is optional; a row without a name turns up as "<null>" in the compared list, so
    // the mismatch is readable and nothing is dereferenced empty.
    static std::vector<std::string> names(const DataGame::Table<ActionMyPlayer>& t) {
        std::vector<std::string> out;
        for (const auto& [k, a] : t) out.push_back(a->nameAction.value_or("<null>"));
        return out;
    }

    TestCity city;
    TestPlayer player;
};

}  // namespace

TEST_F(ActionsPlaces, HomeRowsAndBoughtGoods) {
    // The id is written out here instead of using place(), because homeItems is keyed by it
    // further down.
    Build* home = city.add("build_apartments_1", typeBuilds::apartment);
    auto list = getActionsFromPlaces(typeBuilds::apartment, home, player.view());
    EXPECT_EQ(keys(list), (std::vector<std::string>{"action_1", "action_2", "action_3", "action_4"}));
    EXPECT_EQ(names(list), (std::vector<std::string>{"Coffee", "Do exercises", "Watch TV", "Relax on the couch"}));
    // This refers to a row of the first list, so it is read before list is assigned again below.
    const ActionMyPlayer& exercise = *list.at("action_2");
    EXPECT_EQ(exercise.id, "action_2");
    EXPECT_EQ(exercise.energy, -10);
    EXPECT_EQ(exercise.emotions, 5);
    EXPECT_EQ(exercise.calories, 50);
    EXPECT_EQ(exercise.type, typeActions::action);
    EXPECT_EQ(exercise.limit, 1);
    EXPECT_EQ(list.at("action_3")->food, -10);

    auto good = std::make_shared<HomeGoods>();
    good->name = "Game console";
    good->nameAction = "Play";
    good->emotions = 4;
    good->energy = -1;
    good->food = -2;
    good->calories = 30;
    // The same object goes to two homes. If goods were gathered without regard to the home, the
    // list would have 4 + 2 = 6 rows instead of the 5 asserted.
    player.homeItems["build_apartments_1"].push_back(good);
    player.homeItems["build_house_9"].push_back(good);  // goods of another home stay there
    // The kind asked for is house although the building was added as an apartment: both kinds
    // share the four fixed rows, and the goods are found by the building.
    list = getActionsFromPlaces(typeBuilds::house, home, player.view());
    ASSERT_EQ(list.size(), 5u);
    // Goods continue the numbering of the fixed rows: after action_1 to action_4 the first good
    // becomes action_5.
    const ActionMyPlayer& play = *list.at("action_5");
    // The row's name joins the good's action and its own name, "Play" and "Game console", so two
    // goods with the same action can be told apart.
    EXPECT_EQ(play.nameAction, "Play (Game console)");
    EXPECT_EQ(play.emotions, 4);
    EXPECT_EQ(play.energy, -1);
    EXPECT_EQ(play.food, -2);
    EXPECT_EQ(play.calories, 30);
    EXPECT_EQ(play.price, 0);
    EXPECT_EQ(play.type, typeActions::action);
}

TEST_F(ActionsPlaces, CafeMealsUpToThePlaceLevel) {
    auto level1 = rows(typeBuilds::cafe, 1);
    // Meals keep their table ids and order, so the level filter leaves gaps: food_4 is followed by
    // food_6, and food_6 by food_11. Nothing is renumbered, unlike the action_N rows.
    EXPECT_EQ(keys(level1), (std::vector<std::string>{"drink_1", "drink_2", "drink_3", "food_1", "food_2", "food_3",
                                                      "food_4", "food_6", "food_11", "food_12", "food_20"}));
    const ActionMyPlayer& juice = *level1.at("drink_1");
    EXPECT_EQ(juice.id, "drink_1");
    EXPECT_EQ(juice.nameAction, "Juice");
    // Compares pointers: the row refers to the table's own entry and not to a copy of it.
    EXPECT_EQ(juice.food_, DataGame::dict_Food.at("drink_1"));
    EXPECT_EQ(juice.price, 5);
    EXPECT_EQ(juice.emotions, 5);
    EXPECT_EQ(juice.food, 10);
    // For a meal, status holds the level it asks of the place: 1 for the juice, 3 for the lobster
    // below, whose food_16 is missing from the level 1 keys above.
    EXPECT_EQ(juice.status, 1);
    EXPECT_EQ(juice.type, typeActions::action);

    auto level3 = rows(typeBuilds::cafe, 3);
    // At level 3 the filter lets the whole table through, so a meal added with a higher level
    // would break this line.
    EXPECT_EQ(keys(level3), DataGame::dict_Food.keys());
    // Level 2 lies between the two lists above: 11 rows at level 1, 20 here.
    EXPECT_EQ(rows(typeBuilds::restaurant, 2).size(), 20u) << "restaurants serve the same table";
    const ActionMyPlayer& lobster = *level3.at("food_16");
    EXPECT_EQ(lobster.status, 3);
    EXPECT_EQ(lobster.calories, 0) << "calories are not copied to meal rows";
    EXPECT_EQ(rows(typeBuilds::fastfood).size(), DataGame::dict_Fastfood.size());
}

TEST_F(ActionsPlaces, NightClubDancesThenDrinks) {
    auto club = rows(typeBuilds::nightClub, 2);
    // One dance row plus the 13 drinks a level 2 club may serve.
    ASSERT_EQ(club.size(), 1u + 13u);
    EXPECT_EQ(club.keys().front(), "action_1");
    EXPECT_EQ(club.at("action_1")->nameAction, "Dance");
    EXPECT_EQ(club.at("action_1")->energy, -10);
    EXPECT_EQ(club.at("action_1")->emotions, 10);
    EXPECT_EQ(club.keys()[1], "alco_1");
    EXPECT_EQ(club.at("alco_1")->nameAction, "Beer");
    EXPECT_EQ(club.at("alco_1")->intox, 25);
    EXPECT_FALSE(club.contains("alco_14")) << "the level-3 drink needs a level-3 club";
    // Also 14 rows, but made up differently: at level 3 the drink alco_14 comes in, and a bar has
    // no dance row.
    EXPECT_EQ(rows(typeBuilds::bar, 3).size(), 14u);
}

TEST_F(ActionsPlaces, SupermarketListsProductsByNameUnderTheirIds) {
    auto shop = rows(typeBuilds::supermarket);
    ASSERT_EQ(shop.size(), 31u);
    // Rows are sorted by the shown name and not by id: "Absinthe" comes first though its id ends
    // in 12, and "White wine" comes last though its id ends in 3.
    EXPECT_EQ(shop.keys().front(), "productAlco_12");
    EXPECT_EQ(shop.at("productAlco_12")->nameAction, "Absinthe");
    EXPECT_EQ(shop.keys().back(), "productAlco_3");
    EXPECT_EQ(shop.at("productAlco_3")->nameAction, "White wine");
    EXPECT_FLOAT_EQ(shop.at("product_sausages_14")->food, 50);  // 1000 kcal
    // Two products are both called "Steak": they keep the table order.
    auto k = shop.keys();
    // With equal names the sort has to be stable, or these two could change places. Keying rows by
    // id is what keeps both of them, since a key made from the name would clash.
    auto steak = std::find(k.begin(), k.end(), "product_steak_10");
    // Has to be fatal, as the next line steps on from this iterator.
    ASSERT_NE(steak, k.end());
    EXPECT_EQ(*(steak + 1), "product_steakRibeye_15");
    for (const auto& [key, a] : shop) {
        EXPECT_EQ(a->id, key) << "each product is its own row";
        EXPECT_EQ(a->type, typeActions::product);
        EXPECT_EQ(a->price, DataGame::dict_Products.at(key)->price);
        EXPECT_EQ(a->energy + a->emotions + a->intox, 0);
        // Dividing by 20 turns 2000 kcal into 100 points; the sausages above, with 1000 kcal, give
        // 50.
        EXPECT_FLOAT_EQ(a->food, DataGame::dict_Products.at(key)->ccal / 20) << key << ": 2000 kcal fill the bar";
    }
}

TEST_F(ActionsPlaces, FixedRowsOfTheOtherKinds) {
    const struct {
        typeBuilds kind;
        std::size_t count;
        std::string firstName;
        double firstPrice;
        std::string lastName;
        double lastPrice;
    } cases[] = {
        {typeBuilds::hotel, 5, "Relax in a Standart room", 60, "Relax in the President room", 1000},
        {typeBuilds::fitness, 8, "Treadmill", 0, "Wrestling", 0},
        {typeBuilds::hospital, 1, "Healing 100%", 500, "Healing 100%", 500},
        {typeBuilds::museum, 5, "Visit an exhibition of paintings", 0, "Visit the sculpture exhibition", 0},
        {typeBuilds::theatre, 4, "Watch Drama", 32, "Watch Tragedy", 43},
        {typeBuilds::iceRink, 3, "Ice skating 1 hour", 38, "Ice skating 3 hours", 100},
        {typeBuilds::bowling, 3, "Play 1 hour", 30, "Play 3 hours", 70},
        {typeBuilds::cinema, 5, "Watch a comedy", 35, "Watch horror", 24},
        {typeBuilds::aquaPark, 3, "Ride water slides", 0, "Relax in the Jacuzzi", 0},
        {typeBuilds::casino, 6, "Put on black", 10, "Put on red", 1000},
    };
    // These places are all level 1, yet the hotel lists its five rooms, up to the one with status
    // 5. Fixed rows are not filtered by the place's level as meals are; status just travels with
    // the row.
    for (const auto& c : cases) {
        auto list = rows(c.kind);
        // Fatal, because entryAt(c.count - 1) below relies on the size.
        ASSERT_EQ(list.size(), c.count) << static_cast<int>(c.kind);
        // The last key carrying the count shows that numbering starts at 1 and runs to the end.
        EXPECT_EQ(list.keys().back(), "action_" + std::to_string(c.count));
        const auto& first = *list.entryAt(0).second;
        const auto& last = *list.entryAt(c.count - 1).second;
        EXPECT_EQ(first.nameAction, c.firstName);
        EXPECT_EQ(first.price, c.firstPrice);
        EXPECT_EQ(last.nameAction, c.lastName);
        EXPECT_EQ(last.price, c.lastPrice);
        for (const auto& [k, a] : list) {
            EXPECT_EQ(a->limit, 1);
            EXPECT_EQ(a->intox, 0);
        }
    }

    const auto hospital = rows(typeBuilds::hospital);
    // The table stays in a named variable so that the row behind this reference lives on while it
    // is checked.
    const ActionMyPlayer& heal = *hospital.at("action_1");
    EXPECT_EQ(heal.energy, 100);
    EXPECT_EQ(heal.food, 50);
    EXPECT_EQ(heal.health, 100);

    const auto casino = rows(typeBuilds::casino);
    // The two colours have the same stakes and the names repeat, so a bet is identified by its
    // type and price together, in the order black 10, 100, 1000, then red.
    const std::vector<std::pair<typeActions, double>> bets = {
        {typeActions::putOnBlack, 10}, {typeActions::putOnBlack, 100}, {typeActions::putOnBlack, 1000},
        {typeActions::putOnRed, 10},   {typeActions::putOnRed, 100},   {typeActions::putOnRed, 1000}};
    // The loop over cases has already asserted six casino rows, which keeps entryAt(i) in range
    // for these six bets.
    for (std::size_t i = 0; i < bets.size(); ++i) {
        EXPECT_EQ(casino.entryAt(i).second->type, bets[i].first);
        EXPECT_EQ(casino.entryAt(i).second->price, bets[i].second);
        EXPECT_EQ(casino.entryAt(i).second->status, 1);
    }

    const auto gym = rows(typeBuilds::fitness);
    const ActionMyPlayer& squats = *gym.at("action_3");
    EXPECT_EQ(squats.strengthPercent, 10);
    EXPECT_EQ(squats.attractivenessPercent, 10);
    EXPECT_EQ(squats.calories, 120);
    EXPECT_EQ(gym.at("action_7")->strengthPercent, 25);

    const auto hotel = rows(typeBuilds::hotel);
    EXPECT_EQ(hotel.at("action_3")->status, 3);
    EXPECT_EQ(hotel.at("action_5")->emotions, 50);
}

// Every column of every fixed row, in order, kind by kind: a middle row's price
// or effect cannot change unnoticed.
TEST_F(ActionsPlaces, EveryColumnOfTheFixedRows) {
    // The table below fills these fields by position, so their order must match its columns. The
    // hospital line reads price 500, energy 100, emotions 0, food 50, three zeros for calories,
    // strength and attractiveness, then health 100 and status 0. Swapping two float fields would
    // still compile and compare the wrong columns.
    struct Row {
        typeBuilds kind;
        const char* name;
        double price;
        float energy, emotions, food, calories, strength, attractiveness, health;
        int32_t status;
        typeActions type;
    };
    // Within one kind the order of lines counts: the n-th line is matched with action_n. A new row
    // therefore goes in at its place in the game's list; the order of the kinds among themselves
    // does not matter.
    const Row table[] = {
        {typeBuilds::apartment, "Coffee", 0, 10, 0, 0, 0, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::apartment, "Do exercises", 0, -10, 5, 0, 50, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::apartment, "Watch TV", 0, 0, 7, -10, 0, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::apartment, "Relax on the couch", 0, 5, 0, 0, 0, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::hotel, "Relax in a Standart room", 60, 40, 0, 0, 0, 0, 0, 0, 1, typeActions::action},
        {typeBuilds::hotel, "Relax in the Suite", 120, 50, 10, 0, 0, 0, 0, 0, 1, typeActions::action},
        {typeBuilds::hotel, "Relax in the Luxe room", 250, 60, 15, 0, 0, 0, 0, 0, 3, typeActions::action},
        {typeBuilds::hotel, "Relax in the Business room", 500, 70, 30, 0, 0, 0, 0, 0, 4, typeActions::action},
        {typeBuilds::hotel, "Relax in the President room", 1000, 80, 50, 0, 0, 0, 0, 0, 5, typeActions::action},
        {typeBuilds::nightClub, "Dance", 0, -10, 10, 0, 0, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::fitness, "Treadmill", 0, -20, 0, 0, 200, 0, 25, 0, 0, typeActions::action},
        {typeBuilds::fitness, "Exercise Bike", 0, -15, 0, 0, 100, 0, 20, 0, 0, typeActions::action},
        {typeBuilds::fitness, "Squats", 0, -15, 0, 0, 120, 10, 10, 0, 0, typeActions::action},
        {typeBuilds::fitness, "Barbell press", 0, -20, 0, 0, 130, 15, 10, 0, 0, typeActions::action},
        {typeBuilds::fitness, "Deadlift", 0, -15, 0, 0, 120, 15, 5, 0, 0, typeActions::action},
        {typeBuilds::fitness, "Lunges", 0, -20, 0, 0, 145, 5, 15, 0, 0, typeActions::action},
        {typeBuilds::fitness, "Boxing", 0, -25, 0, 0, 145, 25, 0, 0, 0, typeActions::action},
        {typeBuilds::fitness, "Wrestling", 0, -25, 0, 0, 145, 25, 0, 0, 0, typeActions::action},
        {typeBuilds::hospital, "Healing 100%", 500, 100, 0, 50, 0, 0, 0, 100, 0, typeActions::action},
        {typeBuilds::museum, "Visit an exhibition of paintings", 0, 0, 10, 0, 0, 0, 0, 0, 1, typeActions::action},
        {typeBuilds::museum, "Visit the dinosaur exhibit", 0, 0, 10, 0, 0, 0, 0, 0, 1, typeActions::action},
        {typeBuilds::museum, "Visit the exhibition of mummies", 0, 0, 10, 0, 0, 0, 0, 0, 1, typeActions::action},
        {typeBuilds::museum, "Visit an exhibition of weapons", 0, 0, 10, 0, 0, 0, 0, 0, 1, typeActions::action},
        {typeBuilds::museum, "Visit the sculpture exhibition", 0, 0, 10, 0, 0, 0, 0, 0, 1, typeActions::action},
        {typeBuilds::theatre, "Watch Drama", 32, 0, 20, 0, 0, 0, 0, 0, 1, typeActions::action},
        {typeBuilds::theatre, "Watch a Comedy", 36, 0, 30, 0, 0, 0, 0, 0, 1, typeActions::action},
        {typeBuilds::theatre, "Watch the Musical", 81, 0, 50, 0, 0, 0, 0, 0, 1, typeActions::action},
        {typeBuilds::theatre, "Watch Tragedy", 43, 0, 15, 0, 0, 0, 0, 0, 1, typeActions::action},
        {typeBuilds::iceRink, "Ice skating 1 hour", 38, 0, 10, 0, 0, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::iceRink, "Ice skating 2 hours", 70, 0, 15, 0, 0, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::iceRink, "Ice skating 3 hours", 100, 0, 25, 0, 0, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::bowling, "Play 1 hour", 30, 0, 10, 0, 0, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::bowling, "Play 2 hours", 50, 0, 20, 0, 0, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::bowling, "Play 3 hours", 70, 0, 30, 0, 0, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::cinema, "Watch a comedy", 35, 0, 20, 0, 0, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::cinema, "Watch drama", 28, 0, 10, 0, 0, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::cinema, "Watch an action movie", 33, 0, 10, 0, 0, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::cinema, "Watch sci-fi", 31, 0, 15, 0, 0, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::cinema, "Watch horror", 24, 0, 6, 0, 0, 0, 0, 0, 0, typeActions::action},
        {typeBuilds::aquaPark, "Ride water slides", 0, 0, 15, 0, 0, 0, 0, 0, 1, typeActions::action},
        {typeBuilds::aquaPark, "Relax in the sauna complex", 0, 0, 10, 0, 0, 0, 0, 0, 1, typeActions::action},
        {typeBuilds::aquaPark, "Relax in the Jacuzzi", 0, 0, 10, 0, 0, 0, 0, 0, 1, typeActions::action},
        {typeBuilds::casino, "Put on black", 10, 0, 0, 0, 0, 0, 0, 0, 1, typeActions::putOnBlack},
        {typeBuilds::casino, "Put on black", 100, 0, 0, 0, 0, 0, 0, 0, 1, typeActions::putOnBlack},
        {typeBuilds::casino, "Put on black", 1000, 0, 0, 0, 0, 0, 0, 0, 1, typeActions::putOnBlack},
        {typeBuilds::casino, "Put on red", 10, 0, 0, 0, 0, 0, 0, 0, 1, typeActions::putOnRed},
        {typeBuilds::casino, "Put on red", 100, 0, 0, 0, 0, 0, 0, 0, 1, typeActions::putOnRed},
        {typeBuilds::casino, "Put on red", 1000, 0, 0, 0, 0, 0, 0, 0, 1, typeActions::putOnRed},
    };
    for (typeBuilds kind : {typeBuilds::apartment, typeBuilds::house, typeBuilds::hotel, typeBuilds::nightClub,
                            typeBuilds::fitness, typeBuilds::hospital, typeBuilds::museum, typeBuilds::theatre,
                            typeBuilds::iceRink, typeBuilds::bowling, typeBuilds::cinema, typeBuilds::aquaPark,
                            typeBuilds::casino}) {
        // Houses have no lines of their own in the table and are held to the apartment's.
        const typeBuilds listed = kind == typeBuilds::house ? typeBuilds::apartment : kind;
        std::vector<const Row*> expected;
        for (const Row& r : table)
            if (r.kind == listed) expected.push_back(&r);
        // Shared pointers keep the rows alive after the list returned by rows() is gone at the end
        // of the next loop.
        std::vector<std::shared_ptr<ActionMyPlayer>> fixed;
        // Level 3 also brings the night club's drinks; keeping the keys that start with "action_"
        // drops those alco_ rows and leaves the dance.
        for (const auto& [key, a] : rows(kind, 3))
            if (key.rfind("action_", 0) == 0) fixed.push_back(a);
        // Fatal, since the loop below uses one index for both lists.
        ASSERT_EQ(fixed.size(), expected.size()) << static_cast<int>(kind);
        for (std::size_t i = 0; i < fixed.size(); ++i) {
            const ActionMyPlayer& a = *fixed[i];
            const Row& r = *expected[i];
            // Names such as "Put on black" occur more than once and houses repeat the apartment's
            // rows, so the trace adds the kind's number; the id check gives the position.
            SCOPED_TRACE(std::string(r.name) + " at " + std::to_string(static_cast<int>(kind)));
            EXPECT_EQ(a.id, "action_" + std::to_string(i + 1));
            EXPECT_EQ(a.nameAction, r.name);
            EXPECT_EQ(a.price, r.price);
            EXPECT_EQ(a.energy, r.energy);
            EXPECT_EQ(a.emotions, r.emotions);
            EXPECT_EQ(a.food, r.food);
            EXPECT_EQ(a.calories, r.calories);
            EXPECT_EQ(a.strengthPercent, r.strength);
            EXPECT_EQ(a.attractivenessPercent, r.attractiveness);
            EXPECT_EQ(a.health, r.health);
            EXPECT_EQ(a.status, r.status);
            EXPECT_EQ(a.type, r.type);
            // limit, work and intox are the same in all fixed rows, so they are checked here and
            // have no column in the table.
            EXPECT_EQ(a.limit, 1);
            EXPECT_EQ(a.work, 0);
            EXPECT_EQ(a.intox, 0);
        }
    }
}

TEST_F(ActionsPlaces, KindsWithoutRowsAndTablesNotBuilt) {
    // These kinds give an empty list, not an error, so a caller can ask about any of them without
    // checking first.
    for (auto kind : {typeBuilds::none, typeBuilds::bank, typeBuilds::butik, typeBuilds::carDealirship,
                      typeBuilds::gasStation, typeBuilds::bookstore, typeBuilds::office, typeBuilds::goodsStore,
                      typeBuilds::university, typeBuilds::barbershop, typeBuilds::cityHall})
        EXPECT_TRUE(rows(kind).empty()) << static_cast<int>(kind);

    // The table is static and shared with the other tests, so it is set aside and put back at the
    // end. A moved-from object need not be empty, hence the explicit assignment that follows.
    auto products = std::move(DataGame::dict_Products);
    DataGame::dict_Products = {};
    // Must stay non-fatal: an ASSERT failing here would leave the test before the products are
    // restored.
    EXPECT_TRUE(rows(typeBuilds::supermarket).empty());
    DataGame::dict_Products = std::move(products);
}

TEST_F(ActionsPlaces, EachCallMakesANewList) {
    auto first = rows(typeBuilds::cinema);
    // Holds the cinema's row itself, so the checks below can tell whether the second call replaced
    // or rewrote it under the same key, action_1.
    auto firstRow = first.at("action_1");
    auto second = rows(typeBuilds::bowling);
    EXPECT_EQ(first.at("action_1"), firstRow);
    EXPECT_EQ(first.at("action_1")->nameAction, "Watch a comedy");
    EXPECT_EQ(second.at("action_1")->nameAction, "Play 1 hour");
    // dict_Actions shows the latest list and shares its rows, so after the second call it has the
    // bowling rows. Code that needs an earlier place's actions must keep the table it was given
    // and not go back to dict_Actions.
    EXPECT_EQ(DataGame::dict_Actions.at("action_1"), second.at("action_1"));
    EXPECT_NE(first.at("action_1"), second.at("action_1"));
}

// Car models and tutorial steps as the catalogue builds them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/DataGame.h"
#include "tests/content/TextDigest.h"

namespace {


// Rebuilds the car table and the story steps before a fixture test runs, then holds them against
// fixed expectations. Rules that span the rows are checked in loops, picked rows are compared
// value by value, and whole columns are folded into totals and digests that give away a mistyped
// cell. The tables are static members of DataGame and so outlive a test. That is why the fixture
// loads them afresh, and why the two tests outside it set up the tables they read for themselves.
class CatalogueCars : public ::testing::Test {
protected:
    void SetUp() override {
        DataGame::loadCars();
        DataGame::loadStoryTasks();
    }
    // Hands out a reference into the live table. It belongs to the current load, so take it anew
    // after another loadCars().
    static const Car& car(const std::string& id) { return *DataGame::dict_Cars.at(id); }
    // Linear search that turns an id into its place in table order. An id that is not found yields
    // the table size, 53 here, which is one past the last valid index.
    static std::size_t position(const std::string& id) {
        const auto keys = DataGame::dict_Cars.keys();
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == id) return i;
        return keys.size();
    }
};

TEST_F(CatalogueCars, ModelsAndTheDealershipsShare) {
    ASSERT_EQ(DataGame::dict_Cars.size(), 53u);
    // Bare pointers are enough here: the table keeps the models and is not reloaded while this
    // test runs.
    std::vector<const Car*> forSale;
    for (const auto& [id, model] : DataGame::dict_Cars) {
        EXPECT_EQ(model->idCar, id);
        EXPECT_FALSE(model->id.has_value()) << id;
        EXPECT_FALSE(model->idBuild.has_value()) << id;
        EXPECT_EQ(model->petrol, 0.0) << id;
        EXPECT_EQ(model->stageUpgrade, 0) << id;
        // Only the models the dealership sells carry a name and a price.
        EXPECT_EQ(model->nameCar.empty(), !model->forSale) << id;
        // Comparing two booleans checks both directions at once: a sold model with price 0 fails,
        // and so does an unsold model that has a price.
        EXPECT_EQ(model->price == 0, !model->forSale) << id;
        if (model->forSale) forSale.push_back(model.get());
    }
    // Has to stop the test on failure, because front() below needs a non-empty list. The other 23
    // of the 53 models are not sold.
    ASSERT_EQ(forSale.size(), 30u);
    const Car* cheapest = forSale.front();
    const Car* dearest = forSale.front();
    for (const Car* c : forSale) {
        // The strict comparison keeps the earlier row when two prices tie, so the result follows
        // table order.
        if (c->price < cheapest->price) cheapest = c;
        if (c->price > dearest->price) dearest = c;
    }
    EXPECT_EQ(cheapest->nameCar, "Old Sedan");
    EXPECT_EQ(cheapest->price, 3420.0);
    EXPECT_EQ(dearest->nameCar, "Hypercar GT-R");
    EXPECT_EQ(dearest->price, 1220000.0);
}

TEST_F(CatalogueCars, RowsAsTabled) {
    // The fill takes speed before hp; the record declares hp first.
    EXPECT_EQ(car("Car_5A").speed, 190.0f);
    EXPECT_EQ(car("Car_5A").hp, 450.0f);
    EXPECT_EQ(car("Car_5A").nameCar, "Hot rod");
    EXPECT_EQ(car("Car_5A").status, 2);
    EXPECT_EQ(car("Car_1A").speed, 100.0f);
    EXPECT_EQ(car("Car_1A").hp, 70.0f);
    EXPECT_EQ(car("Car_1A").petrolMax, 50.0);
    // Points without a sale.
    EXPECT_EQ(car("Car_4A").points_charm, 3);
    EXPECT_EQ(car("Car_4A").points_popularity, 3);
    EXPECT_FALSE(car("Car_4A").forSale);
    EXPECT_EQ(car("Car_22B").points_charm, 6);
    EXPECT_EQ(car("Car_22B").points_popularity, 7);

    // Table order is part of the contract and is not alphabetical: Car_6F stands directly before
    // Car_6C.
    EXPECT_LT(position("Car_6F"), position("Car_6C"));
    EXPECT_EQ(position("Car_6C"), position("Car_6F") + 1);
    EXPECT_FALSE(DataGame::dict_Cars.contains("Car_4B"));
    EXPECT_EQ(DataGame::dict_Cars.entryAt(0).first, "Car_1A");
    // With 53 rows, index 52 is the last one, so this and the line above pin both ends of the
    // table.
    EXPECT_EQ(DataGame::dict_Cars.entryAt(52).first, "Car_19B");
}

// A plain sum shows a changed value but not two values that traded rows, so the numeric columns
// are also summed with the row number as weight. Prices 100 and 300 in rows 1 and 2 give 400
// either way round, but weighted they give 700, and 500 once swapped.
TEST_F(CatalogueCars, TranscriptionGuard) {
    double price = 0, weightedPrice = 0, tank = 0, weightedTank = 0;
    // Exact comparison of floats works for whole-number rows because the totals stay far below
    // 2^24, up to which float holds whole numbers without rounding.
    float speed = 0, hp = 0, weightedSpeed = 0, weightedHp = 0;
    int64_t charm = 0, popularity = 0, status = 0, weightedCharm = 0, weightedPopularity = 0, weightedStatus = 0;
    std::vector<std::string> ids, names;
    int row = 0;
    for (const auto& [id, model] : DataGame::dict_Cars) {
        // Counted up before use, so the first row weighs 1. With weight 0 it would drop out of the
        // weighted sums.
        ++row;
        price += model->price;
        weightedPrice += row * model->price;
        tank += model->petrolMax;
        weightedTank += row * model->petrolMax;
        speed += model->speed;
        weightedSpeed += static_cast<float>(row) * model->speed;
        hp += model->hp;
        weightedHp += static_cast<float>(row) * model->hp;
        charm += model->points_charm;
        weightedCharm += row * model->points_charm;
        popularity += model->points_popularity;
        weightedPopularity += row * model->points_popularity;
        status += model->status;
        weightedStatus += row * model->status;
        ids.push_back(id);
        names.push_back(model->nameCar);
    }
    EXPECT_EQ(price, 4795990);
    EXPECT_EQ(weightedPrice, 221755310);
    EXPECT_EQ(tank, 3191);
    EXPECT_EQ(weightedTank, 87726);
    EXPECT_EQ(speed, 7560.0f);
    EXPECT_EQ(weightedSpeed, 223145.0f);
    EXPECT_EQ(hp, 12286.0f);
    EXPECT_EQ(weightedHp, 423440.0f);
    EXPECT_EQ(charm, 95);
    EXPECT_EQ(weightedCharm, 3605);
    EXPECT_EQ(popularity, 93);
    EXPECT_EQ(weightedPopularity, 3620);
    EXPECT_EQ(status, 81);
    EXPECT_EQ(weightedStatus, 2542);
    // Text columns cannot be summed, so they are gathered in table order and compared through a
    // digest. Changing an id or a name on purpose means updating the constant too.
    EXPECT_EQ(digest(ids), 0x2af98044a54c3a23ull);
    EXPECT_EQ(digest(names), 0xf2d147c0e947e7b7ull);
}

TEST_F(CatalogueCars, StorySteps) {
    ASSERT_EQ(DataGame::dict_StoryTasks.size(), 30u);
    std::vector<std::string> titles, texts;
    int32_t expected = 0;
    for (const auto& [number, step] : DataGame::dict_StoryTasks) {
        ++expected;
        // Keys have to come out as 1, 2, 3 and so on in iteration order, so a gap or a misplaced
        // step fails at the row where it occurs.
        EXPECT_EQ(number, expected);
        EXPECT_EQ(step->number, number);
        EXPECT_EQ(step->moneyBonusForDone, number == 30 ? 1000.0 : 0.0) << number;
        // Fatal on purpose: front() at the end of the loop body needs an element.
        ASSERT_EQ(step->textOfTask.size(), 1u) << number;
        // The optional must be present and hold a string, unlike id below, which must hold
        // nothing.
        EXPECT_EQ(step->namePointTaskOnMap, std::optional<std::string>("")) << number;
        EXPECT_EQ(step->idHuman, std::optional<std::string>("")) << number;
        EXPECT_FALSE(step->id.has_value()) << number;
        EXPECT_FALSE(step->done) << number;
        ASSERT_TRUE(step->title.has_value()) << number;
        titles.push_back(*step->title);
        texts.push_back(step->textOfTask.front());
    }
    EXPECT_EQ(*DataGame::dict_StoryTasks.at(1)->title, "Open the building menu.");
    EXPECT_EQ(*DataGame::dict_StoryTasks.at(30)->title, "Bonus 1000$");
    EXPECT_EQ(DataGame::dict_StoryTasks.at(16)->textOfTask.front(), "Now watch any movie.");
    EXPECT_EQ(digest(titles), 0x31c5224b66b666e9ull);
    EXPECT_EQ(digest(texts), 0xfc9bb10171c89c19ull);
}

TEST(CatalogueStoryStep, KeepsOnlyTheTextsGiven) {
    // Starts from an empty table so that steps left by an earlier test cannot answer the lookups
    // below.
    DataGame::dict_StoryTasks = {};
    DataGame::fillStoryTask(7, 25, "", "", "second", "", "", "Title");
    // The texts sit in the second and fourth of five slots. The step must end up with exactly two
    // entries in slot order, so unused slots leave no gaps.
    DataGame::fillStoryTask(8, 0, "", "a", "", "c", "", "Other");
    EXPECT_EQ(DataGame::dict_StoryTasks.at(7)->textOfTask, std::vector<std::string>{"second"});
    EXPECT_EQ(DataGame::dict_StoryTasks.at(7)->moneyBonusForDone, 25.0);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(DataGame::dict_StoryTasks.at(8)->textOfTask, (std::vector<std::string>{"a", "c"}));
}

TEST(CatalogueReload, RebuildsWithNewObjects) {
    DataGame::loadCars();
    DataGame::loadStoryTasks();
    // Holding the old objects across the reload keeps their addresses occupied. Otherwise a new
    // object could land on a freed address and the pointer comparison would fail by chance.
    auto car = DataGame::dict_Cars.at("Car_5A");
    auto step = DataGame::dict_StoryTasks.at(30);
    DataGame::loadCars();
    DataGame::loadStoryTasks();
    EXPECT_EQ(DataGame::dict_Cars.size(), 53u);
    EXPECT_EQ(DataGame::dict_StoryTasks.size(), 30u);
    EXPECT_NE(DataGame::dict_Cars.at("Car_5A").get(), car.get());
    EXPECT_NE(DataGame::dict_StoryTasks.at(30).get(), step.get());
    EXPECT_EQ(car->speed, 190.0f);  // a model taken earlier lives on where it is held
}

}  // namespace

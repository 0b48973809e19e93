// Furnishing a home, on a player alone: what refuses a good, and what a purchase adds.
#include <gtest/gtest.h>

#include "content/HomeGoods.h"
#include "player/HomeGoodsPurchase.h"
#include "tests/player/PlayerFixture.h"

namespace {

// The player starts with 1000 in money and 2 course points, and the second home has 20 square
// metres, so the cases below can sit exactly on a limit or one step past it.
class HomeGoodsPurchaseTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        makeNewPlayer();
        secondHome->maxFreeAreaM2 = 20;
        player->balance = 1000;
        player->points_IT = 2;
    }
    static HomeGoods goods(const std::string& id, double price, int32_t area, int32_t itPoints = 0) {
        HomeGoods g;
        g.idGoods = id;
        g.name = id;
        g.price = price;
        g.areaM2 = area;
        // A course need is written only for a count above zero, so goods made with the default
        // argument keep whatever HomeGoods itself starts with.
        if (itPoints > 0) {
            g.needPointsID_1 = "points_IT";
            g.needPointsCount_1 = itPoints;
        }
        return g;
    }
    // Replaces the second home's whole list. Each good is copied into its own shared object, so
    // the test's values stay apart from the home's.
    void furnish(std::initializer_list<HomeGoods> had) {
        std::vector<std::shared_ptr<HomeGoods>> list;
        for (const auto& g : had) list.push_back(std::make_shared<HomeGoods>(g));
        player->homeItems.set(secondHome->idBuild, list);
    }
};

TEST_F(HomeGoodsPurchaseTest, AGoodIsRefusedForItsStrongestReason) {
    using R = HomeGoodsPurchase::Refusal;
    struct Case {
        const char* what;
        std::vector<HomeGoods> had;
        HomeGoods good;
        R refusal;
    };
    // The order of reasons shows where two apply. An owned tv of 18 plus another 5 makes 23 of 20,
    // and noSpace wins over owned. An area of 5 + 15 = 20 still fits, while 5 + 16 = 21 does not.
    // The 30 metre cinema passes because an empty home is not measured.
    const Case cases[] = {
        {"the first good fits whatever its area", {}, goods("cinema", 500, 30), R::none},
        {"a second that fits exactly", {goods("darts", 50, 5)}, goods("tv", 500, 15), R::none},
        {"one square metre over", {goods("darts", 50, 5)}, goods("tv", 500, 16), R::noSpace},
        {"the same good again", {goods("tv", 500, 5)}, goods("tv", 500, 5), R::owned},
        {"no room beats owned", {goods("tv", 500, 18)}, goods("tv", 500, 5), R::noSpace},
        {"a course short", {}, goods("pc", 500, 2, 3), R::needsCourse},
        {"the course is enough", {}, goods("pc", 500, 2, 2), R::none},
        {"a course short beats too dear", {}, goods("pc", 5000, 2, 3), R::needsCourse},
        {"a dollar too dear", {}, goods("sofa", 1001, 2), R::tooDear},
        {"all the money", {}, goods("sofa", 1000, 2), R::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<HomeGoods>> list;
        for (const auto& g : c.had) list.push_back(std::make_shared<HomeGoods>(g));
        player->homeItems = {};
        // A home without goods gets no entry at all, which is why the size check below asks
        // contains() before get().
        if (!list.empty()) player->homeItems.set(secondHome->idBuild, list);
        EXPECT_EQ(HomeGoodsPurchase::refusal(*player, c.good, *secondHome), c.refusal);
        // Asked on the same state as refusal(), buy() must give the same answer, and the list
        // grows by one only for none.
        EXPECT_EQ(HomeGoodsPurchase::buy(*player, c.good, *secondHome), c.refusal);
        EXPECT_EQ(player->homeItems.contains(secondHome->idBuild) ? player->homeItems.get(secondHome->idBuild).size() : 0u,
                  c.had.size() + (c.refusal == R::none ? 1 : 0));
        // An accepted case has spent money, up to the full 1000, so the balance is restored for
        // the next one.
        player->balance = 1000;
    }
}

TEST_F(HomeGoodsPurchaseTest, ABoughtGoodIsTheHomesOwnCopyPaidForAndSaved) {
    furnish({goods("darts", 50, 5)});
    const HomeGoods tv = goods("tv", 300, 10);
    // Drops the writes made so far, so the write found below comes from the purchase.
    save->clearWrites();
    ASSERT_EQ(HomeGoodsPurchase::buy(*player, tv, *secondHome), HomeGoodsPurchase::Refusal::none);
    EXPECT_EQ(player->balance, 700);
    const auto& list = player->homeItems.get(secondHome->idBuild);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->idGoods, "darts") << "the goods had stay first";
    EXPECT_EQ(list[1]->idGoods, "tv");
    EXPECT_EQ(list[1]->idParent, secondHome->idBuild);
    // rfind with position 0 can match only at the start, so this is a starts-with test on the id.
    EXPECT_EQ(list[1]->id.rfind("tv_", 0), 0u);
    EXPECT_FALSE(save->writes().empty());
    EXPECT_TRUE(player->homeItems.find(startFlat->idBuild) == nullptr) << "other homes keep their goods";
}

}  // namespace

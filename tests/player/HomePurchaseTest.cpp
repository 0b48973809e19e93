// One home purchase for both places the question is asked: the guards and what
// a purchase changes, on a player alone.
#include <gtest/gtest.h>

#include "player/HomePurchase.h"
#include "tests/player/PlayerFixture.h"

namespace {

// The house costs 5000 against 8000 in hand, which leaves 3000 after a purchase. Messages and
// writes left from making the player are cleared, so what a test finds comes from the purchase.
class HomePurchaseTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        makeNewPlayer();
        // The last test buys the start flat itself, so it has to be of a kind that counts as a
        // home.
        startFlat->typeBuild = typeBuilds::apartment;
        house = secondHome;
        house->typeBuild = typeBuilds::house;
        house->nameOfPlace = "Villa";
        house->priceRealty = 5000;
        house->statusRealty = 40;
        player->balance = 8000;
        player->list_textInfo.clear();
        save->clearWrites();
    }
    // The same object as secondHome, so a change made to it for one case stays until the next case
    // overwrites it.
    Build* house = nullptr;
};

TEST_F(HomePurchaseTest, NothingIsBoughtThatIsNotAHomeForSaleWithinTheMoney) {
    using R = HomePurchase::Refusal;
    struct Case {
        const char* what;
        typeBuilds kind;
        double price, money;
        bool owned;
        R refusal;
    };
    // The money limit is inclusive: 8000 buys at 8000 and 8001 is refused. A price of 0 marks a
    // home that is not for sale.
    const Case cases[] = {
        {"a house within the money", typeBuilds::house, 5000, 8000, false, R::none},
        {"a flat at exactly the money", typeBuilds::apartment, 8000, 8000, false, R::none},
        {"a dollar too dear", typeBuilds::house, 8001, 8000, false, R::tooDear},
        {"a rented flat, not for sale", typeBuilds::apartment, 0, 8000, false, R::notForSale},
        {"bought already: a second Yes", typeBuilds::house, 5000, 8000, true, R::owned},
        {"a hotel is no home", typeBuilds::hotel, 5000, 8000, false, R::notAHome},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        house->typeBuild = c.kind;
        house->priceRealty = c.price;
        player->balance = c.money;
        // Rebuilt for each case, because an accepted purchase leaves the house owned and the start
        // flat gone. Without this the second case would be refused as owned.
        player->apartments = {};
        player->apartments.set(MyPlayer::kStartFlat, startFlat);
        if (c.owned) player->apartments.set(house->idBuild, house);
        // Taken after the case is set up: one home normally, two when the house is owned already.
        const auto homes = player->apartments.size();
        const int32_t popularity = player->points_popularity;

        EXPECT_EQ(HomePurchase::refusal(*player, *house), c.refusal);
        // Popularity is asked for here, so a refused purchase that still gave points would fail
        // below.
        EXPECT_EQ(HomePurchase::buy(*player, *house, true), c.refusal);
        if (c.refusal == R::none) continue;
        EXPECT_EQ(player->balance, c.money);
        EXPECT_EQ(player->apartments.size(), homes);
        EXPECT_TRUE(player->apartments.contains(MyPlayer::kStartFlat));
        EXPECT_EQ(player->points_popularity, popularity);
    }
}

// The last argument of buy() decides whether the home's popularity is added: the first purchase
// passes false and keeps 0 points, the second passes true and gains some.
TEST_F(HomePurchaseTest, APurchasePaysGivesUpTheStartFlatAndSaves) {
    ASSERT_TRUE(player->apartments.contains(MyPlayer::kStartFlat));
    ASSERT_EQ(HomePurchase::buy(*player, *house, false), HomePurchase::Refusal::none);
    EXPECT_EQ(player->balance, 3000);
    EXPECT_TRUE(player->apartments.contains(house->idBuild));
    EXPECT_FALSE(player->apartments.contains(MyPlayer::kStartFlat)) << "no more rent once another home is owned";
    EXPECT_EQ(player->points_popularity, 0) << "the place list's question promised no points";
    ASSERT_FALSE(player->list_textInfo.empty());
    EXPECT_EQ(player->list_textInfo.back().text.rfind("Congratulations! You have purchased Villa", 0), 0u);
    EXPECT_EQ(player->list_textInfo.back().title, player->namePlayer);
    // The stored data is compared as well as the live player, which shows that the save came after
    // the payment and after the start flat was given up.
    const MyPlayerData* saved = save->file(SaveGateway::kPlayerFile);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->apartments, std::vector<std::string>{house->idBuild});
    EXPECT_EQ(saved->balance, 3000);

    // The place's own screen promised the home's popularity.
    Build* flat = addPlace("build_apartments_3");
    flat->typeBuild = typeBuilds::apartment;
    // Within the 3000 left by the first purchase.
    flat->priceRealty = 1000;
    flat->statusRealty = 25;
    const int32_t before = player->points_popularity;
    ASSERT_EQ(HomePurchase::buy(*player, *flat, true), HomePurchase::Refusal::none);
    EXPECT_GT(player->points_popularity, before);
    // The house stays beside the new flat, as only the start flat is given up.
    EXPECT_EQ(player->apartments.size(), 2u);
}

TEST_F(HomePurchaseTest, TheFirstHomeOfAPlayerWithoutOneKeepsNothingToGiveUp) {
    player->apartments = {};
    // A price above zero is needed, or the flat would be refused as not for sale.
    startFlat->priceRealty = 100;
    ASSERT_EQ(HomePurchase::buy(*player, *startFlat, false), HomePurchase::Refusal::none);
    EXPECT_TRUE(player->apartments.contains(MyPlayer::kStartFlat)) << "the only home stays";
}

}  // namespace

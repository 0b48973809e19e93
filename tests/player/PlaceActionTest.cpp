// What a place's action asks and does, on a player alone: no place screen, no timer.
#include <gtest/gtest.h>

#include "content/ActionMyPlayer.h"
#include "platform/Random.h"
#include "player/PlaceAction.h"
#include "tests/player/PlayerFixture.h"

namespace {

// The player is reset to middling values before each test, so a gain and a loss both show as a
// plain difference from a known number.
class PlaceActionTest : public PlayerFixture {
protected:
    // The base call has to come first because it creates the player. fresh() comes last so that
    // its values replace whatever loadFirstData() put in the same fields.
    void SetUp() override {
        PlayerFixture::SetUp();
        makeNewPlayer();
        fresh();
    }
    // Also called between the rows of the effects table, because complete() changes this one
    // player in place. It leaves actions_limit, the points and list_textInfo alone, so a test that
    // depends on those clears or reads them itself.
    void fresh() {
        player->balance = 1000;
        player->energy = 50;
        player->emotions = 50;
        player->food = 50;
        player->health = 60;
        player->intox = 0;
        player->strengthPercent = 0;
        player->attractivenessPercent = 0;
    }
    // Every call makes a new place, even for a kind used before. The counter keeps the ids apart,
    // which the once-per-place limit needs: for a kind of value 3, two calls in a row could give
    // build_3_1 and build_3_2.
    Build* placeOf(typeBuilds kind) {
        Build* b = addPlace("build_" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(++places_));
        b->typeBuild = kind;
        return b;
    }
    // Energy, food and intox are signed changes, so -20 energy is a cost of 20, while price is a
    // positive sum taken off the balance. Other effects are left for the test to set on the
    // result.
    static std::shared_ptr<ActionMyPlayer> action(float energy, float food, float intox, double price,
                                                  typeActions type = typeActions::none) {
        auto a = std::make_shared<ActionMyPlayer>();
        a->id = "action_1";
        a->nameAction = "Act";
        a->energy = energy;
        a->food = food;
        a->intox = intox;
        a->price = price;
        a->type = type;
        return a;
    }
    int places_ = 0;
};

// refusal() is more than a question: it also counts the attempt, even one it turns down. The
// dancer with 19 energy is first told about energy and, once back at 100, still gets the
// once-a-day message.
TEST_F(PlaceActionTest, AnActionStartsOnlyWithTheEnergyMoneyAndHealthItNeeds) {
    const std::string again = "I already did it today! Need to wait for the next day.";
    struct Case {
        const char* what;
        typeBuilds kind;
        std::shared_ptr<ActionMyPlayer> act;
        float energy, health;
        const char* first;
        // True where a second try on the same day must be let through.
        bool repeats;
    };
    // The limits are tested at their edges: a cost of 20 fails with 19 energy and passes with
    // exactly 20, and a price of 1001 fails against 1000. The cafe row has 0 energy for a cost of
    // 5 and still passes.
    const Case cases[] = {
        {"a show within means", typeBuilds::theatre, action(-20, 0, 0, 30), 50, 60, "", false},
        {"too tired to dance", typeBuilds::nightClub, action(-20, 0, 0, 0), 19, 60, "I don't have enough energy!", false},
        {"just enough energy", typeBuilds::nightClub, action(-20, 0, 0, 0), 20, 60, "", false},
        {"a meal is paid for, not earned", typeBuilds::cafe, action(-5, 20, 0, 10), 0, 60, "", true},
        {"a show above the money", typeBuilds::theatre, action(0, 0, 0, 1001), 50, 60, "I don't have enough money!", false},
        {"a drink repeats", typeBuilds::bar, action(0, 0, 10, 5), 50, 60, "", true},
        {"a workout repeats", typeBuilds::fitness, action(-10, 0, 0, 0), 50, 60, "", true},
        {"a bet repeats", typeBuilds::casino, action(0, 0, 0, 100, typeActions::putOnRed), 50, 60, "", true},
        {"healthy needs no healing", typeBuilds::hospital, action(0, 10, 0, 500), 50, 100, "I am 100% healthy!", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->actions_limit = {};
        player->energy = c.energy;
        player->health = c.health;
        player->balance = 1000;
        // One place serves both tries, since a new one would start with no attempts against it.
        const Build* at = placeOf(c.kind);
        EXPECT_EQ(PlaceAction::refusal(*player, c.act, *at), c.first);
        // A second try the same day, with enough of everything.
        player->energy = 100;
        // Below 100 so that the hospital, which turned the player away at full health, has
        // something to heal on the second try.
        player->health = 40;
        player->balance = 5000;
        EXPECT_EQ(PlaceAction::refusal(*player, c.act, *at), c.repeats ? "" : again);
        EXPECT_EQ(PlaceAction::refusal(*player, c.act, *placeOf(c.kind)), "") << "the limit is per place";
    }
}

// complete() applies the effects without asking refusal() first. Starting from fresh(), the meal
// gives energy 50 - 5 = 45, food 50 + 30 = 80 and money 1000 - 12 = 988.
TEST_F(PlaceActionTest, AnActionsEffectsReachTheBarsMoneyAndPoints) {
    struct Case {
        const char* what;
        typeBuilds kind;
        std::shared_ptr<ActionMyPlayer> act;
        // Health before the action; the fields below it are the values expected afterwards.
        float health;
        float energy, food, intox, healthAfter;
        double money;
    };
    auto healing = action(-10, 10, 0, 500);
    healing->health = 100;
    auto tv = action(-5, 0, 0, 0);
    tv->emotions = 15;
    tv->health = 30;  // only a hospital heals
    const Case cases[] = {
        {"a meal", typeBuilds::cafe, action(-5, 30, 0, 12), 60, 45, 80, 0, 60, 988},
        {"a drink", typeBuilds::bar, action(5, 0, 25, 8), 60, 55, 50, 25, 60, 992},
        {"healing", typeBuilds::hospital, healing, 30, 40, 60, 0, 130, 500},
        {"television", typeBuilds::apartment, tv, 60, 45, 50, 0, 60, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        player->health = c.health;
        EXPECT_EQ(PlaceAction::complete(*player, *c.act, c.kind, plat::Random::global()), PlaceAction::Bet::none);
        EXPECT_EQ(player->energy, c.energy);
        EXPECT_EQ(player->food, c.food);
        EXPECT_EQ(player->intox, c.intox);
        EXPECT_EQ(player->health, c.healthAfter) << "bars are clamped by the HUD, not here";
        // The change is read from the action, so the table needs no column for it: television
        // gives 50 + 15 = 65.
        EXPECT_EQ(player->emotions, 50 + c.act->emotions);
        EXPECT_EQ(player->balance, c.money);
    }
}

TEST_F(PlaceActionTest, WorkoutsTurnEveryHundredPercentIntoAPoint) {
    auto squats = action(-15, 0, 0, 0);
    squats->strengthPercent = 40;
    squats->attractivenessPercent = 70;
    // Taken before the first workout because a new player may already have points. The checks ask
    // only whether they rose, not by how much.
    const int32_t strength = player->points_strenght, charm = player->points_charm;
    PlaceAction::complete(*player, *squats, typeBuilds::fitness, plat::Random::global());
    PlaceAction::complete(*player, *squats, typeBuilds::fitness, plat::Random::global());
    // Two workouts bring strength to 40 + 40 = 80, short of a point, and attractiveness to 70 + 70
    // = 140, which pays out and keeps the remaining 40.
    EXPECT_EQ(player->strengthPercent, 80);
    EXPECT_EQ(player->attractivenessPercent, 40);
    EXPECT_EQ(player->points_strenght, strength);
    EXPECT_GT(player->points_charm, charm);
    PlaceAction::complete(*player, *squats, typeBuilds::fitness, plat::Random::global());
    // The third makes 80 + 40 = 120, so 20 stays. Energy has paid three times: 50 - 3 * 15 = 5.
    EXPECT_EQ(player->strengthPercent, 20);
    EXPECT_GT(player->points_strenght, strength);
    EXPECT_EQ(player->energy, 5);

    // The same percents away from a gym make nothing.
    player->strengthPercent = 90;
    // Counting this one would have made 130 and left 30, so an unchanged 90 shows the percents
    // were not added at all.
    PlaceAction::complete(*player, *squats, typeBuilds::apartment, plat::Random::global());
    EXPECT_EQ(player->strengthPercent, 90);
}

// Forty rounds give both outcomes room to turn up, and the fixture's fixed seed makes the run
// repeatable.
TEST_F(PlaceActionTest, ABetEitherDoublesItsStakeOrLosesIt) {
    int won = 0, lost = 0;
    for (int i = 0; i < 40; ++i) {
        player->balance = 1000;
        // Emptied each round so that back() can only be this round's message.
        player->list_textInfo.clear();
        const auto bet = PlaceAction::complete(*player, *action(0, 0, 0, 300, typeActions::putOnBlack),
                                               typeBuilds::casino, plat::Random::global());
        ASSERT_NE(bet, PlaceAction::Bet::none);
        ASSERT_FALSE(player->list_textInfo.empty());
        if (bet == PlaceAction::Bet::won) {
            ++won;
            EXPECT_EQ(player->balance, 1300);
            // rfind from position 0 tests how the text begins and lets more follow. The 600 is the
            // whole payout, stake included, so the balance rises by only 300.
            EXPECT_EQ(player->list_textInfo.back().text.rfind("You won 600$", 0), 0u);
        } else {
            ++lost;
            EXPECT_EQ(player->balance, 700);
            EXPECT_EQ(player->list_textInfo.back().text.rfind("You lose...", 0), 0u);
        }
        EXPECT_EQ(player->list_textInfo.back().title, "Bet 300$");
    }
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}

}  // namespace

// The one generator at start-up: each run of the game draws its own numbers
// unless --seed fixes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "tests/city/GameWorld.h"

namespace {

// What a new game draws: the rich-list id, the first look's id, the task icons.
std::vector<std::string> newGameDraws(const std::vector<std::string>& args) {
    GameRun game;
    vantorel::seedRandom(vantorel::parseOptions(args));  // as start-up does, before the title menu
    EXPECT_TRUE(game.newGame("Alex", false));
    std::vector<std::string> drawn = {game.player->namePlayerID, game.player->idLook};
    for (const auto& [id, task] : game.player->tasks) drawn.push_back(std::to_string(task->indexIcon));
    return drawn;
}

TEST(StartUpSeed, TwoNewGamesDifferUnlessTheSeedIsFixed) {
    const auto first = newGameDraws({});
    const auto second = newGameDraws({});
    ASSERT_GT(first.size(), 2u);
    EXPECT_NE(first, second);
    EXPECT_NE(first[1], second[1]) << "the first look of every player is not the same id";
    EXPECT_EQ(newGameDraws({"--seed", "77"}), newGameDraws({"--seed", "77"}));
}

}  // namespace

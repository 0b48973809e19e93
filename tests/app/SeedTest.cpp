// The one generator at start-up: each run of the game draws its own numbers
// unless --seed fixes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/GameComponents.h"
#include "drivers/Harness.h"
#include "platform/SceneLoader.h"
#include "player/MyPlayer.h"
#include "tests/player/TestServices.h"

namespace {

// One run of the game up to a new player made from the title menu: what that
// new game drew (the rich-list id, the first look's id, the task icons).
std::vector<std::string> newGameDraws(const std::vector<std::string>& args) {
    std::shared_ptr<plat::MemorySettingsStore> settings;
    std::shared_ptr<MemorySaveGateway> save;
    std::shared_ptr<QuietRichList> richList;
    installTestServices(5, settings, save, richList);
    plat::Input::get().screenWidth = 1280;
    plat::Input::get().screenHeight = 720;
    vantorel::registerGameComponents(plat::ComponentRegistry::instance());
    std::vector<std::string> drawn;
    {
        plat::Harness harness;
        harness.load("scenes/main.json");
        vantorel::seedRandom(vantorel::parseOptions(args));  // as start-up does, before the title menu
        harness.stepSeconds(0.5);
        EXPECT_TRUE(beginNewGame(harness, "Alex"));
        const MyPlayer* player = harness.object("Game/MyPlayerObject").getComponent<MyPlayer>();
        drawn = {player->namePlayerID, player->idLook};
        for (const auto& [id, task] : player->tasks) drawn.push_back(std::to_string(task->indexIcon));
    }
    uninstallTestServices();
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

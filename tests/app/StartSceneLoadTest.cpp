// The start scene reads its prefab files ahead, several at a time; the game's
// tree must stay the one that building main.json node by node gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameComponents.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "tests/support/SceneDump.h"

TEST(StartSceneLoad, TheGameTreeIsTheOneBuiltNodeByNode) {
    vantorel::registerGameComponents(plat::ComponentRegistry::instance());
    plat::Log::clear();
    auto loaded = plat::SceneLoader::loadFile("scenes/main.json");
    const std::vector<std::string> loadedLog = plat::Log::lines();
    plat::Log::clear();
    auto text = plat::Assets::readText("scenes/main.json");
    ASSERT_TRUE(text);
    auto built = plat::SceneLoader::build(nlohmann::json::parse(*text));
    ASSERT_TRUE(loaded && built);
    const std::string dump = testsupport::dumpTree(*loaded);
    EXPECT_EQ(dump, testsupport::dumpTree(*built));
    EXPECT_EQ(loadedLog, plat::Log::lines());
    // The city, the screens and the cars are all there, not just main.json's own nodes.
    for (const char* name : {"'SceneControl'", "'Panel_Bank'", "'MyPlayerObject'"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
    EXPECT_GT(std::count(dump.begin(), dump.end(), '\n'), 1000);
}

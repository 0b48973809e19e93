// Start-up in a window: the start scene loads on a thread of its own while
// the window opens. The window is handed a wait that gives it the loaded
// scene (or says the game could not load), and a window that never asks -
// none could be opened - still leaves the loading to end before the game goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/App.h"
#include "app/GameHost.h"
#include "platform/Assets.h"
#include "platform/Paths.h"
#include "platform/Scene.h"

namespace {

namespace fs = std::filesystem;

struct StartRun {
    int rc = -1;
    bool asked = false;
    bool ready = false;
    bool sceneThere = false;
    std::string said;
};

// One start of the game with a stand-in window that asks for the scene or not, and answers `windowRc`.
StartRun startWith(bool askForScene, int windowRc) {
    const fs::path dir = fs::temp_directory_path() / ("vantorel-startup-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string args[] = {"vantorel", "--seconds", "0", "--seed", "3", "--data-dir", dir.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    StartRun r;
    auto window = [&](const vantorel::Options&, vantorel::GameHost& host, const std::function<bool()>& ready) {
        if (askForScene) {
            r.asked = true;
            r.ready = ready();
            r.sceneThere = host.scene().find("Game") != nullptr;
        }
        return windowRc;
    };
    testing::internal::CaptureStderr();
    r.rc = vantorel::runApp(static_cast<int>(argv.size()), argv.data(), window);
    r.said = testing::internal::GetCapturedStderr();
    plat::Paths::setDataDir({});
    plat::Paths::setConfigDir({});
    fs::remove_all(dir);
    return r;
}

}  // namespace

TEST(StartUp, TheWindowIsGivenTheSceneOnceItHasLoaded) {
    const StartRun r = startWith(true, 0);
    EXPECT_EQ(r.rc, 0) << r.said;
    EXPECT_TRUE(r.ready);
    EXPECT_TRUE(r.sceneThere) << "the scene's objects are there when the wait returns";
}

TEST(StartUp, NoWindowEndsTheRunAfterTheLoadingHasEnded) {
    // Under the sanitizers a host destroyed under the loading thread shows here.
    const StartRun r = startWith(false, 3);
    EXPECT_EQ(r.rc, 3);
    EXPECT_NE(r.said.find("no window could be opened"), std::string::npos) << r.said;
}

TEST(StartUp, AStartSceneThatDoesNotLoadStopsTheWindowGame) {
    const fs::path before = plat::Assets::root();
    const fs::path empty = fs::temp_directory_path() / ("vantorel-no-assets-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    plat::Assets::setRoot(empty);
    const StartRun r = startWith(true, 0);
    plat::Assets::setRoot(before);
    fs::remove_all(empty);
    EXPECT_TRUE(r.asked);
    EXPECT_FALSE(r.ready);
    EXPECT_EQ(r.rc, 1);
}

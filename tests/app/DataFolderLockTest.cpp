// Two running games on one data folder would both play the same save, the
// last writer winning: the second one is refused before it loads anything,
// and a game that was killed never blocks the next.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace {

namespace fs = std::filesystem;

fs::path freshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("vantorel-lock-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

TEST(DataFolder, ASecondGameOnTheSameFolderIsRefusedBeforeItLoadsAnything) {
    const fs::path dir = freshDir("second");
    std::string message;
    std::optional<plat::FileLock> first, other, again;
    ASSERT_TRUE(vantorel::claimDataFolder(dir, first, &message)) << message;

    std::string args[] = {"vantorel", "--headless", "--seconds", "0", "--data-dir", dir.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    const int rc = vantorel::runApp(static_cast<int>(argv.size()), argv.data());
    const std::string said = testing::internal::GetCapturedStderr();
    plat::Paths::setDataDir({});  // back to the test runner's folder
    plat::Paths::setConfigDir({});
    EXPECT_EQ(rc, vantorel::kDataFolderInUse);
    EXPECT_NE(said.find("is in use by another running game"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(dir / "settings.json"));
    EXPECT_FALSE(fs::exists(dir / "player.fun"));

    // Another folder is free, and this one is free again once the first game ends.
    EXPECT_TRUE(vantorel::claimDataFolder(freshDir("other"), other, &message)) << message;
    first.reset();
    EXPECT_TRUE(vantorel::claimDataFolder(dir, again, &message)) << message;
    EXPECT_TRUE(again);
    // A folder that is a plain file cannot be locked, but that is no other game: play goes on (and its saves say why they fail).
    std::optional<plat::FileLock> none;
    EXPECT_TRUE(vantorel::claimDataFolder(dir / ".vantorel.lock" / "under-a-file", none, &message));
    EXPECT_FALSE(none);
    fs::remove_all(dir);
}

TEST(DataFolder, AKilledGameLeavesTheFolderFree) {
    const fs::path dir = freshDir("killed");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::optional<plat::FileLock> lock;
        const char c = vantorel::claimDataFolder(dir, lock, nullptr) && lock ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        for (;;) ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    std::string message;
    std::optional<plat::FileLock> lock;
    EXPECT_FALSE(vantorel::claimDataFolder(dir, lock, &message)) << "held by the running one";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(vantorel::claimDataFolder(dir, lock, &message)) << message;
    EXPECT_TRUE(lock);
    ::close(ready[0]);
    ::close(ready[1]);
    fs::remove_all(dir);
}

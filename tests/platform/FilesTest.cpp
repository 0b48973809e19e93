/*
 * Exercises file reading, atomic writing, cleaning up and setting aside on real folders, then the
 * order in which the data and config folders are chosen. Each file test that writes works in its
 * own emptied folder from freshDir, and namesIn shows whether a temporary was left there. Path
 * overrides, the crash switch and environment variables belong to the whole process, so the tests
 * put them back when done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Paths.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

fs::path freshDir(const std::string& name) {
    // Under the throwaway folder the test runner sets up and removes.
    const char* root = std::getenv("VANTOREL_DATA_DIR");
    fs::path dir = (root ? fs::path(root) : fs::temp_directory_path()) / "files" / name;
    // Anything left by an earlier run goes first, since several tests compare the folder's full
    // listing.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to compare with a literal
    // list.
    std::sort(out.begin(), out.end());
    return out;
}

// Sets or clears an environment variable for one test and restores it after.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv may not survive
        // the setenv that follows. An empty optional means the variable was not set, which differs
        // from set but empty.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Held as a bare pointer, so the name must outlive this object; string literals and the table
    // entries used below do.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(Files, AtomicWriteCreatesFoldersReplacesAndLeavesNoTemporaries) {
    fs::path dir = freshDir("replace");
    fs::path file = dir / "deep" / "er" / "player.fun";
    // The length is given because the text holds a zero byte, at which the plain literal would be
    // cut to "a".
    std::string bytes("a\0b\xff", 4);  // save files are binary
    ASSERT_TRUE(Files::writeAtomic(file, bytes));
    EXPECT_EQ(Files::read(file), bytes);
    ASSERT_TRUE(Files::writeAtomic(file, "second"));
    EXPECT_EQ(Files::read(file), "second");
    ASSERT_TRUE(Files::writeAtomic(file, ""));
    // An empty file reads as an empty string, not as the missing value that marks a failure.
    EXPECT_EQ(Files::read(file), "");
    EXPECT_EQ(namesIn(file.parent_path()), std::vector<std::string>{"player.fun"});
}

TEST(Files, CrashBeforeRenameKeepsThePreviousFileAndTheTemporaryIsSweptLater) {
    fs::path dir = freshDir("crash");
    fs::path file = dir / "player.fun";
    ASSERT_TRUE(Files::writeAtomic(file, "old"));

    // The switch is static, so it is turned off straight after the one write it should break; the
    // later write of the reserve file has to succeed.
    Files::setCrashBeforeRename(true);
    std::string error;
    EXPECT_FALSE(Files::writeAtomic(file, "new", &error));
    Files::setCrashBeforeRename(false);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Files::read(file), "old");
    EXPECT_EQ(namesIn(dir).size(), 2u);  // the torn temporary is still there

    fs::path other = dir / "playerReserve.fun";
    ASSERT_TRUE(Files::writeAtomic(other, "reserve"));
    Files::removeStaleTemps(file);
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"player.fun", "playerReserve.fun"}));
}

// The size a file reports is a hint: one that reports none (the kernel's own
// files) or is larger than a spill of the read's small buffer reads whole.
TEST(Files, ReadsFilesWhoseSizeIsNotWhatTheyHold) {
    const auto status = Files::read("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Name:"), std::string::npos);
    EXPECT_EQ(status->back(), '\n');
    // The limit applies to the bytes really read: this file reports no size, yet its content
    // exceeds 8 bytes and is refused.
    EXPECT_FALSE(Files::read("/proc/self/status", nullptr, 8));

    fs::path dir = freshDir("sizes");
    std::string bytes(3 * 65536 + 17, '\0');
    // i * 7 alone repeats every 256 bytes and so looks the same in each 65536-byte stretch. Adding
    // i / 251 shifts the stretches against each other, so a swapped or doubled one would show.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    ASSERT_TRUE(Files::writeAtomic(dir / "odd", bytes));
    EXPECT_EQ(Files::read(dir / "odd"), bytes);
}

// The save's read, into a buffer not zeroed first, holds and refuses what the text read does.
TEST(Files, TheUnfilledReadHoldsWhatTheTextReadHolds) {
    fs::path dir = freshDir("bytes");
    std::string odd(3 * 65536 + 17, '\0');
    for (size_t i = 0; i < odd.size(); ++i) odd[i] = static_cast<char>(i * 7 + i / 251);
    ASSERT_TRUE(Files::writeAtomic(dir / "odd", odd));
    ASSERT_TRUE(Files::writeAtomic(dir / "empty", ""));
    ASSERT_TRUE(Files::writeAtomic(dir / "big", std::string(100, 'x')));
    struct Case {
        fs::path file;
        size_t maxBytes;
    };
    // The two "big" cases sit on the edge of the limit: 100 bytes pass with a limit of 100 and
    // fail with 99. A missing file and a folder fail as well, and both reads must give the same
    // error text.
    for (const Case& c : {Case{dir / "odd", Files::kDefaultMaxRead}, Case{dir / "empty", Files::kDefaultMaxRead},
                          Case{dir / "big", 100}, Case{dir / "big", 99}, Case{dir / "missing", Files::kDefaultMaxRead},
                          Case{dir, Files::kDefaultMaxRead}}) {
        std::string textError, bytesError;
        const auto text = Files::read(c.file, &textError, c.maxBytes);
        const auto bytes = Files::readBytes(c.file, &bytesError, c.maxBytes);
        ASSERT_EQ(text.has_value(), bytes.has_value()) << c.file;
        if (text) {
            EXPECT_EQ(bytes->view(), *text) << c.file;
        }
        EXPECT_EQ(bytesError, textError) << c.file;
    }
    // A kernel file reports no size: the buffer grows as it is read, keeping what came before.
    auto status = Files::readBytes("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->view().starts_with("Name:"));
    EXPECT_EQ(status->view().back(), '\n');
    EXPECT_FALSE(Files::readBytes("/proc/self/status", nullptr, 8));
    // The bytes start on a cache line, grown or not, and go whole with a move.
    auto bytes = Files::readBytes(dir / "odd");
    ASSERT_TRUE(bytes);
    for (const Files::Bytes* b : {&*bytes, &*status})
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b->data()) % Files::Bytes::kAlignment, 0u);
    // Moving takes the buffer but leaves the optional engaged, so the emptied object can still be
    // asked for its size and data.
    Files::Bytes moved = std::move(*bytes);
    EXPECT_EQ(moved.view(), odd);
    EXPECT_EQ(bytes->size(), 0u);
    EXPECT_EQ(bytes->data(), nullptr);
    // Here the target already holds the bytes of "odd", so this covers assignment over a full
    // buffer, not just construction.
    moved = std::move(*status);
    EXPECT_TRUE(moved.view().starts_with("Name:"));
    EXPECT_EQ(status->data(), nullptr);
}

TEST(Files, FailuresReportAndLeaveNothingBehind) {
    fs::path dir = freshDir("fail");
    std::string error;
    EXPECT_FALSE(Files::read(dir / "missing", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);

    EXPECT_FALSE(Files::read(dir, &error));  // a folder is not a file
    ASSERT_TRUE(Files::writeAtomic(dir / "big", std::string(100, 'x')));
    EXPECT_FALSE(Files::read(dir / "big", &error, 99));
    EXPECT_EQ(Files::read(dir / "big", &error, 100)->size(), 100u);

    // Replacing a folder with a file fails, and the temporary goes away.
    fs::create_directories(dir / "taken" / "inside");
    EXPECT_FALSE(Files::writeAtomic(dir / "taken", "x", &error));
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
    // The failed rename cleans up after itself, unlike the simulated crash, which leaves its
    // temporary for removeStaleTemps.
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"big", "taken"}));

    EXPECT_TRUE(Files::remove(dir / "big"));
    EXPECT_TRUE(Files::remove(dir / "big"));  // already gone counts as done
    EXPECT_FALSE(Files::exists(dir / "big"));
}

TEST(Files, KeepAsideMovesTheFileUnderANewNameEachTime) {
    fs::path dir = freshDir("aside");
    fs::path file = dir / "settings.json";
    Log::clear();
    ASSERT_TRUE(Files::writeAtomic(file, "torn one"));
    auto first = Files::keepAside(file, "not valid JSON");
    ASSERT_TRUE(Files::writeAtomic(file, "torn two"));
    // Same file and same reason in quick succession: the second name must still differ, or the
    // first kept copy would be overwritten.
    auto second = Files::keepAside(file, "not valid JSON");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_FALSE(Files::exists(file));
    EXPECT_EQ(Files::read(*first), "torn one");
    EXPECT_EQ(Files::read(*second), "torn two");
    EXPECT_EQ(first->parent_path(), dir);
    EXPECT_TRUE(Log::contains("not valid JSON"));

    EXPECT_FALSE(Files::keepAside(dir / "missing", "gone"));
}

TEST(Paths, OverridesWinOverEnvironmentWhichWinsOverXdg) {
    // A fixed HOME makes the fallback folders predictable on any machine.
    EnvVar home("HOME", "/home/tester");
    struct Case {
        const char* gameVar;
        const char* xdgVar;
        const char* explicitDir;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "/home/tester/<home>/vantorel"},
        {nullptr, "/xdg", nullptr, "/xdg/vantorel"},
        {nullptr, "relative/xdg", nullptr, "/home/tester/<home>/vantorel"},  // XDG says: ignore relative
        {"/game", "/xdg", nullptr, "/game"},
        {"/game", "/xdg", "/cli", "/cli"},
    };
    struct Kind {
        const char* gameVar;
        const char* xdgVar;
        const char* home;
        fs::path (*get)();
        void (*set)(const fs::path&);
    };
    const Kind kinds[] = {
        {"VANTOREL_DATA_DIR", "XDG_DATA_HOME", ".local/share", &Paths::dataDir, &Paths::setDataDir},
        {"VANTOREL_CONFIG_DIR", "XDG_CONFIG_HOME", ".config", &Paths::configDir, &Paths::setConfigDir},
    };
    for (const Kind& k : kinds) {
        for (const Case& c : cases) {
            EnvVar game(k.gameVar, c.gameVar);
            EnvVar xdg(k.xdgVar, c.xdgVar);
            // An empty path clears the override, so that the environment decides in the cases
            // without an explicit folder.
            k.set(c.explicitDir ? c.explicitDir : "");
            std::string expected = c.expected;
            // The 6 is the length of "<home>". For the data folder the first case becomes
            // /home/tester/.local/share/vantorel, for the config folder
            // /home/tester/.config/vantorel.
            if (auto at = expected.find("<home>"); at != std::string::npos) expected.replace(at, 6, k.home);
            EXPECT_EQ(k.get(), fs::path(expected)) << k.gameVar << " " << (c.xdgVar ? c.xdgVar : "-");
            // The override is static and outlives the EnvVar objects, so it is cleared by hand
            // before the next case or test.
            k.set("");
        }
    }
}

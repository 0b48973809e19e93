/*
 * Tests the settings store in memory, for its rules on keys, types and defaults, and on disk, for
 * what survives a restart, a failed save or a damaged file. Each disk test empties a folder of its
 * own, then opens stores on settings.json inside it, a new store on the same path standing for a
 * new start of the program. The installed store, the log and the crash switch in Files outlive a
 * single store, so a test that looks for a log message clears the log first, and one that installs
 * a store or sets the switch undoes that itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "tests/support/Fifo.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

// Emptied on every call, so files left by an earlier run can't upset the file counts. Two tests
// that use the same name would wipe each other's folder.
fs::path freshDir(const std::string& name) {
    // Under the throwaway folder the test runner sets up and removes.
    const char* root = std::getenv("VANTOREL_DATA_DIR");
    fs::path dir = (root ? fs::path(root) : fs::temp_directory_path()) / "settings" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Counts regular files directly in the folder; subfolders, their contents and FIFOs don't add to
// it.
int countFiles(const fs::path& dir) {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir)) n += e.is_regular_file() ? 1 : 0;
    return n;
}

}  // namespace

TEST(SettingsStore, OneValuePerKeyAndOtherTypesReadAsTheDefault) {
    MemorySettingsStore s;
    s.setInt("soundLevel", 1);
    s.setString("namePlayer", "Anna");
    s.setFloat("soundLevel", 0.25f);  // replaces the int, keeps its place
    EXPECT_EQ(s.values().size(), 2u);
    EXPECT_EQ(s.values().entryAt(0).first, "soundLevel");
    EXPECT_FLOAT_EQ(s.getFloat("soundLevel"), 0.25f);
    EXPECT_EQ(s.getInt("soundLevel"), 0);
    // A default of 7 tells a refused read from 0.25 cut down to 0, which a default of 0 can't.
    EXPECT_EQ(s.getInt("soundLevel", 7), 7);
    EXPECT_EQ(s.getString("soundLevel", "none"), "none");

    s.setInt("namePlayer", 3);
    EXPECT_EQ(s.getString("namePlayer"), "");
    EXPECT_EQ(s.getInt("namePlayer"), 3);

    // Missing keys: the caller's default, or 0, 0.0 and "".
    EXPECT_EQ(s.getInt("Bomb"), 0);
    EXPECT_EQ(s.getFloat("Bomb"), 0.0f);
    EXPECT_EQ(s.getString("Bomb"), "");
    EXPECT_EQ(s.getInt("Bomb", -1), -1);
    EXPECT_FALSE(s.hasKey("Bomb"));

    s.deleteKey("soundLevel");
    EXPECT_FALSE(s.hasKey("soundLevel"));
    EXPECT_TRUE(s.hasKey("namePlayer"));
    s.deleteAll();
    EXPECT_TRUE(s.values().empty());
}

// The test keeps its own pointer to the installed store, so a value written through current() can
// be read back from the object itself.
TEST(SettingsStore, InstallAndResetTheCurrentStore) {
    auto mine = std::make_shared<MemorySettingsStore>();
    SettingsStore::install(mine);
    SettingsStore::current().setInt("OpenLevel", 4);
    EXPECT_EQ(mine->getInt("OpenLevel"), 4);
    EXPECT_TRUE(SettingsStore::current().save());
    EXPECT_EQ(mine->saveCount(), 1);
    // After a null install current() still gives a usable store, but not this one. Without this
    // step later tests would find OpenLevel set.
    SettingsStore::install(nullptr);
    EXPECT_FALSE(SettingsStore::current().hasKey("OpenLevel"));
}

TEST(FileSettingsStore, ValuesSurviveARestartWithTypesAndOrder) {
    fs::path file = freshDir("restart") / "settings.json";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    {
        // The inner scope is the first run of the program. The store has to be destroyed before
        // the second one opens the file, since its last change is written only then.
        FileSettingsStore s(file);
        EXPECT_TRUE(s.values().empty());
        s.setInt("firstLaunch", 1);
        s.setInt("low", std::numeric_limits<int32_t>::min());
        s.setFloat("soundLevel", 0.1f);
        s.setFloat("whole", 5.0f);  // must come back a float, not an int
        // JSON has no number for NaN or infinity, so these two values check that the file carries
        // them in some other form.
        s.setFloat("odd", nan);
        s.setFloat("huge", -std::numeric_limits<float>::infinity());
        s.setString("namePlayer", "Zoë \"Z\" | <b>");
        s.setString("empty", "");
        s.setInt("gone", 9);
        s.deleteKey("gone");
        ASSERT_TRUE(s.save());
        s.setInt("Bomb", 5);  // not saved by hand: the store flushes when it goes
    }
    FileSettingsStore again(file);
    // Order is that of first setting: the deleted key leaves no trace, and Bomb, set after the
    // save, comes last.
    EXPECT_EQ(again.values().keys(), (std::vector<std::string>{"firstLaunch", "low", "soundLevel", "whole", "odd",
                                                               "huge", "namePlayer", "empty", "Bomb"}));
    EXPECT_EQ(again.getInt("firstLaunch"), 1);
    EXPECT_EQ(again.getInt("low"), std::numeric_limits<int32_t>::min());
    // Compared exactly: 0.1 has no exact binary form, so the file must hold enough digits to give
    // back the same float.
    EXPECT_EQ(again.getFloat("soundLevel"), 0.1f);
    EXPECT_EQ(again.getFloat("whole"), 5.0f);
    EXPECT_EQ(again.getInt("whole", -1), -1);
    // NaN is not equal even to itself, so an equality check would fail here.
    EXPECT_TRUE(std::isnan(again.getFloat("odd")));
    EXPECT_EQ(again.getFloat("huge"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(again.getString("namePlayer"), "Zoë \"Z\" | <b>");
    EXPECT_TRUE(again.hasKey("empty"));
    EXPECT_FALSE(again.hasKey("gone"));
    EXPECT_EQ(again.getInt("Bomb"), 5);
    EXPECT_FALSE(again.isDirty());
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::others_read, fs::perms::none);
}

TEST(FileSettingsStore, TornWriteLeavesThePreviousFileIntact) {
    fs::path dir = freshDir("torn");
    fs::path file = dir / "settings.json";
    {
        FileSettingsStore s(file);
        s.setInt("Bomb", 5);
        ASSERT_TRUE(s.save());
        const std::string before = *Files::read(file);

        s.setInt("Bomb", 6);
        s.setString("namePlayer", "Anna");
        // From here a save writes its temporary file but stops before renaming it over
        // settings.json, so the old content stays.
        Files::setCrashBeforeRename(true);
        EXPECT_FALSE(s.save());
        EXPECT_TRUE(s.isDirty());
        EXPECT_EQ(*Files::read(file), before);
        EXPECT_EQ(countFiles(dir), 2);  // the torn temporary beside it

        // The next start reads the old values and sweeps the temporary.
        FileSettingsStore restarted(file);
        EXPECT_EQ(restarted.getInt("Bomb"), 5);
        EXPECT_FALSE(restarted.hasKey("namePlayer"));
        EXPECT_EQ(countFiles(dir), 1);
    }  // the crashed store's last flush on the way out tears too
    // Cleared only after the scope has closed. Done earlier, the dirty store's last flush would
    // succeed and the file would hold 6 instead of 5.
    Files::setCrashBeforeRename(false);
    EXPECT_EQ(FileSettingsStore(file).getInt("Bomb"), 5);
}

TEST(FileSettingsStore, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // However the content is bad, the outcome is the same: an empty, writable store, a log
    // message, and the old file moved out of the way.
    const std::string cases[] = {
        "",                                                              // empty
        // valid, but past the size cap: never read whole nor written back
        R"({"format":1,"entries":[{"key":"namePlayer","type":"string","value":")" +
            std::string(FileSettingsStore::kMaxFileBytes, 'a') + R"("}]})",
        R"({"format":1,"entries":[{"key":"Bomb","type":"int","va)",      // torn mid-write
        "\x7f" "ELF\x01\x02",                                            // not text
        R"([1,2,3])",                                                    // not our shape
        R"({"format":99,"entries":[]})",                                 // a newer format
    };
    int n = 0;
    for (const std::string& text : cases) {
        // A folder for each case, so a file kept aside by one is not counted in the next.
        fs::path dir = freshDir("corrupt" + std::to_string(n++));
        fs::path file = dir / "settings.json";
        ASSERT_TRUE(Files::writeAtomic(file, text));
        Log::clear();
        {
            FileSettingsStore s(file);
            // The message is cut to 80 characters because one case is longer than kMaxFileBytes.
            EXPECT_TRUE(s.values().empty()) << text.substr(0, 80);
            EXPECT_TRUE(Log::contains("unreadable")) << text.substr(0, 80);
            EXPECT_TRUE(s.canWrite());
            EXPECT_FALSE(Files::exists(file)) << text.substr(0, 80);
            s.setInt("Bomb", 1);
            EXPECT_TRUE(s.save());
        }
        // The bad file is still there under another name, untouched.
        int asideWithText = 0;
        // Looks for the kept file by its content, so the test doesn't depend on the name it is
        // given.
        for (auto& e : fs::directory_iterator(dir))
            if (e.path() != file && Files::read(e.path()) == text) ++asideWithText;
        EXPECT_EQ(asideWithText, 1) << text.substr(0, 80);
        EXPECT_EQ(FileSettingsStore(file).getInt("Bomb"), 1);
    }
}

TEST(FileSettingsStore, AFifoInPlaceOfTheFileIsRefusedAtOnceAndKeptAside) {
    fs::path dir = freshDir("fifo");
    fs::path file = dir / "settings.json";
    ASSERT_TRUE(testing_fifo::make(file));
    Log::clear();
    std::unique_ptr<FileSettingsStore> s;
    // Opening a FIFO for reading normally blocks until something opens it for writing, so the
    // constructor runs under a time limit. The pointer is declared outside the lambda to keep the
    // store for the checks that follow.
    ASSERT_TRUE(testing_fifo::returnsWithin(file, [&] { s = std::make_unique<FileSettingsStore>(file); }))
        << "start-up waited on the FIFO";
    EXPECT_TRUE(Log::contains("Not a regular file"));
    EXPECT_TRUE(s->values().empty());
    s->setInt("Bomb", 2);
    EXPECT_TRUE(s->save());
    s.reset();
    EXPECT_EQ(FileSettingsStore(file).getInt("Bomb"), 2);
    int fifos = 0;
    for (auto& e : fs::directory_iterator(dir)) fifos += e.is_fifo() ? 1 : 0;
    EXPECT_EQ(fifos, 1);  // moved aside, not deleted
}

TEST(FileSettingsStore, MalformedEntriesAreSkippedAndTheRestKept) {
    fs::path file = freshDir("entries") / "settings.json";
    // Three of the eight entries are good. The other five fail in different ways: 4294967296 is 2
    // to the 32nd and too big for an int32, "five" is not a number, "colour" is no known type, one
    // entry has no key, and 7 is not an object.
    ASSERT_TRUE(Files::writeAtomic(file, R"({"format":1,"entries":[
        {"key":"Bomb","type":"int","value":5},
        {"key":"tooBig","type":"int","value":4294967296},
        {"key":"wrong","type":"int","value":"five"},
        {"key":"what","type":"colour","value":1},
        {"type":"int","value":1},
        7,
        {"key":"soundLevel","type":"float","value":0.5},
        {"key":"namePlayer","type":"string","value":"Anna"}]})"));
    Log::clear();
    FileSettingsStore s(file);
    EXPECT_EQ(s.values().keys(), (std::vector<std::string>{"Bomb", "soundLevel", "namePlayer"}));
    EXPECT_TRUE(Log::contains("skipped 5 malformed entries"));
    EXPECT_TRUE(Files::exists(file));  // still ours; not kept aside
}

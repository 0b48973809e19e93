// The save files on disk: what is written when, refusals that leave the file
// alone, a write that stops half way, and files that do not read (kept aside,
// the reserve copy tried, only then a new player).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/nrbf/Bind.h"
#include "player/FileSaveGateway.h"
#include "player/SaveController.h"
#include "tests/player/PlayerFixture.h"
#include "tests/player/SaveLateGamePlayer.h"
#include "tests/player/SaveRecordsEqual.h"
#include "tests/support/Fifo.h"

namespace {

namespace fs = std::filesystem;

class SaveDisk : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        dir = fs::temp_directory_path() /
              ("vantorel-save-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        disk = std::make_shared<FileSaveGateway>(dir);
        // Has to follow the base SetUp, which installs the in-memory gateway that this one
        // replaces.
        SaveGateway::install(disk);
    }
    void TearDown() override {
        // The switch is static; a test that ends early on a failed assertion would otherwise leave
        // it on for the next.
        plat::Files::setCrashBeforeRename(false);
        fs::remove_all(dir);
        PlayerFixture::TearDown();
    }

    fs::path file(const char* name) const { return dir / name; }
    // A missing file reads as "<missing>", so a comparison fails with a clear text instead of
    // throwing.
    std::string bytes(const char* name) const { return plat::Files::read(file(name)).value_or("<missing>"); }
    void put(const char* name, const std::string& content) const {
        ASSERT_TRUE(plat::Files::writeAtomic(file(name), content));
    }
    // Names in the folder other than the two save files.
    std::vector<std::string> others() const {
        // Torn temporaries and broken files moved aside both turn up here, so an empty result
        // means that neither is left.
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string n = e.path().filename().string();
            if (n != "player.fun" && n != "playerReserve.fun") out.push_back(n);
        }
        return out;
    }

    // The files kept aside because they did not read.
    std::vector<std::string> unreadable() const {
        std::vector<std::string> out;
        for (const std::string& n : others())
            if (n.find(".unreadable-") != std::string::npos) out.push_back(n);
        return out;
    }

    fs::path dir;
    std::shared_ptr<FileSaveGateway> disk;
};

TEST_F(SaveDisk, TheFileReadsBackAsTheLivePlayer) {
    makeNewPlayer();
    // Money, points and an end-of-day line are moved off their starting values, so a field lost on
    // the way to disk shows up as a difference.
    player->updateBalance(2500.75, false);
    player->points_business = 12;
    player->list_infoEndDay.push_back({typeInfoDay::profit, "Total profit", "+250$", "green"});
    player->saveData(false);
    ASSERT_TRUE(fs::exists(file("player.fun")));
    EXPECT_FALSE(fs::exists(file("playerReserve.fun")));

    plat::Log::clear();
    auto got = SaveController::loadMyPlayer();
    ASSERT_TRUE(got);
    EXPECT_TRUE(plat::Log::contains("File Player load success!"));
    // Each differing field becomes a failure of its own, so one run names them all.
    for (const std::string& d : savetest::differences(MyPlayerData(*player), *got)) ADD_FAILURE() << d;
    EXPECT_FALSE(got->position.has_value());
    EXPECT_TRUE(got->items.empty());
    EXPECT_EQ(got->apartments, std::vector<std::string>{"build_apartments_1"});
    EXPECT_EQ(got->companies.size(), 52u);
    EXPECT_EQ(got->tasks.size(), 132u);
}

// The late-game player with the members it leaves at their defaults set too,
// so that a member the load or the save drops shows in the bytes.
std::shared_ptr<MyPlayerData> playerWithEveryMemberSet() {
    auto p = savetest::buildLateGamePlayer();
    p->currentIdStoryTask = "story_4";
    p->currentCarID = "car_415263701";
    p->nextDayGift = "gift_5";
    p->weight = 61.5f;
    p->ccalToday = 1830.25f;
    p->ccalNorm = 2100.5f;
    p->ccalCounter = 3.75f;
    p->medPayment = 120;
    return p;
}

// tests/fixtures/save/every-member.fun is what the game wrote after loading
// that player (the load works out each company's current upgrades), made
// before the saved members were last reorganised: the same load and save
// must keep giving it byte for byte.
TEST_F(SaveDisk, AFileLoadedIntoThePlayerAndSavedAgainGivesTheKeptBytes) {
    addPlace("build_villa_5");
    const std::string kept =
        plat::Files::read(std::string(VANTOREL_TESTS_DIR) + "/fixtures/save/every-member.fun").value_or("");
    ASSERT_GT(kept.size(), 100000u) << "fixture missing";
    const auto written = plat::nrbf::serialize(*playerWithEveryMemberSet());
    put("player.fun", std::string(written.begin(), written.end()));
    settings->setInt("firstLaunch", 1);
    player->loadData();
    player->saveData(false);
    const std::string again = bytes("player.fun");
    ASSERT_EQ(again.size(), kept.size());
    size_t first = 0;
    while (first < kept.size() && again[first] == kept[first]) ++first;
    EXPECT_EQ(first, kept.size()) << "first differing byte at " << first;
}

TEST_F(SaveDisk, TheReserveCopyIsWrittenOnlyWhenAskedWithTheSameContent) {
    makeNewPlayer();
    EXPECT_FALSE(fs::exists(file("playerReserve.fun")));
    player->saveData(true);  // leaving for the title menu, quitting
    const std::string reserve = bytes("playerReserve.fun");
    EXPECT_EQ(bytes("player.fun"), reserve);

    player->updateBalance(-40, false);  // an ordinary money change
    // A money change saves by itself, to the main file alone. The reserve keeps the state of the
    // last save that asked for it.
    EXPECT_NE(bytes("player.fun"), reserve);
    EXPECT_EQ(bytes("playerReserve.fun"), reserve);
}

TEST_F(SaveDisk, ARefusedSaveLogsAndLeavesTheFileAsItWas) {
    const struct {
        const char* what;
        void (*spoil)(MyPlayer&);
    } cases[] = {
        {"no home", [](MyPlayer& p) { p.apartments.clear(); }},
        {"no bank account", [](MyPlayer& p) { p.bankData = nullptr; }},
    };
    for (const auto& c : cases) {
        // Starts a new player for each case, which also undoes what the case before spoiled.
        makeNewPlayer();
        player->saveData(false);
        const std::string saved = bytes("player.fun");
        c.spoil(*player);
        plat::Log::clear();
        // The money change attempts a save of its own, which must be refused as well as the
        // explicit one below.
        player->updateBalance(5, false);
        EXPECT_FALSE(SaveController::saveMyPlayer(playerObject, true)) << c.what;
        EXPECT_TRUE(plat::Log::contains("Not save! Data is NULL!")) << c.what;
        EXPECT_FALSE(plat::Log::contains("Save Player")) << c.what;
        EXPECT_EQ(bytes("player.fun"), saved) << c.what;
        // The refusal comes before either file is touched, although the reserve was asked for.
        EXPECT_FALSE(fs::exists(file("playerReserve.fun"))) << c.what;
    }
}

TEST_F(SaveDisk, AMissingFileLogsItsPathAndGivesNoRecord) {
    plat::Log::clear();
    EXPECT_FALSE(SaveController::loadMyPlayer());
    EXPECT_TRUE(plat::Log::contains("Save file not found " + file("player.fun").string()));
    // With no file there is nothing to move aside.
    EXPECT_TRUE(others().empty());
}

TEST_F(SaveDisk, AWriteThatStopsHalfWayKeepsThePreviousFile) {
    makeNewPlayer();
    const std::string before = bytes("player.fun");
    // Stops the write after the temporary is filled and before it is renamed over player.fun. The
    // real file changes in that rename, so until then the old content is whole.
    plat::Files::setCrashBeforeRename(true);
    plat::Log::clear();
    player->updateBalance(1e6, false);
    EXPECT_TRUE(plat::Log::contains("Save failed, the previous file is kept"));
    EXPECT_FALSE(plat::Log::contains("Save Player"));
    plat::Files::setCrashBeforeRename(false);
    EXPECT_EQ(bytes("player.fun"), before);
    EXPECT_FALSE(others().empty()) << "the torn temporary stays until the next start";

    auto got = SaveController::loadMyPlayer();
    ASSERT_TRUE(got);
    // The balance before the failed save, not 1001000.
    EXPECT_EQ(got->balance, 1000);
    EXPECT_TRUE(others().empty()) << "stale temporaries are swept at load";
}

// What each broken main file looks like; all of them must be kept, not overwritten.
std::vector<std::pair<const char*, std::string>> brokenFiles(const std::string& good) {
    std::string noise(4096, '\0');
    // Computed from the index, so the noise is the same on every run and a failure can be
    // repeated.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    // A readable file whose root is some other type; it passes the format checks and must fail on
    // the type. value() throws if the fixture file is missing.
    const std::string other = plat::Files::read(std::string(VANTOREL_TESTS_DIR) + "/fixtures/save/other.fun").value();
    // The first third keeps a valid beginning, so reading fails part of the way through instead of
    // at once.
    return {{"truncated", good.substr(0, good.size() / 3)},
            {"random bytes", noise},
            {"another root type", other},
            {"empty", ""}};
}

TEST_F(SaveDisk, AnUnreadableFileIsKeptAsideAndTheReserveCopyLoads) {
    makeNewPlayer();
    player->updateBalance(4321, false);
    player->saveData(true);
    const std::string good = bytes("player.fun");
    for (const auto& [what, broken] : brokenFiles(good)) {
        put("player.fun", broken);
        // Both files are set up anew for each case, since the load before has moved one and
        // rewritten it.
        put("playerReserve.fun", good);
        plat::Log::clear();
        auto got = SaveController::loadMyPlayer();
        ASSERT_TRUE(got) << what;
        // 1000 at the start plus 4321.
        EXPECT_EQ(got->balance, 5321) << what;
        EXPECT_TRUE(plat::Log::contains("Loaded the reserve copy")) << what;
        EXPECT_EQ(bytes("player.fun"), good) << what << ": the reserve is the file again at once";
        const auto aside = others();
        ASSERT_EQ(aside.size(), 1u) << what;
        EXPECT_TRUE(plat::Log::contains(aside[0])) << what << ": the new name is logged";
        EXPECT_EQ(plat::Files::read(dir / aside[0]).value_or("?"), broken) << what;
        // Removed so that the next case again finds exactly one file kept aside.
        fs::remove(dir / aside[0]);
    }
}

// Hand-edited days are read as the nearest day of the calendar, and the log
// says so; money that is no number makes the file one that does not read.
TEST_F(SaveDisk, HandEditedDaysAreMendedAndAMoneyThatIsNoNumberRefusesTheFile) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        int32_t day, dayWeek;
        double balance;
        bool reads;
        int32_t dayRead, dayWeekRead;
        const char* logged;
    };
    const Case cases[] = {
        {kMax, 7, 10, true, kMax, 7, nullptr},
        {kMin, 3, 10, true, 1, 3, "day -2147483648 read as 1"},
        {0, kMax, 10, true, 1, 7, "day 0 read as 1, dayWeek 2147483647 read as 7"},
        {5, 0, 10, true, 5, 1, "dayWeek 0 read as 1"},
        {5, kMin, 10, true, 5, 1, "dayWeek -2147483648 read as 1"},
        {5, 8, 10, true, 5, 7, "dayWeek 8 read as 7"},
        {5, 2, std::nan(""), false, 0, 0, "a balance of nan"},
        {5, 2, kInf, false, 0, 0, "a balance of inf"},
        {5, 2, -kInf, false, 0, 0, "a balance of -inf"},
        {5, 2, -1e300, true, 5, 2, nullptr},
    };
    makeNewPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.dayWeek) + " " + std::to_string(c.balance));
        for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        MyPlayerData edited(*player);
        edited.day = c.day;
        edited.dayWeek = c.dayWeek;
        edited.balance = c.balance;
        const auto b = plat::nrbf::serialize(edited);
        put("player.fun", std::string(b.begin(), b.end()));
        plat::Log::clear();
        const auto got = SaveController::loadMyPlayer();
        ASSERT_EQ(got.has_value(), c.reads);
        if (c.reads) {
            EXPECT_EQ(got->day, c.dayRead);
            EXPECT_EQ(got->dayWeek, c.dayWeekRead);
            EXPECT_EQ(got->balance, c.balance);
            EXPECT_TRUE(others().empty());
        } else {
            EXPECT_EQ(others().size(), 1u) << "kept aside like any file that does not read";
        }
        if (c.logged) {
            EXPECT_TRUE(plat::Log::contains(c.logged)) << c.logged;
        } else {
            EXPECT_FALSE(plat::Log::contains("read as"));
        }
    }
}

// A well-formed file holding far more than a game makes (a million homes
// would log a line each when the city looks for them) is no save of ours.
TEST_F(SaveDisk, AFileWithFarMoreHomesCarsTasksOrEventsThanTheGameMakesIsRefused) {
    struct Case {
        const char* what;
        void (*grow)(MyPlayerData&, std::size_t);
        std::size_t most;
    };
    const Case cases[] = {
        {"homes", [](MyPlayerData& d, std::size_t n) { d.apartments.assign(n, "build_house_2"); },
         MyPlayerData::kMaxHomes},
        {"cars",
         [](MyPlayerData& d, std::size_t n) {
             for (std::size_t i = 0; i < n; ++i) d.cars.set("car_" + std::to_string(i), std::make_shared<Car>());
         },
         MyPlayerData::kMaxCars},
        {"tasks",
         [](MyPlayerData& d, std::size_t n) {
             for (std::size_t i = 0; i < n; ++i) d.tasks.set("task_" + std::to_string(i), std::make_shared<Task>());
         },
         MyPlayerData::kMaxTasks},
        {"events",
         [](MyPlayerData& d, std::size_t n) {
             for (std::size_t i = 0; i < n; ++i) d.list_events.push_back(std::make_shared<CityEvent>());
         },
         MyPlayerData::kMaxEvents},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t n : {c.most, c.most + 1}) {
            MyPlayerData data;
            c.grow(data, n);
            const auto b = plat::nrbf::serialize(data);
            put("player.fun", std::string(b.begin(), b.end()));
            std::string why;
            const auto got = FileSaveGateway::readFile(file("player.fun"), &why);
            EXPECT_EQ(got.has_value(), n == c.most) << n << ": " << why;
            if (n > c.most) {
                EXPECT_NE(why.find(std::to_string(n) + " " + c.what), std::string::npos) << why;
            }
        }
    }
    // Such a file is kept aside like any other that does not read, and the reserve goes on.
    makeNewPlayer();
    player->saveData(true);
    MyPlayerData flooded;
    flooded.apartments.assign(MyPlayerData::kMaxHomes + 1, "build_house_2");
    const auto b = plat::nrbf::serialize(flooded);
    put("player.fun", std::string(b.begin(), b.end()));
    plat::Log::clear();
    auto got = SaveController::loadMyPlayer();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->apartments, std::vector<std::string>{"build_apartments_1"});
    EXPECT_TRUE(plat::Log::contains("more than the game makes: 1001 homes"));
    EXPECT_EQ(unreadable().size(), 1u);
}

// A crash after a broken file was moved aside leaves the reserve copy alone:
// "Continue" goes on from it, and the next exit cannot put a new player over it.
TEST_F(SaveDisk, AMissingFileWithAReadableReserveLoadsTheReserveAndWritesTheFileAgain) {
    makeNewPlayer("Ann");
    player->updateBalance(4321, false);
    player->saveData(true);
    const std::string reserve = bytes("playerReserve.fun");
    fs::remove(file("player.fun"));

    settings->setInt("firstLaunch", 1);  // "Continue"
    plat::Log::clear();
    // Zeroed so that the 5321 below can come from nowhere but the reserve file.
    player->balance = 0;
    player->loadFirstData();
    EXPECT_TRUE(plat::Log::contains("Save file not found " + file("player.fun").string()));
    EXPECT_TRUE(plat::Log::contains("Loaded the reserve copy"));
    EXPECT_FALSE(plat::Log::contains("a new player starts"));
    EXPECT_EQ(player->balance, 5321);
    EXPECT_EQ(player->namePlayer, "Ann");
    EXPECT_EQ(bytes("player.fun"), reserve) << "written again before anything else can happen";

    player->saveData(true);  // leaving for the title menu
    std::string why;
    auto got = FileSaveGateway::readFile(file("playerReserve.fun"), &why);
    ASSERT_TRUE(got) << why;
    // This exit rewrote the reserve. Had the load started a new player instead, the reserve would
    // now hold 1000 and the old game would be gone.
    EXPECT_EQ(got->balance, 5321);

    // With neither file there, a new player starts and nothing is written for it here.
    fs::remove(file("player.fun"));
    fs::remove(file("playerReserve.fun"));
    plat::Log::clear();
    EXPECT_FALSE(SaveController::loadMyPlayer());
    EXPECT_FALSE(fs::exists(file("player.fun")));
    EXPECT_TRUE(others().empty());

    // A broken reserve beside a missing file is kept aside, not read and not overwritten later.
    put("playerReserve.fun", "not a save at all");
    EXPECT_FALSE(SaveController::loadMyPlayer());
    EXPECT_TRUE(plat::Log::contains("a new player starts"));
    ASSERT_EQ(others().size(), 1u);
    EXPECT_EQ(plat::Files::read(dir / others()[0]).value_or("?"), "not a save at all");
}

TEST_F(SaveDisk, WithNoReadableCopyANewPlayerStartsAndTheBrokenFilesStay) {
    makeNewPlayer("Ann");
    player->updateBalance(999, false);
    const std::string broken = bytes("player.fun").substr(0, 300);
    put("player.fun", broken);
    put("playerReserve.fun", "not a save at all");

    settings->setInt("firstLaunch", 1);  // "Continue"
    plat::Log::clear();
    const int before = disk->notice().serial;
    player->loadFirstData();
    EXPECT_TRUE(plat::Log::contains("a new player starts"));
    EXPECT_EQ(disk->notice().serial, before + 1) << "the new game is not a silent one";
    EXPECT_EQ(disk->notice().text, SaveGateway::kSaveLost);
    EXPECT_EQ(player->balance, 1000);
    EXPECT_EQ(player->tasks.size(), 132u);
    // The new player's save is a fresh file; the two broken ones are kept aside.
    ASSERT_TRUE(SaveController::loadMyPlayer());
    const auto aside = others();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> kept;
    for (const auto& n : aside) kept.push_back(plat::Files::read(dir / n).value_or("?"));
    EXPECT_NE(std::find(kept.begin(), kept.end(), broken), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), "not a save at all"), kept.end());
}

TEST_F(SaveDisk, AFifoInPlaceOfTheFileIsRefusedAtOnceAndTheReserveLoads) {
    makeNewPlayer("Ann");
    player->updateBalance(250, false);
    player->saveData(true);
    fs::remove(file("player.fun"));
    ASSERT_TRUE(testing_fifo::make(file("player.fun")));

    settings->setInt("firstLaunch", 1);  // "Continue"
    player->balance = 0;
    plat::Log::clear();
    ASSERT_TRUE(testing_fifo::returnsWithin(file("player.fun"), [&] { player->loadFirstData(); }))
        << "Continue waited on the FIFO";
    EXPECT_TRUE(plat::Log::contains("Not a regular file"));
    EXPECT_TRUE(plat::Log::contains("Loaded the reserve copy"));
    EXPECT_EQ(player->balance, 1250);
    EXPECT_TRUE(fs::is_regular_file(file("player.fun"))) << "written again from the reserve";
    ASSERT_EQ(unreadable().size(), 1u);
    EXPECT_TRUE(fs::is_fifo(dir / unreadable()[0]));
}

TEST_F(SaveDisk, AFailingSaveIsToldOnceWithWhyAndAgainWhenSavingWorks) {
    makeNewPlayer("Ann");
    const std::string before = bytes("player.fun");
    const int first = disk->notice().serial;
    // The data folder turns into a plain file: no write can succeed, not even as root.
    const fs::path moved = dir.string() + ".moved";
    fs::remove_all(moved);
    fs::rename(dir, moved);
    ASSERT_TRUE(plat::Files::writeAtomic(dir, "in the folder's place"));
    plat::Log::clear();
    for (int i = 1; i <= 5; ++i) player->updateBalance(i, false);
    player->saveData(true);
    EXPECT_TRUE(plat::Log::contains("Save failed"));
    EXPECT_FALSE(plat::Log::contains(SaveGateway::kSaved)) << "a failed write is never logged as saved";
    EXPECT_FALSE(disk->saving());
    EXPECT_EQ(disk->notice().serial, first + 1) << "told once, not at every write";
    EXPECT_EQ(disk->notice().text, "The game cannot be saved: the save folder is missing.");
    EXPECT_TRUE(disk->notice().lasting);

    // Another fault is another notice; the folder back makes saving work and says so.
    fs::remove(dir);
    fs::rename(moved, dir);
    plat::Files::setCrashBeforeRename(true);
    player->updateBalance(1, false);
    EXPECT_EQ(disk->notice().serial, first + 2);
    EXPECT_NE(disk->notice().text.find("The game cannot be saved: "), std::string::npos);
    EXPECT_EQ(bytes("player.fun"), before);
    plat::Files::setCrashBeforeRename(false);
    plat::Log::clear();
    player->updateBalance(1, false);
    EXPECT_TRUE(plat::Log::contains(SaveGateway::kSaved));
    EXPECT_TRUE(disk->saving());
    EXPECT_EQ(disk->notice().serial, first + 3);
    EXPECT_EQ(disk->notice().text, SaveGateway::kSavingAgain);
    EXPECT_FALSE(disk->notice().lasting);
    player->updateBalance(1, false);
    EXPECT_EQ(disk->notice().serial, first + 3) << "nothing more to tell";
}

// The game hands its writes to a worker thread; what a load, a failure and the
// close of the game see must not change.
class SaveDiskInBackground : public SaveDisk {
protected:
    void SetUp() override {
        SaveDisk::SetUp();
        // Replaces the gateway the base class made with one on the same folder that writes on a
        // worker.
        disk = std::make_shared<FileSaveGateway>(dir, FileSaveGateway::Writes::InBackground);
        SaveGateway::install(disk);
    }
};

TEST_F(SaveDiskInBackground, TheNextLoadReadsTheLastSaveAndTheReserveCopy) {
    makeNewPlayer();
    // Adds 1 to 20, 210 in all, so the balance ends at 1210. An older save of the burst landing
    // last would show in the comparison below.
    for (int i = 1; i <= 20; ++i) player->updateBalance(i, false);  // a burst of saves
    player->saveData(true);
    // Called with no flush before it: the load itself has to take account of writes still waiting.
    auto got = SaveController::loadMyPlayer();
    ASSERT_TRUE(got);
    for (const std::string& d : savetest::differences(MyPlayerData(*player), *got)) ADD_FAILURE() << d;
    EXPECT_EQ(bytes("player.fun"), bytes("playerReserve.fun"));
    EXPECT_TRUE(others().empty()) << "no temporary is left behind";
}

TEST_F(SaveDiskInBackground, AFailedWriteIsLoggedByThePollAndThePreviousFileStays) {
    makeNewPlayer();
    disk->flush();
    const std::string before = bytes("player.fun");
    plat::Files::setCrashBeforeRename(true);
    plat::Log::clear();
    player->updateBalance(1e6, false);
    EXPECT_FALSE(disk->notice().lasting) << "nothing is known before the write ends";
    disk->flush();  // waits, then reports on the main thread
    EXPECT_TRUE(plat::Log::contains("Save failed, the previous file is kept"));
    EXPECT_FALSE(plat::Log::contains(SaveGateway::kSaved)) << "a failed write is never logged as saved";
    EXPECT_TRUE(disk->notice().lasting);
    plat::Files::setCrashBeforeRename(false);
    EXPECT_EQ(bytes("player.fun"), before);
}

TEST_F(SaveDiskInBackground, ClosingTheGatewayFinishesTheWritesHandedOver) {
    makeNewPlayer();
    player->updateBalance(777, false);
    // Serialized from the live player, since the file cannot be trusted to be complete before the
    // gateway closes.
    const std::string expected = [&] {
        std::vector<uint8_t> out;
        plat::nrbf::serializeInto(MyPlayerData(*player), out);
        return std::string(out.begin(), out.end());
    }();
    // The installed pointer and disk both hold the gateway, so both must go before it closes. The
    // file is then read with no flush, so closing alone has to finish the write.
    SaveGateway::install(nullptr);
    disk.reset();
    EXPECT_EQ(bytes("player.fun"), expected);
}

}  // namespace

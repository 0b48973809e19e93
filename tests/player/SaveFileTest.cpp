// The player's save file as a stream: the file the reference runtime wrote
// for the late-game player (tests/fixtures/save/, from tools/save-interop),
// our own bytes for it, round trips, and input that must read as no record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/nrbf/Bind.h"
#include "player/MyPlayerData.h"
#include "tests/player/SaveLateGamePlayer.h"
#include "tests/player/SaveRecordsEqual.h"

namespace {

// A path that cannot be opened gives an empty vector rather than an error, because an iterator
// over a failed stream already equals the end iterator. A missing fixture therefore shows up only
// in the size checks of the tests.
std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string fixture(const char* name) { return std::string(VANTOREL_TESTS_DIR) + "/fixtures/save/" + name; }

// The local string takes the reason when the caller passes no pointer, so deserialize is always
// given somewhere to write it. A null result means the bytes held no acceptable player.
std::shared_ptr<MyPlayerData> read(const std::vector<uint8_t>& bytes, std::string* why = nullptr) {
    std::string local;
    return plat::nrbf::deserialize<MyPlayerData>(bytes, why ? why : &local);
}

// Every member as built, and the parts a member-wise comparison cannot see:
// null apart from "", the never-set members, and objects reached twice.
void expectLateGamePlayer(const MyPlayerData& got) {
    const auto want = savetest::buildLateGamePlayer();
    for (const std::string& d : savetest::differences(*want, got)) ADD_FAILURE() << d;

    EXPECT_FALSE(got.position.has_value());
    EXPECT_TRUE(got.items.empty());
    EXPECT_EQ(got.companies.size(), 52u);
    EXPECT_EQ(got.tasks.size(), 132u);
    EXPECT_EQ(got.companies.at("company_52")->dict_stockPriceByDays.size(), 198u);

    const structClothesPlayer& worn = got.clothes.at("Set_8_482913573104");
    const structClothesPlayer& third = got.clothes.at("Set_5_100002");
    EXPECT_EQ(worn.idBeard, std::optional<std::string>(""));
    EXPECT_EQ(third.idBeard, std::nullopt);
    EXPECT_EQ(third.idSunglasses, std::optional<std::string>(""));
    ASSERT_TRUE(got.clothes.at("Set_4_100001").list_extraSets) << "an empty dictionary stays a dictionary";
    EXPECT_TRUE(got.clothes.at("Set_4_100001").list_extraSets->empty());
    EXPECT_EQ(got.clothes.at("Set_1_100003").list_extraSets, nullptr) << "a null dictionary stays null";
    ASSERT_TRUE(got.clothes.at("Set_9_100004").list_extraSets);
    EXPECT_EQ(got.clothes.at("Set_9_100004").list_extraSets.get(), got.clothes.at("Set_9_100005").list_extraSets.get())
        << "one dictionary, not copies";
    EXPECT_EQ(got.cars.at("car_415263702")->idBuild, std::nullopt);
    EXPECT_EQ(got.tasks.at("task_1")->idIcon, std::nullopt);

    ASSERT_EQ(got.list_events.size(), 3u);
    ASSERT_TRUE(got.list_events[0]->carRace);
    EXPECT_EQ(got.list_events[0]->carRace.get(), got.list_events[1]->carRace.get()) << "one race car, not copies";
    EXPECT_EQ(got.list_events[0]->carRace->id, std::nullopt);
    EXPECT_EQ(got.list_events[2]->carRace, nullptr);
    ASSERT_TRUE(got.jobData);
    EXPECT_EQ(got.jobData.get(), got.companies.at("company_3")->jobs.at("job_12").get()) << "the job is the company's";
}

TEST(SaveFile, ReadsTheReferenceRuntimesPlayerWithEveryMemberEqual) {
    const auto bytes = readBytes(fixture("player.fun"));
    ASSERT_GT(bytes.size(), 100000u) << "fixture missing";
    std::string why;
    auto got = read(bytes, &why);
    ASSERT_TRUE(got) << why;
    expectLateGamePlayer(*got);
}

TEST(SaveFile, WritesTheReferenceRuntimesBytes) {
    // This is stricter than a round trip, which would still pass if writer and reader agreed on a
    // layout that differs from the fixture's.
    const auto ours = plat::nrbf::serialize(*savetest::buildLateGamePlayer());
    const auto theirs = readBytes(fixture("player.fun"));
    // Equal sizes must hold before the scan, which indexes both vectors but checks only the length
    // of ours.
    ASSERT_EQ(ours.size(), theirs.size());
    size_t first = 0;
    while (first < ours.size() && ours[first] == theirs[first]) ++first;
    EXPECT_EQ(first, ours.size()) << "first differing byte at " << first;
}

TEST(SaveFile, RoundTripKeepsEveryMemberOrderNullsAndSharing) {
    auto player = savetest::buildLateGamePlayer();
    // Dictionary order is insertion order, also after a removal.
    player->companies.remove("company_2");
    player->companies.set("company_2", savetest::lateGameCompany(2, player->jobData, player->day));
    std::string why;
    auto got = read(plat::nrbf::serialize(*player), &why);
    ASSERT_TRUE(got) << why;
    for (const std::string& d : savetest::differences(*player, *got)) ADD_FAILURE() << d;
    EXPECT_EQ(got->companies.keys().back(), "company_2");
    EXPECT_EQ(got->list_events[0]->carRace.get(), got->list_events[1]->carRace.get());
    EXPECT_EQ(got->jobData.get(), got->companies.at("company_3")->jobs.at("job_12").get());
    EXPECT_EQ(got->clothes.at("Set_1_100003").list_extraSets, nullptr);
    EXPECT_EQ(got->clothes.at("Set_9_100004").list_extraSets.get(), got->clothes.at("Set_9_100005").list_extraSets.get());
}

TEST(SaveFile, AnEmptyNewPlayerRoundTrips) {
    MyPlayerData blank;
    std::string why;
    auto got = read(plat::nrbf::serialize(blank), &why);
    ASSERT_TRUE(got) << why;
    for (const std::string& d : savetest::differences(blank, *got)) ADD_FAILURE() << d;
    EXPECT_EQ(got->bankData, nullptr);
    EXPECT_EQ(got->day, 1);
    EXPECT_EQ(got->coefPoints, 1);
}

// Replaces the first occurrence of a text in the stream by one of the same length.
std::vector<uint8_t> renamed(std::vector<uint8_t> bytes, const std::string& from, const std::string& to) {
    // The string is built from the iterator range, so zero bytes in the stream do not end the
    // search early.
    const std::string s(bytes.begin(), bytes.end());
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // Overwriting in place leaves every length prefix and later offset as it was, so only the name
    // is wrong and the reader has to refuse it for that alone.
    if (at != std::string::npos) std::copy(to.begin(), to.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

TEST(SaveFile, InputOtherThanAPlayerReadsAsNoRecordWithAReason) {
    const auto good = readBytes(fixture("player.fun"));
    ASSERT_FALSE(good.empty());
    // Keeps the first n bytes; n must not exceed the size of the good file. The ASSERT above also
    // keeps good.size() - 1 from wrapping round.
    auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
    // The fixed seed gives the same noise on each run, so a failing case can be repeated.
    plat::Random::global().seed(2024);
    std::vector<uint8_t> noise(good.size());
    for (auto& b : noise) b = static_cast<uint8_t>(plat::Random::global().range(0, 256));
    // Random bytes behind a valid header get past the first check.
    std::vector<uint8_t> noisyTail = cut(64);
    noisyTail.insert(noisyTail.end(), noise.begin(), noise.begin() + 4096);

    // The 17 bytes of the header case are one record type byte and four 32-bit integers, with no
    // object after them. The renamed cases keep the stream's structure and change only a name,
    // while the cut and random ones break the structure itself.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty file", {}},
        {"header only", cut(17)},
        {"cut in the root's members", cut(600)},
        {"cut half way", cut(good.size() / 2)},
        {"last byte missing", cut(good.size() - 1)},
        {"another root class", readBytes(fixture("other.fun"))},
        {"random bytes", noise},
        {"header then random bytes", noisyTail},
        {"a member renamed", renamed(good, "balance", "balancf")},
        {"a class renamed", renamed(good, "Company", "Compani")},
        {"a collection of another element type", renamed(good, "System.Int32", "System.Int64")},
        {"another library", renamed(good, "Assembly-CSharp", "Assembly-CSharq")},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a reason left by an earlier one cannot satisfy the
        // check below.
        std::string why;
        EXPECT_EQ(read(c.bytes, &why), nullptr) << c.what;
        EXPECT_FALSE(why.empty()) << c.what << ": no reason given";
    }
    // The good file still reads after all that: no state left behind.
    EXPECT_TRUE(read(good));
}

// Driven by tests/scripts/save_interop.sh: writes our file for the C# tool to
// check, and reads the file the runtime wrote just now.
TEST(SaveInterop, ExchangesPlayerFilesWithTheReferenceRuntime) {
    const char* out = std::getenv("VANTOREL_SAVE_OUT");
    const char* in = std::getenv("VANTOREL_SAVE_IN");
    // Either variable alone is enough to run its half of the exchange; an ordinary test run sets
    // neither and skips.
    if (!out && !in) GTEST_SKIP() << "run by tests/scripts/save_interop.sh";
    if (out) {
        const auto bytes = plat::nrbf::serialize(*savetest::buildLateGamePlayer());
        std::ofstream f(out, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(f.good()) << out;
    }
    if (in) {
        std::string why;
        // A path that cannot be opened arrives here as an empty vector and fails the ASSERT below
        // with the reader's reason, like the empty file case above.
        auto got = read(readBytes(in), &why);
        ASSERT_TRUE(got) << why;
        expectLateGamePlayer(*got);
    }
}

}  // namespace

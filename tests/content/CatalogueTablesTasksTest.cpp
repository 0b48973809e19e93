// The goal-task table of a new game, its icon draw and its counters.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/DataGame.h"
#include "tests/content/TextDigest.h"
#include "content/TaskCounter.h"
#include "content/TaskIconSource.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "player/MyPlayer.h"

namespace {

// Groups the icon indices by section. Within a section they stay in table order, which the test
// with too few icons relies on when it looks at the first ones drawn.
std::map<sectionTasks, std::vector<int32_t>> iconsBySection() {
    std::map<sectionTasks, std::vector<int32_t>> out;
    for (const auto& [id, task] : DataGame::dict_Tasks) out[task->section].push_back(task->indexIcon);
    return out;
}

// The sizes add up to 132. The largest section has 26 tasks, which is why 26 icons are the least
// that lets every section go without repeats.
const std::map<sectionTasks, std::size_t> kSectionSizes = {
    {sectionTasks::business, 26}, {sectionTasks::life, 24},  {sectionTasks::career, 23},
    {sectionTasks::showBusiness, 19}, {sectionTasks::sport, 15}, {sectionTasks::crime, 13},
    {sectionTasks::politics, 12},
};

class CatalogueTasks : public ::testing::Test {
protected:
    // The table, the random generator and the log are shared by the whole program, so each test
    // starts from a fixed seed, an empty log and a newly filled table. No player is passed, so the
    // table is not handed to one.
    void SetUp() override {
        plat::Random::global().seed(20240611);
        plat::Log::clear();
        DataGame::loadTasks(nullptr, &icons_);
    }
    static const Task& task(int n) { return *DataGame::dict_Tasks.at("task_" + std::to_string(n)); }
    const FixedTaskIconSource icons_{26};
};

// The table must be walked in the order it was filled, task_1 to task_132; sorting by key as text
// would put task_10 before task_2. With 132 distinct types, a lowest of 1 and a highest of 132,
// every number in between is used exactly once.
TEST_F(CatalogueTasks, SectionsAndGoals) {
    ASSERT_EQ(DataGame::dict_Tasks.size(), 132u);
    std::map<sectionTasks, std::size_t> sizes;
    std::set<int32_t> types;
    int row = 0;
    for (const auto& [id, t] : DataGame::dict_Tasks) {
        ++row;
        EXPECT_EQ(id, "task_" + std::to_string(row));
        EXPECT_EQ(t->id, id);
        ++sizes[t->section];
        EXPECT_TRUE(types.insert(static_cast<int32_t>(t->type)).second) << "type used twice: " << id;
        EXPECT_FALSE(t->done);
        EXPECT_EQ(t->countDone, 0);
        EXPECT_FALSE(t->idIcon.has_value());
        EXPECT_EQ(t->idPoints_2, "");
        EXPECT_EQ(t->countPoints_2, 0);
    }
    EXPECT_EQ(sizes, kSectionSizes);
    ASSERT_EQ(types.size(), 132u);
    EXPECT_EQ(*types.begin(), 1);
    EXPECT_EQ(*types.rbegin(), 132);

    // Rows follow the fill order, not the goal values.
    EXPECT_EQ(task(130).nameTask, "Winner");
    EXPECT_EQ(task(130).type, typeTask::winCasino_100000);
    EXPECT_EQ(task(130).countNeed, 100000);
    EXPECT_EQ(task(2).type, typeTask::completeFirstWorkDay);
    // These 13 rows are the whole crime section, and their types run from 70 to 82 in step with
    // the row.
    for (int n = 55; n <= 67; ++n) {
        EXPECT_EQ(task(n).section, sectionTasks::crime) << n;
        EXPECT_EQ(static_cast<int32_t>(task(n).type), n + 15) << n;
    }
    EXPECT_EQ(task(103).countNeed, 100000000);
    EXPECT_EQ(task(108).moneyBonus, 5000000.0);
    EXPECT_EQ(task(108).idPoints_1, "points_popularity");
    EXPECT_EQ(task(108).countPoints_1, 25);
    EXPECT_EQ(task(1).idPoints_1, "");
    EXPECT_EQ(task(1).countPoints_1, 0);
}

TEST_F(CatalogueTasks, CareerSummaryKeepsItsCyrillicLetter) {
    const std::string& text = task(23).infoTask;
    // The two escaped bytes are one Cyrillic letter in UTF-8 that looks like a Latin C. The
    // literal is split after them because a hex escape takes in every hex digit that follows, and
    // the next letter, a, is one.
    EXPECT_EQ(text, "Complete all the tasks in '\xD0\xA1" "areer'");
    EXPECT_EQ(text.find("'Career'"), std::string::npos);
    EXPECT_EQ(task(23).nameTask, "Successful Career");
}

// Plain totals catch a wrong value, and totals weighted by row also catch values that swapped
// places. With 100 in row 3 and 200 in row 5 the weighted sum is 1300; swapped, it is 1100, though
// the plain sum stays 300. A deliberate change to a row needs the matching totals and digests
// updated.
TEST_F(CatalogueTasks, TranscriptionGuard) {
    double money = 0, weightedMoney = 0;
    int64_t points = 0, weightedPoints = 0, need = 0, weightedNeed = 0, weightedType = 0, weightedSection = 0;
    std::vector<std::string> names, texts, pointIds;
    int row = 0;
    for (const auto& [id, t] : DataGame::dict_Tasks) {
        ++row;
        money += t->moneyBonus;
        weightedMoney += row * t->moneyBonus;
        points += t->countPoints_1;
        weightedPoints += row * t->countPoints_1;
        need += t->countNeed;
        // Widened before the multiplication: row 103 alone gives 103 * 100000000, far beyond 32
        // bits.
        weightedNeed += int64_t{row} * t->countNeed;
        weightedType += row * static_cast<int32_t>(t->type);
        weightedSection += row * static_cast<int32_t>(t->section);
        names.push_back(t->nameTask);
        texts.push_back(t->infoTask);
        pointIds.push_back(t->idPoints_1);
    }
    EXPECT_EQ(money, 11480620);
    EXPECT_EQ(weightedMoney, 978534240);
    EXPECT_EQ(points, 583);
    EXPECT_EQ(weightedPoints, 43794);
    EXPECT_EQ(need, 207620958);
    EXPECT_EQ(weightedNeed, 21929620077);
    EXPECT_EQ(weightedType, 772387);
    EXPECT_EQ(weightedSection, 36268);
    EXPECT_EQ(digest(names), 0xb108643586ac2e88ull);
    EXPECT_EQ(digest(texts), 0x7bb5917229736bf5ull);
    EXPECT_EQ(digest(pointIds), 0x435bffae4ded51c2ull);
}

TEST(CatalogueTaskIcons, UniqueWithinEachSection) {
    const FixedTaskIconSource icons(26);
    // Different seeds give different draws, and a fixed list keeps any failure repeatable.
    for (uint64_t seed : {1u, 7u, 99u, 123456u}) {
        plat::Random::global().seed(seed);
        DataGame::loadTasks(nullptr, &icons);
        for (const auto& [section, indices] : iconsBySection()) {
            std::set<int32_t> distinct(indices.begin(), indices.end());
            EXPECT_EQ(distinct.size(), indices.size()) << "seed " << seed << " section " << int(section);
            EXPECT_GE(*distinct.begin(), 0);
            EXPECT_LT(*distinct.rbegin(), 26);
        }
        // The largest section takes every icon once; its last task gets the one left.
        std::vector<int32_t> business = iconsBySection()[sectionTasks::business];
        std::set<int32_t> all(business.begin(), business.end());
        EXPECT_EQ(all.size(), 26u) << "seed " << seed;
    }
}

TEST(CatalogueTaskIcons, DrawIsUniformAmongTheUnusedIndices) {
    const FixedTaskIconSource icons(5);
    // Replaces the shared table with a small one filled by hand. It stays that way after the test,
    // so a test that needs the full table has to load it itself.
    DataGame::dict_Tasks = {};
    for (int32_t index : {0, 1, 2}) {
        auto t = std::make_shared<Task>();
        t->section = sectionTasks::sport;
        t->indexIcon = index;
        DataGame::dict_Tasks.set("t" + std::to_string(index), t);
    }
    auto other = std::make_shared<Task>();
    other->section = sectionTasks::crime;
    other->indexIcon = 3;
    DataGame::dict_Tasks.set("other", other);

    plat::Random::global().seed(5);
    std::map<int32_t, int> hits;
    const int draws = 4000;
    // A draw reads the table but does not mark the icon as used, so 3 and 4 stay free for all 4000
    // draws. Each should come up about 2000 times, and the allowed difference of 400 is far wider
    // than chance would produce.
    for (int i = 0; i < draws; ++i) ++hits[DataGame::getRandomIndexIconTask(&icons, sectionTasks::sport)];
    ASSERT_EQ(hits.size(), 2u);  // only 3 and 4 are free in sport; crime's 3 does not count
    EXPECT_NEAR(hits[3], draws / 2, draws / 10);
    EXPECT_NEAR(hits[4], draws / 2, draws / 10);
}

// With 10 icons the 26 business tasks get ten distinct ones first, and the other 16 repeat indices
// from 0 to 9. With no icons, or no source at all, every task gets index 0.
TEST(CatalogueTaskIcons, ShortListRepeatsIconsInsteadOfHanging) {
    struct Case {
        int32_t icons;
        bool installed;
    };
    for (Case c : {Case{10, true}, Case{1, true}, Case{0, true}, Case{0, false}}) {
        FixedTaskIconSource source(c.icons);
        plat::Log::clear();
        plat::Random::global().seed(3);
        DataGame::loadTasks(nullptr, c.installed ? &source : nullptr);

        ASSERT_EQ(DataGame::dict_Tasks.size(), 132u) << c.icons;
        // At least 1, because index 0 is handed out even when the source has nothing to offer.
        const int32_t available = std::max(c.icons, 1);
        for (const auto& [section, indices] : iconsBySection()) {
            // While icons are left, a section still gets distinct ones.
            const std::size_t unique = std::min<std::size_t>(indices.size(), static_cast<std::size_t>(c.icons));
            std::set<int32_t> first(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(unique));
            EXPECT_EQ(first.size(), unique) << c.icons;
            for (int32_t i : indices) {
                EXPECT_GE(i, 0);
                EXPECT_LT(i, available);
            }
        }
        // Every section is short of icons in these cases, yet the message is logged once for the
        // whole load and not once per section.
        EXPECT_EQ(plat::Log::count("Task icons"), 1) << c.icons;
    }
}

TEST(CatalogueTaskIcons, EnoughIconsLogNothing) {
    const FixedTaskIconSource icons(26);
    plat::Log::clear();
    DataGame::loadTasks(nullptr, &icons);
    EXPECT_EQ(plat::Log::count("Task icons"), 0);
}

// The player takes the table itself once its record holds one.
template <class Player>
void expectHandedTo(Player& player) {
    // The check works only because Player is a template parameter: a missing member then makes the
    // condition false and the first branch is dropped instead of failing to compile.
    if constexpr (requires { player.tasks; }) {
        ASSERT_EQ(player.tasks.size(), 132u);
        // Compares addresses, so the player must share the very same task objects; equal copies
        // would not pass.
        EXPECT_EQ(player.tasks.at("task_1").get(), DataGame::dict_Tasks.at("task_1").get());
    } else {
        EXPECT_TRUE(plat::Log::contains("Goal tasks not handed over"));
    }
}

TEST(CatalogueTaskHandOver, OnlyToAGivenPlayer) {
    const FixedTaskIconSource icons(26);
    plat::Log::clear();
    DataGame::loadTasks(nullptr, &icons);
    EXPECT_EQ(DataGame::dict_Tasks.size(), 132u);
    // Checked before the second load, which may log this very message for a real player.
    EXPECT_FALSE(plat::Log::contains("Goal tasks not handed over"));

    MyPlayer player;
    DataGame::loadTasks(&player, &icons);
    expectHandedTo(player);
}

TEST(CatalogueTaskHandOver, ANewTableEachTime) {
    const FixedTaskIconSource icons(26);
    DataGame::loadTasks(nullptr, &icons);
    auto first = DataGame::dict_Tasks.at("task_1");
    // Progress on the old task shows whether the next load really starts from zero. Holding the
    // old task also keeps its memory in use, so a new task cannot land on the same address and
    // upset the comparison.
    first->countDone = 5;
    DataGame::loadTasks(nullptr, &icons);
    EXPECT_NE(DataGame::dict_Tasks.at("task_1").get(), first.get());
    EXPECT_EQ(DataGame::dict_Tasks.at("task_1")->countDone, 0);
    EXPECT_EQ(DataGame::dict_Tasks.size(), 132u);
}

// Adding drops the fraction, so 100 and 2.9 make 102, and stops at the largest 32-bit value:
// 2000000000 twice would be 4000000000 and becomes 2147483647. An amount that is not a number
// leaves the count alone.
TEST(TaskCounterTest, DollarSumsStopAtTheBound) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t start;
        double amount;
        int32_t result;
    };
    const Case cases[] = {
        {0, 200000.0, 200000},
        {100, 2.9, 102},                  // a count is the whole part
        {2000000000, 2000000000.0, kMax}, // the sum passes the bound
        {10, 5e12, kMax},                 // the amount alone passes it
        {kMax, 1.0, kMax},
        {42, std::numeric_limits<double>::quiet_NaN(), 42},
    };
    for (const Case& c : cases) {
        Task t;
        t.countDone = c.start;
        TaskCounter::add(t, c.amount);
        EXPECT_EQ(t.countDone, c.result) << c.start << " + " << c.amount;
    }
    // Both casino goals take the same winnings.
    Task winner, professional;
    winner.countNeed = 100000;
    professional.countNeed = 5000000;
    // The same 200000 passes the first goal of 100000 and is only a part of the second, 5000000.
    TaskCounter::add(winner, 200000.0);
    TaskCounter::add(professional, 200000.0);
    EXPECT_GE(winner.countDone, winner.countNeed);
    EXPECT_EQ(professional.countDone, 200000);
}

}  // namespace

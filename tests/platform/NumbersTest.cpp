/*
 * Pins down the number helpers, the insertion-ordered table and the random source by comparing
 * fixed inputs with fixed results. The rounding, text, saturation and pattern checks are plain
 * calls that share no state. The two batch tests build a fresh table for each case, offer it a
 * batch, then check order, values and lookups, so one case cannot colour the next. The random
 * generators are seeded before the first draw, which keeps the runs repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>

#include "platform/Numbers.h"
#include "platform/OrderedDict.h"
#include "platform/Random.h"

using namespace plat;

TEST(Rounding, HalfEvenOnTheDecimalValue) {
    struct Case {
        double in;
        int decimals;
        double out;
    };
    // Ties are judged on the decimal number as written, not on the stored bits: 2.675 is stored
    // slightly below itself, yet at two decimals it counts as 267.5 and goes to the even 268,
    // giving 2.68. By the same rule 1.005 counts as 100.5 and goes down to 100, giving 1.0.
    const Case cases[] = {
        {150.5, 0, 150},     {151.5, 0, 152},   {0.625 * 0.8, 0, 0},    {0.5, 0, 0},   {0.625, 0, 1},      {0.315, 2, 0.32},
        {0.35 * 90 / 100, 2, 0.32}, {2.675, 2, 2.68}, {-150.5, 0, -150}, {-0.5, 0, 0},
        {1.005, 2, 1.0},     {9.995, 2, 10.0},  {0.125, 2, 0.12},   {1234567.5, 0, 1234568},
        {0.0, 2, 0.0},       {99.5, 0, 100},    {1e-9, 2, 0.0},     {12.0, 2, 12.0},
    };
    for (auto& c : cases) EXPECT_DOUBLE_EQ(roundHalfEven(c.in, c.decimals), c.out) << c.in << " to " << c.decimals;
}

// Balances beyond a billion are a goal of the game: whole dollars and cents
// round exactly at every magnitude a double holds as a whole number.
TEST(Rounding, ExactAtLargeMagnitudes) {
    struct Case {
        double in;
        int decimals;
        double out;
    };
    // 5e11 + 0.5 falls back to the even 5e11, while 5e11 + 1.5 goes up to the even 5e11 + 2. Of
    // the two near-ties at the end, 3.4999999999995 is the telling one: taken as 3.5 it would
    // become 4, whereas 2.4999999999995 gives 2 either way.
    const Case cases[] = {
        {123456789012.7, 0, 123456789013.0},
        {5e11 + 0.5, 0, 5e11},
        {5e11 + 1.5, 0, 5e11 + 2},
        {-123456789012.5, 0, -123456789012.0},
        {1234567890.125, 2, 1234567890.12},
        {1234567890.135, 2, 1234567890.14},
        {98765432109.876, 2, 98765432109.88},
        {4503599627370495.5, 0, 4503599627370496.0},  // just below 2^52: halves still exist
        {4503599627370494.5, 0, 4503599627370494.0},
        {1e15 + 0.25, 0, 1e15},
        {1e15 + 0.75, 0, 1e15 + 1},
        {562949953421312.625, 0, 562949953421313.0},  // 2^49 holds eighths
        {562949953421312.375, 2, 562949953421312.375},  // its cents lie past 2^53: the nearest double
        {9007199254740994.0, 0, 9007199254740994.0},  // whole already
        {1e300, 2, 1e300},
        {-0.0, 0, 0.0},
        // A value that only looks like a tie at twelve digits stays on its side.
        {2.4999999999995, 0, 2.0},
        {3.4999999999995, 0, 3.0},
    };
    for (const Case& c : cases) {
        const double got = roundHalfEven(c.in, c.decimals);
        EXPECT_EQ(got, c.out) << std::setprecision(17) << c.in << " to " << c.decimals << " gave " << got;
    }
    // -0.0 == 0.0 holds, so the table cannot show a negative zero; the sign bit can. NaN needs
    // isnan because it equals nothing, itself included.
    EXPECT_FALSE(std::signbit(roundHalfEven(-0.4)));
    EXPECT_TRUE(std::isnan(roundHalfEven(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(roundHalfEven(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
}

// The text must hide the noise of binary arithmetic: 650 * 0.7 is stored as 454.99999999999994 and
// still reads 455. Floats are held to float precision: 49.9f widened to double is about
// 49.9000015, yet the text is 49.9.
TEST(NumberText, ShortestDefaultText) {
    EXPECT_EQ(numberText(1120.0), "1120");
    EXPECT_EQ(numberText(10.8), "10.8");
    EXPECT_EQ(numberText(1000000.0), "1000000");
    EXPECT_EQ(numberText(12 * 0.7), "8.4");
    EXPECT_EQ(numberText(12 * 0.8), "9.6");
    EXPECT_EQ(numberText(650 * 0.7), "455");
    EXPECT_EQ(numberText(-2.5), "-2.5");
    EXPECT_EQ(numberText(0.1f + 0.2f), "0.3");
    EXPECT_EQ(numberText(49.9f), "49.9");
    EXPECT_EQ(numberText(int32_t{-7}), "-7");
}

// In C++ converting an out-of-range or NaN double to int32_t is undefined, and so is signed
// overflow, so the limits must be applied before the cast or the sum. Values in range drop their
// fraction toward zero: -2.9 gives -2, where floor would give -3.
TEST(Saturation, StaysInsideThirtyTwoBits) {
    EXPECT_EQ(toInt32Saturating(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(toInt32Saturating(-1e12), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(toInt32Saturating(-2.9), -2);
    EXPECT_EQ(toInt32Saturating(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(addSaturating(std::numeric_limits<int32_t>::max(), 5), std::numeric_limits<int32_t>::max());
}

TEST(FormatPattern, ReplacesNumberedSlots) {
    EXPECT_EQ(formatPattern("+{0}$", {"12"}), "+12$");
    EXPECT_EQ(formatPattern("{0}/{1}", {"3", "4"}), "3/4");
    // With one argument only slot 0 exists; a slot without an argument and braces round a
    // non-number stay in the text unchanged.
    EXPECT_EQ(formatPattern("{2} {x}", {"a"}), "{2} {x}");
}

TEST(OrderedDict, KeepsInsertionOrderAfterRemoval) {
    OrderedDict<std::string, int> d;
    // The value is the size before the insertion, so c, a, d, b get 0, 1, 2, 3. Removing a moves d
    // and b one place forward, and b must still be found with its 3 afterwards.
    for (auto k : {"c", "a", "d", "b"}) d.set(k, static_cast<int>(d.size()));
    d.remove("a");
    d.set("a", 9);
    d.set("c", 5);  // existing key keeps its place
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"c", "d", "b", "a"}));
    EXPECT_EQ(d.at("c"), 5);
    EXPECT_EQ(d.at("b"), 3);
    EXPECT_FALSE(d.add("d", 1));
    EXPECT_EQ(d.find("zz"), nullptr);
}

TEST(OrderedDict, AppendsABatchOfNewKeysOrNothing) {
    struct Case {
        const char* name;
        std::vector<int> batch;
        bool added;
    };
    // The table holds 10, 20, 30 (enough later keys to make it grow) before each batch.
    for (const Case& c : {Case{"new keys", {5, 40, 1, 2, 3, 4, 6, 7, 8, 9, 11, 12}, true},
                          Case{"a key already there", {5, 40, 20}, false},
                          Case{"a key twice in the batch", {5, 40, 5}, false}, Case{"nothing", {}, true}}) {
        OrderedDict<int, double> d;
        for (int k : {10, 20, 30}) d.add(k, k * 0.5);
        // Batch values are twice the key and the first three are half of it, so an index pointing
        // at the wrong entry shows up as a wrong value.
        const bool added = d.appendUnique(c.batch.size(), [&](size_t i) {
            return std::pair<int, double>(c.batch[i], c.batch[i] * 2.0);
        });
        EXPECT_EQ(added, c.added) << c.name;
        std::vector<int> want{10, 20, 30};
        if (c.added) want.insert(want.end(), c.batch.begin(), c.batch.end());
        EXPECT_EQ(d.keys(), want) << c.name;
        // Every key is found with its own value, and nothing of a refused batch is.
        for (int k : want) {
            const bool first = k == 10 || k == 20 || k == 30;
            EXPECT_EQ(d.get(k), first ? k * 0.5 : k * 2.0) << c.name << " " << k;
        }
        // An empty batch counts as added but brings no 5, hence the second condition; the other
        // batches all start with 5.
        EXPECT_EQ(d.contains(5), c.added && !c.batch.empty()) << c.name;
        EXPECT_TRUE(d.add(1000, 1.0)) << c.name;
        EXPECT_FALSE(d.add(20, 1.0)) << c.name;
    }
}

// A table filled as a whole indexes its entries once they are all in: more
// than announced still index, and a fault of the filler keeps nothing.
TEST(OrderedDict, FillsAsAWholeOrNothing) {
    // The announced number is only a hint: exact, too small and too large ones must all work.
    // fillFails makes the filler return false after it has written its whole batch, so there are
    // entries to take back.
    struct Case {
        const char* name;
        size_t announced;
        std::vector<int> batch;
        bool fillFails;
        bool added;
    };
    for (const Case& c : {Case{"as announced", 4, {5, 40, 1, 2}, false, true},
                          Case{"more than announced, the index grows", 2, {5, 40, 1, 2, 3, 4, 6, 7, 8, 9, 11, 12}, false, true},
                          Case{"fewer than announced", 50, {5}, false, true},
                          Case{"the filler fails", 3, {5, 40, 1}, true, false},
                          Case{"a key of the batch already there", 3, {5, 30, 1}, false, false},
                          Case{"the batch's first key again at its end", 20, {5, 1, 2, 3, 4, 6, 7, 8, 9, 11, 5}, false, false}}) {
        OrderedDict<int, double> d;
        for (int k : {10, 20, 30}) d.add(k, k * 0.5);
        const bool added = d.appendAll(c.announced, [&](OrderedDict<int, double>::Appender& to) {
            for (size_t i = 0; i < c.batch.size(); ++i) {
                // Both ways of adding are mixed in one batch: odd positions pass key and value,
                // even ones assign to what add() returns.
                if (i % 2) to.add(c.batch[i], c.batch[i] * 2.0);
                else to.add() = {c.batch[i], c.batch[i] * 2.0};
            }
            return !c.fillFails;
        });
        EXPECT_EQ(added, c.added) << c.name;
        std::vector<int> want{10, 20, 30};
        if (c.added) want.insert(want.end(), c.batch.begin(), c.batch.end());
        EXPECT_EQ(d.keys(), want) << c.name;
        // Multiples of ten up to 30 are the original keys; 40 comes from the batch and must give
        // 80. The fallback of -1 matches no expected value, so a missing key cannot pass.
        for (int k : want) EXPECT_EQ(d.get(k, -1), k <= 30 && k % 10 == 0 ? k * 0.5 : k * 2.0) << c.name << " " << k;
        EXPECT_EQ(d.contains(5), c.added) << c.name;
        EXPECT_TRUE(d.add(1000, 1.0)) << c.name;
        EXPECT_FALSE(d.add(20, 1.0)) << c.name;
    }
}

TEST(Random, RangesAndSeeding) {
    Random r;
    r.seed(42);
    bool sawLow = false, sawHigh = false;
    // The int range excludes its upper bound, so 119 is the highest draw, while the float range
    // may return 1.2f itself.
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(80, 120);
        ASSERT_GE(v, 80);
        ASSERT_LT(v, 120);
        sawLow |= v == 80;
        sawHigh |= v == 119;
        float f = r.range(0.8f, 1.2f);
        ASSERT_GE(f, 0.8f);
        ASSERT_LE(f, 1.2f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(r.range(5, 5), 5);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(r.range(5, 1), 5);
    Random a, b;
    a.seed(7);
    b.seed(7);
    // The draws alternate between the two generators, so equal results need each to keep its own
    // state.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

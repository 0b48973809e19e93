// The save codec against files the reference runtime's formatter wrote
// (tests/fixtures/nrbf/, from tools/nrbf-interop), and round trips of our own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/nrbf/Bind.h"
#include "platform/nrbf/Capacity.h"
#include "tests/platform/NrbfTestRecords.h"

namespace {

// A file that cannot be opened gives an empty vector and no error, which is why the fixture tests
// assert that the bytes are not empty before they compare.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string fixture(const char* name) { return std::string(VANTOREL_TESTS_DIR) + "/fixtures/nrbf/" + name; }

// An ASSERT here leaves only this helper. The caller carries on with its next member, so one
// broken list does not hide the other differences.
void expectGadgets(const std::vector<GadgetPtr>& want, const std::vector<GadgetPtr>& got, const char* what) {
    ASSERT_EQ(want.size(), got.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        // Null must match null at the same index. Past this line both are set or both are null, so
        // testing one of them is enough before dereferencing both.
        ASSERT_EQ(want[i] == nullptr, got[i] == nullptr) << what << "[" << i << "]";
        if (want[i]) {
            EXPECT_EQ(*want[i], *got[i]) << what << "[" << i << "]";
        }
    }
}

// Every member, in declaration order; shared gadgets compared by value here,
// their identity in expectSharing.
void expectSampleEqual(const Sample& want, const Sample& got) {
    EXPECT_EQ(want.name, got.name);
    EXPECT_EQ(want.nothing, got.nothing);
    EXPECT_EQ(want.blank, got.blank);
    EXPECT_EQ(want.i32, got.i32);
    EXPECT_EQ(want.i64, got.i64);
    EXPECT_EQ(want.f32, got.f32);
    EXPECT_EQ(want.f64, got.f64);
    EXPECT_EQ(want.flag, got.flag);
    EXPECT_EQ(want.u8, got.u8);
    EXPECT_EQ(want.shade, got.shade);
    EXPECT_EQ(want.when, got.when);
    EXPECT_EQ(want.position, got.position);
    EXPECT_EQ(want.weights, got.weights);
    EXPECT_EQ(want.tags, got.tags);
    EXPECT_EQ(want.numbers, got.numbers);
    EXPECT_EQ(want.slots, got.slots);
    expectGadgets(want.gadgets, got.gadgets, "gadgets");
    // The keys are compared as a sequence, so a changed insertion order fails too. Only with equal
    // keys do the values below line up by index.
    ASSERT_EQ(want.gadgetsById.keys(), got.gadgetsById.keys());
    expectGadgets(want.gadgetsById.values(), got.gadgetsById.values(), "gadgetsById");
    EXPECT_EQ(want.counts, got.counts);
    EXPECT_EQ(want.history, got.history);
    EXPECT_EQ(want.byShade, got.byShade);
    // The loop looks up each wanted key with at(), so the keys have to agree before it runs.
    ASSERT_EQ(want.groups.keys(), got.groups.keys());
    for (const auto& [key, list] : want.groups) expectGadgets(list, got.groups.at(key), key.c_str());
    EXPECT_EQ(want.slotsByName, got.slotsByName);
    EXPECT_EQ(want.upgrades, got.upgrades);
    EXPECT_EQ(want.pair, got.pair);
    EXPECT_EQ(want.rows, got.rows);
    // Stops before the dereference on the next line when the shared gadget was lost.
    ASSERT_TRUE(got.favourite);
    EXPECT_EQ(*want.favourite, *got.favourite);
    EXPECT_EQ(got.missing, nullptr);
    EXPECT_EQ(want.slot, got.slot);
    EXPECT_EQ(want.untouched, got.untouched);
}

// Compares addresses, which equality by value cannot replace: a codec that copied the gadget for
// each mention would pass expectSampleEqual. It fits only the graph of buildSample; buildLarge
// clears the list and the dictionary that hold g1 and g3.
void expectSharing(const Sample& got) {
    ASSERT_TRUE(got.favourite);
    EXPECT_EQ(got.favourite.get(), got.gadgets.at(0).get()) << "one shared gadget, not copies";
    EXPECT_EQ(got.favourite.get(), got.gadgetsById.at("g1").get());
    EXPECT_EQ(got.groups.at("home").at(1).get(), got.gadgetsById.at("g3").get());
    EXPECT_EQ(got.groups.at("home").at(0).get(), got.gadgets.at(1).get());
}

TEST(NrbfCodec, ReadsTheReferenceRuntimesFileWithEveryMemberEqual) {
    auto bytes = readFile(fixture("sample.bin"));
    ASSERT_FALSE(bytes.empty());
    std::string error;
    auto got = plat::nrbf::deserialize<Sample>(bytes, &error);
    ASSERT_TRUE(got) << error;
    auto want = buildSample();
    expectSampleEqual(*want, *got);
    // Runs after the comparison by value, so the gadgets reached here are known to have the right
    // contents and only their identity is in question.
    expectSharing(*got);
    // null stays apart from "", also inside lists and tuples
    EXPECT_FALSE(got->nothing.has_value());
    EXPECT_EQ(got->gadgetsById.at("g3")->label, std::nullopt);
    EXPECT_EQ(got->gadgets.at(1)->label, std::optional<std::string>(""));
    EXPECT_EQ(std::get<3>(got->rows.at(0)), std::optional<std::string>(""));
    EXPECT_EQ(std::get<3>(got->rows.at(1)), std::nullopt);
    EXPECT_FALSE(got->position.has_value());
    EXPECT_TRUE(got->slots.empty());
}

// Same graph, same bytes: record kinds, id numbering, metadata reuse, list
// capacities, dictionary sizes and the shared empty arrays all as the runtime has them.
TEST(NrbfCodec, WritesTheReferenceRuntimesBytes) {
    struct Case {
        const char* file;
        // A pointer to the builder, so a graph is made only when its case runs.
        std::shared_ptr<Sample> (*build)();
    };
    for (const Case& c : {Case{"sample.bin", &buildSample}, Case{"large.bin", &buildLarge}}) {
        auto want = readFile(fixture(c.file));
        ASSERT_FALSE(want.empty()) << c.file;
        auto ours = plat::nrbf::serialize(*c.build());
        // The sizes must agree first, because the loop below indexes the wanted bytes up to the
        // length of ours.
        ASSERT_EQ(ours.size(), want.size()) << c.file;
        // Ends as the index of the first different byte, or as the size when there is none. A
        // failure then gives an offset to look up instead of two dumped files.
        size_t firstDiff = 0;
        while (firstDiff < ours.size() && ours[firstDiff] == want[firstDiff]) ++firstDiff;
        EXPECT_EQ(firstDiff, ours.size()) << c.file << " differs from byte " << firstDiff;
    }
}

TEST(NrbfCodec, RoundTripKeepsEveryMemberOrderAndSharing) {
    auto s = buildLarge();
    // Insertion order survives a removal and a later add.
    s->counts.add("fourth", 4);
    // buildSample leaves the keys first, third, and the line above appends fourth. Removing first
    // and adding it again moves it to the end, giving third, fourth, first; a dictionary that
    // reused the old place would give another order.
    s->counts.remove("first");
    s->counts.add("first", 11);
    // Only the dictionary loses this gadget, the list keeps it. The entry at index 7 becomes
    // gadget_8, while gadgets.at(42) is still gadget_42.
    s->gadgetsById.remove("gadget_7");
    auto bytes = plat::nrbf::serialize(*s);
    std::string error;
    auto got = plat::nrbf::deserialize<Sample>(bytes, &error);
    ASSERT_TRUE(got) << error;
    expectSampleEqual(*s, *got);
    EXPECT_EQ(got->counts.keys(), (std::vector<std::string>{"third", "fourth", "first"}));
    EXPECT_EQ(got->gadgetsById.entryAt(7).first, "gadget_8");
    EXPECT_EQ(got->gadgets.at(42).get(), got->gadgetsById.at("gadget_42").get());
    // What we read we write again unchanged.
    EXPECT_EQ(plat::nrbf::serialize(*got), bytes);
}

// A record that reaches itself through others: read back as the same ring.
struct Node {
    static constexpr std::string_view kTypeName = "Node";
    int32_t value = 0;
    std::shared_ptr<Node> next;
    static constexpr auto fields() {
        return std::tuple{plat::field("value", &Node::value), plat::field("next", &Node::next)};
    }
};

// The root is also the target of a reference from b, so the reader must hand out the root object
// itself for that id.
TEST(NrbfCodec, CyclesComeBackAsOneRing) {
    auto a = std::make_shared<Node>();
    auto b = std::make_shared<Node>();
    a->value = 1;
    b->value = 2;
    a->next = b;
    b->next = a;
    std::string error;
    auto got = plat::nrbf::deserialize<Node>(plat::nrbf::serialize(*a), &error);
    // Done before the first ASSERT, because a failed ASSERT returns at once and two shared
    // pointers holding each other would never be freed.
    b->next.reset();  // break our ring so nothing leaks
    ASSERT_TRUE(got) << error;
    ASSERT_TRUE(got->next);
    EXPECT_EQ(got->next->value, 2);
    EXPECT_EQ(got->next->next.get(), got.get()) << "the root is reached again, not copied";
    // The ring that was read owns itself in the same way and has to be opened by hand too.
    got->next->next.reset();
}

// Two members that may name one gadget; read back as PairOdd, the second is
// the same class as another C++ type, which the reader refuses.
struct GadgetPair {
    static constexpr std::string_view kTypeName = "GadgetPair";
    GadgetPtr first;
    GadgetPtr second;
    static constexpr auto fields() {
        return std::tuple{plat::field("first", &GadgetPair::first), plat::field("second", &GadgetPair::second)};
    }
};
struct OtherGadget : Gadget {};
struct GadgetList {
    static constexpr std::string_view kTypeName = "GadgetList";
    std::vector<GadgetPtr> gadgets;
    static constexpr auto fields() { return std::tuple{plat::field("gadgets", &GadgetList::gadgets)}; }
};
struct PairOdd {
    static constexpr std::string_view kTypeName = "GadgetPair";
    GadgetPtr first;
    std::shared_ptr<OtherGadget> second;
    static constexpr auto fields() {
        return std::tuple{plat::field("first", &PairOdd::first), plat::field("second", &PairOdd::second)};
    }
};

// Loads one after another on a thread share its tables of shared records:
// each load, a failed one too, must neither keep a record of its own past
// its end nor hand one to the next, whose objects sit at the same places.
TEST(NrbfCodec, LoadsOneAfterAnotherOnAThreadReadAsFreshLoads) {
    std::string error;
    const auto small = buildSample();
    const auto large = buildLarge();
    GadgetPair same{makeGadget("one", "One", 1, 1, 1.f, true), nullptr};
    same.second = same.first;
    const GadgetPair other{makeGadget("two", "Two", 2, 2, 2.f, false), makeGadget("three", "Three", 3, 3, 3.f, true)};
    GadgetList many;
    for (int i = 0; i < 40000; ++i) many.gadgets.push_back(makeGadget("g" + std::to_string(i), "G", i, i % 5, 1.f, i % 2));
    const auto manyBytes = plat::nrbf::serialize(many);

    for (int round = 0; round < 2; ++round) {
        auto gotSmall = plat::nrbf::deserialize<Sample>(plat::nrbf::serialize(*small), &error);
        ASSERT_TRUE(gotSmall) << error;
        expectSampleEqual(*small, *gotSmall);
        expectSharing(*gotSmall);
        EXPECT_EQ(gotSmall.use_count(), 1) << "the reader keeps no hold on the root";
        EXPECT_EQ(gotSmall->favourite.use_count(), 3) << "held by the sample's three members only";

        // More objects than the load before.
        auto gotLarge = plat::nrbf::deserialize<Sample>(plat::nrbf::serialize(*large), &error);
        ASSERT_TRUE(gotLarge) << error;
        expectSampleEqual(*large, *gotLarge);
        EXPECT_EQ(gotLarge->favourite.use_count(), 1);
        EXPECT_NE(gotLarge->favourite.get(), gotSmall->favourite.get());

        // Far more objects than a save: the table is let go of after it, and grown again.
        auto gotMany = plat::nrbf::deserialize<GadgetList>(manyBytes, &error);
        ASSERT_TRUE(gotMany) << error;
        ASSERT_EQ(gotMany->gadgets.size(), many.gadgets.size());
        for (size_t i : {size_t{0}, many.gadgets.size() - 1}) {
            EXPECT_EQ(*gotMany->gadgets[i], *many.gadgets[i]);
            EXPECT_EQ(gotMany->gadgets[i].use_count(), 1);
        }

        // Fails on its second member, after the first made its gadget.
        const auto sameBytes = plat::nrbf::serialize(same);
        EXPECT_FALSE(plat::nrbf::deserialize<PairOdd>(sameBytes, &error));
        EXPECT_NE(error.find("read as two types"), std::string::npos) << error;

        // The same places, other gadgets: none of the failed load's comes back.
        auto gotOther = plat::nrbf::deserialize<GadgetPair>(plat::nrbf::serialize(other), &error);
        ASSERT_TRUE(gotOther) << error;
        ASSERT_TRUE(gotOther->first && gotOther->second);
        EXPECT_EQ(*gotOther->first, *other.first);
        EXPECT_EQ(*gotOther->second, *other.second);
        EXPECT_EQ(gotOther->first.use_count(), 1);

        auto gotSame = plat::nrbf::deserialize<GadgetPair>(sameBytes, &error);
        ASSERT_TRUE(gotSame) << error;
        ASSERT_TRUE(gotSame->first);
        EXPECT_EQ(*gotSame->first, *same.first);
        EXPECT_EQ(gotSame->second.get(), gotSame->first.get());
        EXPECT_EQ(gotSame->first.use_count(), 2);
    }
}

// A record saved as a tuple of its members, found through its own type (no
// codec of its own to declare first), and the std::tuple the runtime sees.
struct Mark {
    static constexpr bool kTupleOnWire = true;
    Shade shade = Shade::none;
    std::string text;
    int32_t count = 0;
    bool operator==(const Mark&) const = default;
    static constexpr auto fields() {
        return std::tuple{plat::field("shade", &Mark::shade), plat::field("text", &Mark::text),
                          plat::field("count", &Mark::count)};
    }
};
using MarkTuple = std::tuple<Shade, std::optional<std::string>, int32_t>;

template <class Item>
struct MarkList {
    static constexpr std::string_view kTypeName = "MarkList";
    std::vector<Item> marks;
    std::optional<std::vector<Item>> fixed;
    static constexpr auto fields() {
        return std::tuple{plat::field("marks", &MarkList::marks), plat::field("fixed", &MarkList::fixed)};
    }
};

TEST(NrbfCodec, ATupleShapedRecordWritesTheTuplesBytesAndReadsBack) {
    MarkList<Mark> ours;
    ours.marks = {{Shade::red, "one", 1}, {Shade::none, "", 0}, {Shade::blue, "three", 3}};  // a spare slot
    ours.fixed.emplace(ours.marks);
    MarkList<MarkTuple> theirs;
    theirs.marks = {{Shade::red, "one", 1}, {Shade::none, "", 0}, {Shade::blue, "three", 3}};
    theirs.fixed.emplace(theirs.marks);
    const auto bytes = plat::nrbf::serialize(ours);
    EXPECT_EQ(bytes, plat::nrbf::serialize(theirs)) << "a spare slot's text is null, an empty one is \"\"";

    std::string error;
    auto got = plat::nrbf::deserialize<MarkList<Mark>>(bytes, &error);
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(got->marks, ours.marks);
    EXPECT_EQ(got->fixed, ours.fixed);
    // The tuple's file reads as the record too: a null text reads as "".
    theirs.marks[1] = {Shade::green, std::nullopt, 2};
    got = plat::nrbf::deserialize<MarkList<Mark>>(plat::nrbf::serialize(theirs), &error);
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(got->marks[1], (Mark{Shade::green, "", 2}));
}

// Two number tables of one entry type with a list of enums written between
// them, so the second table's first entry names the first table's metadata.
struct PriceTables {
    static constexpr std::string_view kTypeName = "PriceTables";
    plat::OrderedDict<int32_t, double> first;
    std::vector<Shade> shades;
    plat::OrderedDict<int32_t, double> second;
    static constexpr auto fields() {
        return std::tuple{plat::field("first", &PriceTables::first), plat::field("shades", &PriceTables::shades),
                          plat::field("second", &PriceTables::second)};
    }
};

TEST(NrbfCodec, NumberTableEntriesAreReadWhereTheyLieInTheFile) {
    PriceTables prices;
    for (int32_t day = 1; day <= 200; ++day) {
        prices.first.add(day, 100.0 + day * 0.25);
        prices.second.add(1000 - day, -day * 1.5);
    }
    prices.shades = {Shade::red, Shade::blue, Shade::green};
    const auto bytes = plat::nrbf::serialize(prices);

    // The entries make no records of their own: the document holds the tables,
    // the enums and a handful of first entries, not one record per entry.
    plat::nrbf::Document doc;
    std::string error;
    ASSERT_TRUE(doc.parse(bytes, &error)) << error;
    EXPECT_LT(doc.objectCount(), 20u);

    auto back = plat::nrbf::deserialize<PriceTables>(bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(back->first == prices.first);
    EXPECT_TRUE(back->second == prices.second);
    EXPECT_EQ(back->shades, prices.shades);
}

// Both sizes end up in the written bytes, so a wrong one breaks the comparison with the fixtures.
// A list starts at 4 and doubles until it fits: 5 entries give 8, and 3000 give 4096. The
// dictionary has steps of its own: 3 entries fit in 3, a fourth needs 7, and 8 need 17.
TEST(NrbfCodec, CollectionSizesFollowTheRuntimesGrowth) {
    struct Case {
        int32_t count, capacity, hashSize;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 4, 3}, Case{3, 4, 3}, Case{4, 4, 7}, Case{5, 8, 7}, Case{8, 8, 17},
                          Case{18, 32, 37}, Case{52, 64, 89}, Case{132, 256, 197}, Case{306, 512, 431},
                          Case{3000, 4096, 4049}}) {
        EXPECT_EQ(plat::nrbf::listCapacity(c.count), c.capacity) << c.count;
        EXPECT_EQ(plat::nrbf::dictionaryHashSize(c.count), c.hashSize) << c.count;
    }
}

// Driver for tests/scripts/nrbf_interop.sh: writes our file for the C# tool to
// check, and reads the file the C# tool wrote just now.
TEST(NrbfInterop, ExchangesFilesWithTheReferenceRuntime) {
    const char* out = std::getenv("VANTOREL_NRBF_OUT");
    const char* in = std::getenv("VANTOREL_NRBF_IN");
    // Either variable alone is enough for its half of the exchange. With neither set, as in a
    // plain test run, the test is skipped and does not fail.
    if (!out && !in) GTEST_SKIP() << "run by tests/scripts/nrbf_interop.sh";
    if (out) {
        auto bytes = plat::nrbf::serialize(*buildSample());
        std::ofstream file(out, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(file.good()) << out;
    }
    if (in) {
        auto bytes = readFile(in);
        std::string error;
        // A path that cannot be read arrives here as empty input and is refused, with the reason
        // in the message below.
        auto got = plat::nrbf::deserialize<Sample>(bytes, &error);
        ASSERT_TRUE(got) << error;
        expectSampleEqual(*buildSample(), *got);
        expectSharing(*got);
        // Compares with a freshly built graph and not with the one just read, so a mistake that
        // reading and writing share cannot cancel itself out.
        EXPECT_EQ(plat::nrbf::serialize(*buildSample()), bytes) << "the runtime wrote other bytes than we do";
    }
}

}  // namespace

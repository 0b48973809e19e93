// Hostile and broken save files: each reads as no record with a reason,
// without a crash, a hang or an allocation the input does not pay for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/nrbf/Bind.h"
#include "tests/platform/NrbfTestRecords.h"

namespace {

using plat::nrbf::BinaryType;
using plat::nrbf::RecordType;

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads the file afresh on each call, so a test may alter its copy freely.
std::vector<uint8_t> sampleFixture() {
    return readFile(std::string(VANTOREL_TESTS_DIR) + "/fixtures/nrbf/sample.bin");
}

// The smallest root with a member of a class type. The hand-made streams use its names, and a case
// goes wrong in just one place.
struct Holder {
    static constexpr std::string_view kTypeName = "Holder";
    GadgetPtr g;
    static constexpr auto fields() { return std::tuple{plat::field("g", &Holder::g)}; }
};

// A root with nothing but a list of texts, for the cases about list sizes and repeated references.
struct Texts {
    static constexpr std::string_view kTypeName = "Texts";
    std::vector<std::string> t;
    static constexpr auto fields() { return std::tuple{plat::field("t", &Texts::t)}; }
};

// Hand-made streams: header, the game library, then whatever a case needs.
struct Stream {
    std::vector<uint8_t> bytes;
    // Writes into the vector above, so it must stay declared after it: members are built in the
    // order of their declaration.
    plat::nrbf::Writer w{bytes};
    Stream() { w.begin(); }
    // This and the next writers return the stream itself, so a case reads as one chain. The chain
    // must finish with end() or raw(), which hand out a copy that outlives the temporary stream.
    Stream& rec(RecordType t) {
        w.record(t);
        return *this;
    }
    Stream& i32(int32_t v) {
        w.i32(v);
        return *this;
    }
    Stream& u8(uint8_t v) {
        w.u8(v);
        return *this;
    }
    Stream& str(std::string_view s) {
        w.lengthPrefixed(s);
        return *this;
    }
    // Class record with one member of a game class type.
    Stream& holderClass(int32_t id, std::string_view name, std::string_view member, BinaryType type,
                        std::string_view typeName) {
        // The order is fixed: id, class name, member count, member name, member type, the details
        // of that type, and last the library of the class itself. The value of the member is not
        // written here; the next record in the chain supplies it.
        rec(RecordType::ClassWithMembersAndTypes).i32(id).str(name).i32(1).str(member).u8(static_cast<uint8_t>(type));
        // Only a member of a class type carries a type name and a library id. For a String the
        // typeName argument is ignored.
        if (type == BinaryType::Class) str(typeName).i32(plat::nrbf::kGameLibraryId);
        return i32(plat::nrbf::kGameLibraryId);
    }
    std::vector<uint8_t> end() {
        w.record(RecordType::MessageEnd);
        return raw();
    }
    // The same bytes without the closing record, for a stream that stops right after its header.
    std::vector<uint8_t> raw() {
        w.trim();
        return bytes;
    }
};

// Turns every outcome into a text. A stream that was wrongly accepted, or refused without a word,
// yields a sentence that contains none of the expected reasons, so the test fails and shows which
// of the two happened.
template <class T>
std::string refusal(const std::vector<uint8_t>& bytes) {
    std::string error;
    auto got = plat::nrbf::deserialize<T>(bytes, &error);
    if (got) return "read a record";
    return error.empty() ? "no reason given" : error;
}

TEST(NrbfSafety, HandMadeStreamsAreRefusedWithAReason) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;  // part of the error text
    };
    std::vector<Case> cases;
    cases.push_back({"empty input", {}, "no header"});
    cases.push_back({"header only", Stream().raw(), "ends"});
    cases.push_back({"primitive array of 2^31-1 ints",
                     Stream().rec(RecordType::ArraySinglePrimitive).i32(1).i32(0x7fffffff).u8(8).end(), "past the end"});
    cases.push_back({"object array of 2^31-1 nulls in a few bytes",
                     Stream()
                         .rec(RecordType::BinaryArray).i32(1).u8(0).i32(1).i32(0x7fffffff).u8(4).str("Gadget").i32(2)
                         .rec(RecordType::ObjectNullMultiple).i32(0x7fffffff)
                         .end(),
                     "beyond the file size"});
    cases.push_back({"text longer than the file",
                     Stream().rec(RecordType::BinaryObjectString).i32(1).u8(0xff).u8(0xff).u8(0xff).u8(0x7f).end(),
                     "past the end"});
    cases.push_back({"2^31-1 members", Stream().rec(RecordType::ClassWithMembersAndTypes).i32(1).str("Holder").i32(0x7fffffff).end(),
                     "member count"});
    cases.push_back({"dangling reference",
                     Stream().holderClass(1, "Holder", "g", BinaryType::Class, "Gadget")
                         .rec(RecordType::MemberReference).i32(99)
                         .end(),
                     "missing object 99"});
    cases.push_back({"metadata named before it exists",
                     Stream().rec(RecordType::ClassWithId).i32(1).i32(50).end(), "unknown metadata"});
    cases.push_back({"reference to an object of another class",
                     Stream().holderClass(1, "Holder", "g", BinaryType::Class, "Gadget")
                         .rec(RecordType::MemberReference).i32(5)
                         .rec(RecordType::BinaryObjectString).i32(5).str("x")
                         .end(),
                     "expected class Gadget"});
    cases.push_back({"member of another type",
                     Stream().holderClass(1, "Holder", "g", BinaryType::String, "").rec(RecordType::ObjectNull).end(),
                     "member g differs"});
    cases.push_back({"id used twice",
                     Stream().holderClass(1, "Holder", "g", BinaryType::Class, "Gadget")
                         .rec(RecordType::BinaryObjectString).i32(1).str("again")
                         .end(),
                     "used twice"});
    {
        // A holder in a holder in a holder: the inner ones name the class by its metadata id.
        auto nested = [](Stream&& s) -> Stream& {
            s.holderClass(1, "Holder", "g", BinaryType::Class, "Holder");
            return s.rec(RecordType::ClassWithId).i32(-2).i32(1).rec(RecordType::ClassWithId).i32(-3).i32(1);
        };
        cases.push_back({"a record inside a record of its class with its id",
                         nested(Stream()).rec(RecordType::ClassWithId).i32(-2).i32(1).rec(RecordType::ObjectNull).end(),
                         "used twice"});
        cases.push_back({"a record inside a record of its class cut short", nested(Stream()).raw(), "past the end"});
    }
    cases.push_back({"class from an unknown library",
                     Stream().rec(RecordType::ClassWithMembersAndTypes).i32(1).str("Holder").i32(0).i32(7).end(),
                     "unknown library"});
    cases.push_back({"unknown record type", Stream().u8(0x2a).end(), "unexpected record"});
    cases.push_back({"null run outside an array",
                     Stream().holderClass(1, "Holder", "g", BinaryType::Class, "Gadget")
                         .rec(RecordType::ObjectNullMultiple256).u8(3)
                         .end(),
                     "outside an array"});
    {
        // A struct holding itself, nested far deeper than any save.
        Stream s;
        s.holderClass(1, "Holder", "g", BinaryType::Class, "Holder");
        for (int i = 0; i < 5000; ++i) s.rec(RecordType::ClassWithId).i32(-2 - i).i32(1);
        s.rec(RecordType::ObjectNull);
        cases.push_back({"deep nesting", s.end(), "nested too deep"});
    }
    {
        // Only the null member lies past the nesting limit: a leaf is held to it too.
        Stream s;
        s.holderClass(1, "Holder", "g", BinaryType::Class, "Holder");
        for (int i = 0; i < plat::nrbf::Document::kMaxDepth; ++i) s.rec(RecordType::ClassWithId).i32(-2 - i).i32(1);
        s.rec(RecordType::ObjectNull);
        cases.push_back({"a null member one past the nesting limit", s.end(), "nested too deep"});
    }
    cases.push_back({"a member reference to id 0",
                     Stream().holderClass(1, "Holder", "g", BinaryType::Class, "Gadget")
                         .rec(RecordType::MemberReference).i32(0)
                         .end(),
                     "reference to id 0"});
    cases.push_back({"a text member longer than the file",
                     Stream().holderClass(1, "Holder", "g", BinaryType::String, "")
                         .rec(RecordType::BinaryObjectString).i32(2).u8(0xff).u8(0x7f)
                         .end(),
                     "past the end"});
    cases.push_back({"a text member with the holder's id",
                     Stream().holderClass(1, "Holder", "g", BinaryType::String, "")
                         .rec(RecordType::BinaryObjectString).i32(1).str("again")
                         .end(),
                     "used twice"});
    {
        Stream s;
        for (int i = 0; i < 100; ++i) s.rec(RecordType::BinaryLibrary).i32(100 + i).str("lib");
        cases.push_back({"a library record per class", s.end(), "too many libraries"});
    }
    for (const Case& c : cases) {
        std::string why = refusal<Holder>(c.bytes);
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
}

struct Prices {
    static constexpr std::string_view kTypeName = "Prices";
    plat::OrderedDict<int32_t, double> byDay;
    static constexpr auto fields() { return std::tuple{plat::field("byDay", &Prices::byDay)}; }
};

// Entries of a number table are read in place from the file; a fault inside a
// run of them is still a refusal with a reason.
TEST(NrbfSafety, FaultsAmongNumberTableEntriesAreRefused) {
    Prices prices;
    for (int32_t day = 1001; day <= 1004; ++day) prices.byDay.add(day, day * 0.5);
    const auto good = plat::nrbf::serialize(prices);
    ASSERT_EQ(refusal<Prices>(good), "read a record");
    // A short entry record (all but the first): type, id, metadata id, then its key.
    auto entryAt = [&](int32_t day) {
        const auto* key = reinterpret_cast<const uint8_t*>(&day);
        auto it = std::search(good.begin(), good.end(), key, key + 4);
        EXPECT_NE(it, good.end()) << day;
        return static_cast<size_t>(it - good.begin()) - 9;
    };
    auto put = [](std::vector<uint8_t>& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); };
    auto idOf = [&](size_t at) {
        int32_t v = 0;
        std::memcpy(&v, good.data() + at + 1, 4);
        return v;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<Case> cases;
    {
        auto b = good;
        put(b, entryAt(1004) + 1, idOf(entryAt(1003)));
        cases.push_back({"two entries with one id", b, "used twice"});
    }
    {
        auto b = good;
        // Inline entries are numbered downwards: the first one, written with its metadata, is one above.
        put(b, entryAt(1004) + 1, idOf(entryAt(1002)) + 1);
        cases.push_back({"an entry with the id of the table's first entry", b, "used twice"});
    }
    {
        // In order, as the runtime numbers them, but one too high: the run's
        // first id is the table's first entry's.
        auto b = good;
        for (int32_t day = 1002; day <= 1004; ++day) put(b, entryAt(day) + 1, idOf(entryAt(day)) + 1);
        cases.push_back({"a run of entries numbered one too high", b, "used twice"});
    }
    {
        auto b = good;
        put(b, entryAt(1004) + 9, 1002);
        cases.push_back({"a key twice", b, "key twice"});
    }
    {
        auto b = good;
        b[entryAt(1003)] = static_cast<uint8_t>(RecordType::ObjectNull);
        cases.push_back({"a null inside the run", b, ""});
    }
    for (const Case& c : cases) {
        std::string why = refusal<Prices>(c.bytes);
        EXPECT_NE(why, "read a record") << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
}

struct Shades {
    static constexpr std::string_view kTypeName = "Shades";
    Shade a = Shade::none;
    Shade b = Shade::none;
    Shade c = Shade::none;
    int32_t after = 0;
    static constexpr auto fields() {
        return std::tuple{plat::field("a", &Shades::a), plat::field("b", &Shades::b), plat::field("c", &Shades::c),
                          plat::field("after", &Shades::after)};
    }
};

// A member that is a small record of numbers only (an enum's value record)
// is read apart from the record reader once its class is known: it still
// claims its id, and a record cut short is refused as the reader refuses it.
TEST(NrbfSafety, SmallValueRecordsInAClassKeepTheReadersChecks) {
    Shades shades{Shade::red, Shade::green, Shade::blue, 0x5eed1234};
    const auto good = plat::nrbf::serialize(shades);
    auto back = plat::nrbf::deserialize<Shades>(good, nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->a, Shade::red);
    EXPECT_EQ(back->b, Shade::green);
    EXPECT_EQ(back->c, Shade::blue);
    EXPECT_EQ(back->after, 0x5eed1234);
    // b's and c's records lie just before the number after them: type, id, metadata id, value.
    const int32_t mark = 0x5eed1234;
    const auto* m = reinterpret_cast<const uint8_t*>(&mark);
    const size_t at = static_cast<size_t>(std::search(good.begin(), good.end(), m, m + 4) - good.begin());
    ASSERT_LT(at, good.size());
    const size_t c = at - 13, b = c - 13;
    ASSERT_EQ(good[b], static_cast<uint8_t>(RecordType::ClassWithId));
    ASSERT_EQ(good[c], static_cast<uint8_t>(RecordType::ClassWithId));
    {
        auto bytes = good;
        std::memcpy(bytes.data() + c + 1, good.data() + b + 1, 4);
        EXPECT_NE(refusal<Shades>(bytes).find("used twice"), std::string::npos) << refusal<Shades>(bytes);
    }
    {
        auto bytes = good;
        const int32_t root = 1;
        std::memcpy(bytes.data() + c + 1, &root, 4);
        EXPECT_NE(refusal<Shades>(bytes).find("used twice"), std::string::npos) << refusal<Shades>(bytes);
    }
    // Cut anywhere inside c's record: a refusal, never a read past the end.
    for (size_t keep = c + 1; keep < at; ++keep) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(keep));
        const std::string why = refusal<Shades>(cut);
        EXPECT_TRUE(why.find("ends inside") != std::string::npos || why.find("past the end") != std::string::npos)
            << keep - c << " bytes of the record: " << why;
    }
}

struct Names {
    static constexpr std::string_view kTypeName = "Names";
    plat::OrderedDict<std::string, int32_t> byName;
    static constexpr auto fields() { return std::tuple{plat::field("byName", &Names::byName)}; }
};

// A table is read whole and its keys checked once all are in: a key met
// twice is refused wherever the two stand, in a run of number entries, in
// the table's first entry (written with its class) or among entry records.
TEST(NrbfSafety, AKeyTwiceAnywhereInATableIsRefused) {
    Prices prices;
    for (int32_t day = 1001; day <= 1006; ++day) prices.byDay.add(day, day * 0.5);
    const auto numbers = plat::nrbf::serialize(prices);
    Names names;
    for (const char* name : {"alpha", "bravo", "delta", "gamma"}) names.byName.add(name, 7);
    const auto texts = plat::nrbf::serialize(names);
    ASSERT_EQ(refusal<Prices>(numbers), "read a record");
    ASSERT_EQ(refusal<Names>(texts), "read a record");
    // The bytes with the n bytes of a key as written overwritten by another's.
    auto replaced = [](std::vector<uint8_t> b, const void* from, const void* to, size_t n) {
        const auto* f = static_cast<const uint8_t*>(from);
        auto it = std::search(b.begin(), b.end(), f, f + n);
        EXPECT_NE(it, b.end());
        if (it != b.end()) std::memcpy(&*it, to, n);
        return b;
    };
    auto day = [&](int32_t from, int32_t to) { return replaced(numbers, &from, &to, 4); };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool numbers;
    };
    for (const Case& c : {Case{"the first entry's key again in the run", day(1005, 1001), true},
                          Case{"the run's last key as the first entry's", day(1001, 1006), true},
                          Case{"two neighbours in the run", day(1003, 1002), true},
                          Case{"the run's first key again at its end", day(1006, 1002), true},
                          Case{"two entry records with one text key", replaced(texts, "gamma", "bravo", 5), false},
                          Case{"the first entry's text key again", replaced(texts, "delta", "alpha", 5), false}}) {
        EXPECT_EQ(c.numbers ? refusal<Prices>(c.bytes) : refusal<Names>(c.bytes), "dictionary key twice") << c.name;
    }
}

TEST(NrbfSafety, AFileOfAnotherRootTypeIsNoRecord) {
    auto other = readFile(std::string(VANTOREL_TESTS_DIR) + "/fixtures/nrbf/other.bin");
    ASSERT_FALSE(other.empty());
    EXPECT_EQ(refusal<Sample>(other), "root is Other, not Sample");
    // and the other way round: the right root, the wrong schema
    EXPECT_NE(refusal<Holder>(sampleFixture()).find("root is Sample"), std::string::npos);
    std::string error;
    // The same bytes read well with the right type, which shows that the refusal above came from
    // the root's name and not from a damaged file.
    auto got = plat::nrbf::deserialize<Other>(other, &error);
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(got->name, "other");
    EXPECT_EQ(got->count, 3);
}

TEST(NrbfSafety, EveryTruncationIsNoRecord) {
    auto bytes = sampleFixture();
    // Also catches a fixture that could not be read: with no bytes the loop would run zero times
    // and the test would pass without checking anything.
    ASSERT_GT(bytes.size(), 1000u);
    // Tries each length up to 600 and then every 37th, so 600, 637, 674 and so on. The full length
    // is left out, since that one is a good file.
    for (size_t n = 0; n < bytes.size(); n += (n < 600 ? 1 : 37)) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        std::string error;
        EXPECT_EQ(plat::nrbf::deserialize<Sample>(cut, &error), nullptr) << "cut at " << n;
        EXPECT_FALSE(error.empty()) << "cut at " << n;
    }
}

TEST(NrbfSafety, RandomBytesAndFlippedBytesNeverHarm) {
    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 rng(20240305);
    std::string error;
    for (int i = 0; i < 300; ++i) {
        std::vector<uint8_t> noise(rng() % 4096);
        for (auto& b : noise) b = static_cast<uint8_t>(rng());
        // Without this, noise would seldom get further than the header check. The odd rounds start
        // with good header bytes and so reach the reading of records.
        if (i % 2 && noise.size() > 17) std::copy_n(sampleFixture().begin(), 17, noise.begin());  // a valid header
        EXPECT_EQ(plat::nrbf::deserialize<Sample>(noise, &error), nullptr);
    }
    // Damaged saves: any outcome but a crash; what reads must still be a whole record.
    const auto good = sampleFixture();
    for (int i = 0; i < 400; ++i) {
        auto bad = good;
        // Overwrites one to four bytes, depending on i. A new value may equal the old one or land
        // inside a text, so a successful read is a legitimate outcome here.
        for (int k = 0; k < 1 + i % 4; ++k) bad[rng() % bad.size()] = static_cast<uint8_t>(rng());
        auto got = plat::nrbf::deserialize<Sample>(bad, &error);
        if (got) {
            EXPECT_EQ(got->gadgets.size(), 3u);
        }
    }
}

TEST(NrbfSafety, ListSizeBeyondItsArrayIsRefused) {
    Texts t;
    t.t = {"a", "b", "c"};
    auto bytes = plat::nrbf::serialize(t);
    // _size and _version of the list: 3, 3
    const uint8_t pattern[] = {3, 0, 0, 0, 3, 0, 0, 0};
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(pattern), std::end(pattern));
    // Must hold before the bytes are overwritten, as the iterator would otherwise point past the
    // end.
    ASSERT_NE(at, bytes.end());
    // Lowest byte first this makes the size 0x7fffffff, while the array behind the list keeps its
    // few elements.
    at[0] = 0xff, at[1] = 0xff, at[2] = 0xff, at[3] = 0x7f;
    EXPECT_EQ(refusal<Texts>(bytes), "list size beyond its array");
}

TEST(NrbfSafety, ATextReferencedTooOftenCannotMultiplyTheFile) {
    Texts t;
    // The text is written once at about 20000 bytes, and each further mention takes a record byte
    // and a 4 byte id: 3000 times 5 is 15000, together about 35 kB.
    t.t.assign(3000, std::string(20000, 'x'));  // one text, 3000 references: 60 MB from a 35 kB file
    auto bytes = plat::nrbf::serialize(t);
    // Confirms that the text was stored only once. Written out 3000 times the file would be large
    // itself, and the refusal below would test something else.
    ASSERT_LT(bytes.size(), 64u * 1024u);
    EXPECT_EQ(refusal<Texts>(bytes), "stream expands beyond its size");
    t.t.resize(3);  // a text reused a few times is fine
    std::string error;
    auto got = plat::nrbf::deserialize<Texts>(plat::nrbf::serialize(t), &error);
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(got->t, t.t);
}

}  // namespace

namespace {

// Header naming the root id, then one text record per id, then the end.
std::vector<uint8_t> textsStream(int32_t root, std::initializer_list<int32_t> ids) {
    std::vector<uint8_t> b;
    auto i32 = [&](int32_t v) {
        // Lowest byte first, so 9000, which is 0x2328, becomes 28 23 00 00. The cast to unsigned
        // keeps the shift free of the sign for -1.
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
    };
    b.push_back(0);
    i32(root);
    i32(-1);
    i32(1);
    i32(0);
    for (int32_t id : ids) {
        b.push_back(static_cast<uint8_t>(RecordType::BinaryObjectString));
        i32(id);
        // The length of the text in a single byte, followed by its one character.
        b.push_back(1);
        b.push_back('x');
    }
    b.push_back(static_cast<uint8_t>(RecordType::MessageEnd));
    return b;
}

}  // namespace

TEST(NrbfSafety, ADocumentReadAgainKnowsOnlyTheIdsOfTheNewStream) {
    plat::nrbf::Document doc;
    std::string error;
    ASSERT_TRUE(doc.parse(textsStream(3, {3, 7, 9000}), &error)) << error;
    ASSERT_NE(doc.find(9000), nullptr);
    // The same ids are gone once another stream is read: no stale object answers.
    EXPECT_FALSE(doc.parse(textsStream(3, {1}), &error));
    EXPECT_NE(error.find("root object 3 missing"), std::string::npos) << error;
    error.clear();
    ASSERT_TRUE(doc.parse(textsStream(1, {1}), &error)) << error;
    EXPECT_EQ(doc.find(7), nullptr);
    EXPECT_EQ(doc.find(9000), nullptr);
    EXPECT_EQ(doc.objectCount(), 1u);
    // Nor does the class of an earlier stream's metadata id.
    auto box = [](Stream& s, int32_t id) -> Stream& {
        s.rec(RecordType::ClassWithMembersAndTypes).i32(id).str("Box").i32(1).str("n");
        s.u8(static_cast<uint8_t>(BinaryType::Primitive)).u8(static_cast<uint8_t>(plat::nrbf::PrimitiveType::Int32));
        return s.i32(plat::nrbf::kGameLibraryId).i32(7);
    };
    Stream first;
    box(first, 9).rec(RecordType::ClassWithId).i32(1).i32(9).i32(8);
    error.clear();
    ASSERT_TRUE(doc.parse(first.end(), &error)) << error;
    Stream second;
    second.rec(RecordType::ClassWithId).i32(1).i32(9).i32(8);
    EXPECT_FALSE(doc.parse(second.end(), &error));
    EXPECT_NE(error.find("unknown metadata 9"), std::string::npos) << error;
}

// --- tables whose entries hold value records (an upgrade's tuple and its enum)

enum class Tone : int32_t { low = 0, high = 1 };
template <>
struct plat::EnumInfo<Tone> {
    static constexpr std::string_view name = "Tone";
};

namespace {

// A value record two records deep below its entry.
struct Tier {
    static constexpr std::string_view kTypeName = "Tier";
    static constexpr bool kValueType = true;
    Shade shade = Shade::none;
    std::pair<int32_t, Shade> step;
    double rate = 0;
    bool operator==(const Tier&) const = default;
    static constexpr auto fields() {
        return std::tuple{plat::field("shade", &Tier::shade), plat::field("step", &Tier::step),
                          plat::field("rate", &Tier::rate)};
    }
};

struct Levels {
    static constexpr std::string_view kTypeName = "Levels";
    Tone tone = Tone::high;  // a one-number class of another name, met before the tables
    plat::OrderedDict<int32_t, Upgrade> byLevel;
    plat::OrderedDict<int32_t, Tier> tiers;
    static constexpr auto fields() {
        return std::tuple{plat::field("tone", &Levels::tone), plat::field("byLevel", &Levels::byLevel),
                          plat::field("tiers", &Levels::tiers)};
    }
};

// Keys no other number of the stream spells.
constexpr int32_t kLevelKey = 0x70A0B001;
constexpr int32_t kTierKey = 0x71C0D001;

Levels sampleLevels(int levels, int tiers) {
    Levels lv;
    for (int k = 0; k < levels; ++k)
        lv.byLevel.add(kLevelKey + k, Upgrade{k % 2 == 0, 1000.25 * (k + 1), static_cast<Shade>(k % 4), 2.5 * k,
                                              10 + k, 20 - k});
    for (int k = 0; k < tiers; ++k)
        lv.tiers.add(kTierKey + k, Tier{static_cast<Shade>((k + 1) % 4), {k * 3, static_cast<Shade>(k % 4)}, 0.5 * k});
    return lv;
}

// Where an entry record starts: its key follows its header. Offsets within
// an entry (all but a table's first, whose records carry their classes):
// an upgrade's tuple at 13 and its enum at 31, 60 bytes in all; a tier's own
// enum at 22, its pair at 35, the pair's enum at 48.
size_t entryAt(const std::vector<uint8_t>& b, int32_t key) {
    const auto* k = reinterpret_cast<const uint8_t*>(&key);
    auto it = std::search(b.begin(), b.end(), k, k + 4);
    EXPECT_NE(it, b.end()) << key;
    return static_cast<size_t>(it - b.begin()) - 9;
}
constexpr size_t kUpgradeTuple = 13, kUpgradeShade = 31, kUpgradeEntry = 60, kTierShade = 22;

int32_t i32At(const std::vector<uint8_t>& b, size_t at) {
    int32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
void putI32(std::vector<uint8_t>& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

// The Shade record at `at`, written as a record that carries its class anew:
// a valid stream in which that entry is laid out unlike the ones before.
// The record's id becomes the id of the new metadata.
int32_t spellShade(std::vector<uint8_t>& b, size_t at) {
    EXPECT_EQ(b[at], static_cast<uint8_t>(RecordType::ClassWithId));
    const int32_t id = i32At(b, at + 1);
    std::vector<uint8_t> full;
    plat::nrbf::Writer w(full);
    w.record(RecordType::ClassWithMembersAndTypes);
    w.i32(id);
    w.lengthPrefixed("Shade");
    w.i32(1);
    w.lengthPrefixed("value__");
    w.u8(static_cast<uint8_t>(BinaryType::Primitive));
    w.u8(static_cast<uint8_t>(plat::nrbf::PrimitiveType::Int32));
    w.i32(plat::nrbf::kGameLibraryId);
    w.trim();
    b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + 9));
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), full.begin(), full.end());
    return id;
}

// The lengths of the runs of entries read in place, over all tables, sorted.
std::vector<int32_t> runsOf(const std::vector<uint8_t>& bytes) {
    plat::nrbf::Document doc;
    std::string error;
    EXPECT_TRUE(doc.parse(bytes, &error)) << error;
    std::vector<int32_t> runs;
    for (uint32_t i = 0; i < doc.objectCount(); ++i) {
        const plat::nrbf::Object& o = doc.object(i);
        if (o.kind != plat::nrbf::ObjectKind::ElementArray) continue;
        for (uint32_t k = 0; k < o.count; ++k)
            if (doc.value(o.first + k).kind == plat::nrbf::ValueKind::PackedRun) runs.push_back(doc.value(o.first + k).n);
    }
    std::sort(runs.begin(), runs.end());
    return runs;
}

}  // namespace

// Entries laid out as the entry before them are read from the file's bytes
// as a run; the table they make is the one the record reader makes of the
// same entries one by one, and a run ends where the layout changes.
TEST(NrbfSafety, ATableReadAsRunsEqualsTheSameTableReadRecordByRecord) {
    const Levels want = sampleLevels(8, 5);
    const auto asRuns = plat::nrbf::serialize(want);
    // Every entry's enum written with its class: no two entries alike.
    auto oneByOne = asRuns;
    for (int k = 7; k >= 1; --k) spellShade(oneByOne, entryAt(oneByOne, kLevelKey + k) + kUpgradeShade);
    for (int k = 4; k >= 1; --k) spellShade(oneByOne, entryAt(oneByOne, kTierKey + k) + kTierShade);
    // Midway the enum's class is written anew and the entries after name it.
    auto midway = asRuns;
    {
        const int32_t meta = spellShade(midway, entryAt(midway, kLevelKey + 4) + kUpgradeShade);
        for (int k = 5; k < 8; ++k) putI32(midway, entryAt(midway, kLevelKey + k) + kUpgradeShade + 5, meta);
        const int32_t tierMeta = spellShade(midway, entryAt(midway, kTierKey + 2) + kTierShade);
        for (int k = 3; k < 5; ++k) putI32(midway, entryAt(midway, kTierKey + k) + kTierShade + 5, tierMeta);
    }
    EXPECT_EQ(runsOf(asRuns), (std::vector<int32_t>{4, 7}));
    EXPECT_EQ(runsOf(oneByOne), std::vector<int32_t>{});
    EXPECT_EQ(runsOf(midway), (std::vector<int32_t>{1, 2, 3, 3}));
    for (const std::vector<uint8_t>* bytes : std::initializer_list<const std::vector<uint8_t>*>{&asRuns, &oneByOne, &midway}) {
        std::string error;
        auto got = plat::nrbf::deserialize<Levels>(*bytes, &error);
        ASSERT_TRUE(got) << error;
        EXPECT_EQ(got->tone, want.tone);
        EXPECT_EQ(got->byLevel, want.byLevel);
        EXPECT_EQ(got->tiers, want.tiers);
    }
}

// A fault in an entry in the middle of a run is refused as the record
// reader refuses it: ids claimed, metadata ids checked, classes checked
// against the C++ type, a record cut short.
TEST(NrbfSafety, FaultsInsideARunOfValueRecordEntriesAreRefused) {
    const auto good = plat::nrbf::serialize(sampleLevels(6, 0));
    ASSERT_EQ(refusal<Levels>(good), "read a record");
    ASSERT_EQ(runsOf(good), std::vector<int32_t>{5});
    const size_t mid = entryAt(good, kLevelKey + 3), before = entryAt(good, kLevelKey + 2);
    ASSERT_EQ(mid - before, kUpgradeEntry);
    int32_t toneMeta = 0;
    {
        plat::nrbf::Document doc;
        std::string error;
        ASSERT_TRUE(doc.parse(good, &error)) << error;
        for (uint32_t i = 0; i < doc.objectCount(); ++i)
            if (doc.object(i).kind == plat::nrbf::ObjectKind::Class && doc.classInfo(doc.object(i).cls).name == "Tone")
                toneMeta = doc.classInfo(doc.object(i).cls).metaId;
        ASSERT_NE(toneMeta, 0);
    }
    struct Case {
        const char* name;
        size_t at;  // where an id is put
        int32_t value;
        const char* reason;
    };
    const int32_t shadeMeta = i32At(good, mid + kUpgradeShade + 5);
    for (const Case& c : {
             Case{"the tuple with the enum id of the entry before", mid + kUpgradeTuple + 1,
                  i32At(good, before + kUpgradeShade + 1), "used twice"},
             Case{"the entry with the root's id", mid + 1, plat::nrbf::kRootId, "used twice"},
             Case{"the enum with id 0", mid + kUpgradeShade + 1, 0, "object with id 0"},
             Case{"the entry's key as the one before", mid + 9, kLevelKey + 2, "dictionary key twice"},
             Case{"the enum naming unknown metadata", mid + kUpgradeShade + 5, 0x7777, "unknown metadata 30583"},
             Case{"the enum of another class of one number", mid + kUpgradeShade + 5, toneMeta,
                  "expected class Shade, found Tone"},
             Case{"the tuple as an enum", mid + kUpgradeTuple + 5, shadeMeta, ""},
         }) {
        auto b = good;
        putI32(b, c.at, c.value);
        const std::string why = refusal<Levels>(b);
        EXPECT_NE(why, "read a record") << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
    {
        // A null where the enum's record stands.
        auto b = good;
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(mid + kUpgradeShade + 1),
                b.begin() + static_cast<std::ptrdiff_t>(mid + kUpgradeShade + 13));
        b[mid + kUpgradeShade] = static_cast<uint8_t>(RecordType::ObjectNull);
        EXPECT_EQ(refusal<Levels>(b), "expected enum Shade");
    }
    // Cut anywhere inside the entry: a refusal, never a read past the end.
    for (size_t keep = mid + 1; keep < mid + kUpgradeEntry; ++keep) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(keep));
        const std::string why = refusal<Levels>(cut);
        EXPECT_TRUE(why.find("ends inside") != std::string::npos || why.find("past the end") != std::string::npos)
            << keep - mid << " bytes of the entry: " << why;
    }
}

// A layout learnt from a table near the top still meets the depth limit in a
// table nested far below: its entries are the record reader's to refuse.
TEST(NrbfSafety, EntriesOfAKnownLayoutNestedTooDeepAreRefused) {
    constexpr auto kPrim = static_cast<uint8_t>(BinaryType::Primitive);
    constexpr auto kInt32 = static_cast<uint8_t>(plat::nrbf::PrimitiveType::Int32);
    const std::string pairName = "System.Collections.Generic.KeyValuePair`2[[Int32],[E]]";
    int32_t next = -1;  // inline records' ids
    int32_t pairMeta = 0, enumMeta = 0;
    auto pairsArray = [&](Stream& s, int32_t id) {
        s.rec(RecordType::BinaryArray).i32(id).u8(0).i32(1).i32(3).u8(static_cast<uint8_t>(BinaryType::SystemClass));
        s.str(pairName);
        for (int32_t k = 0; k < 3; ++k) {
            if (pairMeta == 0) {
                pairMeta = next;
                s.rec(RecordType::SystemClassWithMembersAndTypes).i32(next--).str(pairName).i32(2).str("key").str("value");
                s.u8(kPrim).u8(static_cast<uint8_t>(BinaryType::Class)).u8(kInt32).str("E").i32(plat::nrbf::kGameLibraryId);
                s.i32(k);
                enumMeta = next;
                s.rec(RecordType::ClassWithMembersAndTypes).i32(next--).str("E").i32(1).str("value__").u8(kPrim).u8(kInt32);
                s.i32(plat::nrbf::kGameLibraryId).i32(7);
                continue;
            }
            s.rec(RecordType::ClassWithId).i32(next--).i32(pairMeta).i32(k);
            s.rec(RecordType::ClassWithId).i32(next--).i32(enumMeta).i32(7);
        }
    };
    // A root of two members: a table, and a chain of links whose last holds another.
    auto stream = [&](int links) {
        next = -1;
        pairMeta = enumMeta = 0;
        Stream s;
        s.rec(RecordType::ClassWithMembersAndTypes).i32(1).str("Chain").i32(2).str("near").str("far");
        s.u8(static_cast<uint8_t>(BinaryType::Object)).u8(static_cast<uint8_t>(BinaryType::Object));
        s.i32(plat::nrbf::kGameLibraryId);
        pairsArray(s, 2);
        const int32_t linkMeta = next;
        for (int k = 0; k < links; ++k) {
            if (k == 0) {
                s.rec(RecordType::ClassWithMembersAndTypes).i32(next--).str("Link").i32(1).str("next");
                s.u8(static_cast<uint8_t>(BinaryType::Object)).i32(plat::nrbf::kGameLibraryId);
            } else {
                s.rec(RecordType::ClassWithId).i32(next--).i32(linkMeta);
            }
        }
        pairsArray(s, 3);
        return s.end();
    };
    // The root at depth 0 and link k at depth k: the far table's entries
    // sit at links + 2, their enums at links + 3.
    const int deepest = plat::nrbf::Document::kMaxDepth - 3;
    plat::nrbf::Document doc;
    std::string error;
    ASSERT_TRUE(doc.parse(stream(deepest), &error)) << error;
    bool inRuns = false;
    for (uint32_t i = 0; i < doc.objectCount(); ++i)
        if (doc.object(i).kind == plat::nrbf::ObjectKind::ElementArray && doc.object(i).id == 3)
            inRuns = doc.value(doc.object(i).first).kind == plat::nrbf::ValueKind::PackedRun;
    EXPECT_TRUE(inRuns) << "the far table's entries are read as a run";
    error.clear();
    EXPECT_FALSE(doc.parse(stream(deepest + 1), &error));
    EXPECT_EQ(error, "records nested too deep");
}

namespace {

struct Node {
    static constexpr std::string_view kTypeName = "Node";
    plat::OrderedDict<int32_t, Upgrade> table;
    std::shared_ptr<Node> next;
    static constexpr auto fields() { return std::tuple{plat::field("table", &Node::table), plat::field("next", &Node::next)}; }
};

}  // namespace

// Tables read as runs are bound within the same depth limit: the records of
// a chain are bound one inside the other, and every table after the first
// is a run from its first entry on.
TEST(NrbfSafety, RunsOfEntriesBoundTooDeepAreRefused) {
    auto chain = [](int nodes) {
        Node root;
        Node* at = &root;
        for (int k = 0; k < nodes; ++k) {
            at->table.add(1, Upgrade{true, 2.5, Shade::red, 1, 2, 3});
            at->table.add(2, Upgrade{false, 3.5, Shade::blue, 4, 5, 6});
            if (k + 1 < nodes) {
                at->next = std::make_shared<Node>();
                at = at->next.get();
            }
        }
        return plat::nrbf::serialize(root);
    };
    // Node k's members at depth k + 1, its table's at k + 2, an entry's tuple at k + 3.
    const int most = plat::nrbf::Binder::kMaxDepth - 2;
    EXPECT_EQ(refusal<Node>(chain(most)), "read a record");
    EXPECT_EQ(refusal<Node>(chain(most + 1)), "records nested too deep");
}

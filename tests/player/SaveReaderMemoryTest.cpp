// What the save reader builds for a file, measured with a counting allocator:
// a hostile file is refused before it grows far beyond its size, and a real
// late-game save still reads within a small multiple of its own.
#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/nrbf/Bind.h"
#include "player/MyPlayerData.h"
#include "tests/player/SaveLateGamePlayer.h"

namespace {

// Bytes held by allocations of the measuring thread, and their high point.
struct HeapCount {
    std::atomic<int64_t> now{0};
    std::atomic<int64_t> peak{0};
};
thread_local HeapCount* tCount = nullptr;

void counted(void* p, bool taken) {
    if (!p || !tCount) return;
    const auto n = static_cast<int64_t>(malloc_usable_size(p));
    const int64_t now = tCount->now += taken ? n : -n;
    if (now > tCount->peak) tCount->peak = now;
}

void* allocate(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    counted(p, true);
    return p;
}
void release(void* p) {
    counted(p, false);
    std::free(p);
}

}  // namespace

// The whole test binary allocates through these; only a measuring thread counts.
void* operator new(std::size_t n) {
    if (void* p = allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

namespace {

struct Read {
    bool ok = false;
    std::string why;
    int64_t peak = 0;  // bytes above what was held before the read
};

// Reads the bytes as the game does and keeps the high point of the heap meanwhile.
Read readMeasured(const std::vector<uint8_t>& bytes) {
    HeapCount count;
    Read r;
    tCount = &count;
    {
        auto record = plat::nrbf::deserialize<MyPlayerData>(bytes, &r.why);
        r.ok = record != nullptr;
    }
    tCount = nullptr;
    r.peak = count.peak;
    return r;
}

void putI32(std::vector<uint8_t>& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }
int32_t getI32(const std::vector<uint8_t>& b, size_t at) {
    int32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
size_t findText(const std::vector<uint8_t>& b, const std::string& s, size_t from = 0) {
    const std::string all(b.begin(), b.end());
    return all.find(s, from);
}

// The player with its home list made `count` nulls: the list's two marker ids
// are swapped for one null run in the items array, and the list's size set.
std::vector<uint8_t> withNullHomes(MyPlayerData player, int32_t count) {
    player.apartments = {"HOME_MARK_1", "HOME_MARK_2"};
    std::vector<uint8_t> b = plat::nrbf::serialize(player);
    // Items: ArraySingleString id length, then the two texts (6 id len chars) and a run of two nulls.
    const size_t first = findText(b, "\x0bHOME_MARK_1") - 5;
    const size_t array = first - 9;
    EXPECT_EQ(b[array], 17);
    const int32_t arrayId = getI32(b, array + 1);
    const size_t end = first + 2 * (6 + 11) + 2;
    std::vector<uint8_t> items = {17, 0, 0, 0, 0, 0, 0, 0, 0, 14, 0, 0, 0, 0};
    std::memcpy(items.data() + 1, &arrayId, 4);
    std::memcpy(items.data() + 5, &count, 4);
    std::memcpy(items.data() + 10, &count, 4);
    b.erase(b.begin() + static_cast<std::ptrdiff_t>(array), b.begin() + static_cast<std::ptrdiff_t>(end));
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(array), items.begin(), items.end());
    // The list: a reference to the items, then _size 2 and _version 2.
    std::vector<uint8_t> ref = {9, 0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0};
    std::memcpy(ref.data() + 1, &arrayId, 4);
    const std::string all(b.begin(), b.end());
    const size_t list = all.find(std::string(ref.begin(), ref.end()));
    EXPECT_NE(list, std::string::npos);
    if (list != std::string::npos) putI32(b, list + 5, count);
    return b;
}

TEST(SaveReaderMemory, ARealLateGameSaveReadsWithinASmallMultipleOfItsSize) {
    const auto bytes = plat::nrbf::serialize(*savetest::buildLateGamePlayer());
    readMeasured(bytes);  // the reader's tables keep their room between loads
    const Read r = readMeasured(bytes);
    ASSERT_TRUE(r.ok) << r.why;
    RecordProperty("fileBytes", std::to_string(bytes.size()));
    RecordProperty("peakBytes", std::to_string(r.peak));
    EXPECT_LT(r.peak, 8 * static_cast<int64_t>(bytes.size())) << r.peak << " for a file of " << bytes.size();
}

// One text written once and referenced again and again: each reference would
// be a copy of it.
TEST(SaveReaderMemory, ReferencesToOneLongTextAreRefusedBeforeTheyMultiplyIt) {
    MyPlayerData player;
    const std::string text(256 * 1024, 'x');
    player.apartments.assign(100, text);
    const auto bytes = plat::nrbf::serialize(player);
    ASSERT_LT(bytes.size(), text.size() + 16 * 1024) << "the text is in the file once";
    const Read r = readMeasured(bytes);
    RecordProperty("fileBytes", std::to_string(bytes.size()));
    RecordProperty("peakBytes", std::to_string(r.peak));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.why.find("beyond its size"), std::string::npos) << r.why;
    EXPECT_LT(r.peak, 8 * static_cast<int64_t>(bytes.size())) << r.peak << " for a file of " << bytes.size();
}

// A run of nulls costs five bytes in the file however long it is (up to one
// element for each byte of the file).
TEST(SaveReaderMemory, AListOfNullsLongerThanTheFileCanPayForIsRefused) {
    const auto lateGame = savetest::buildLateGamePlayer();
    const MyPlayerData& late = *lateGame;
    for (int32_t count : {100000, 300000}) {
        SCOPED_TRACE(count);
        const auto bytes = withNullHomes(late, count);
        const Read r = readMeasured(bytes);
        RecordProperty("peakBytesFor" + std::to_string(count), std::to_string(r.peak));
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.why.empty());
        EXPECT_LT(r.peak, 8 * static_cast<int64_t>(bytes.size())) << r.peak << " for a file of " << bytes.size();
    }
    // The crafted file itself reads when the run is short.
    const Read fine = readMeasured(withNullHomes(late, 3));
    EXPECT_TRUE(fine.ok) << fine.why;
}

}  // namespace

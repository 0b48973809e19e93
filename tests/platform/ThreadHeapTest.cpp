// A thread that grows its heap at its start keeps the reach: what it then
// allocates needs no further growing (each step of which would be a call
// holding the whole address space's lock).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/ThreadHeap.h"

namespace {

// The size of the readable and writable mapping that holds `p` (0 when none does).
std::size_t writableMappingAround(const void* p) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream in(line);
        std::string range, perms;
        in >> range >> perms;
        const auto dash = range.find('-');
        const auto from = std::stoull(range.substr(0, dash), nullptr, 16);
        const auto to = std::stoull(range.substr(dash + 1), nullptr, 16);
        if (at >= from && at < to) return perms.rfind("rw", 0) == 0 ? static_cast<std::size_t>(to - from) : 0;
    }
    return 0;
}

}  // namespace

TEST(ThreadHeap, AThreadsGrownHeapKeepsItsReachForWhatItAllocatesNext) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator has heaps of its own";
#endif
    constexpr std::size_t kGrow = 8u << 20;
    std::size_t reach = 0, reachAfterUse = 0;
    std::thread([&] {
        plat::growThreadHeap(kGrow);
        void* small = std::malloc(64);
        reach = writableMappingAround(small);
        // A parser's many small pieces, some 6 MB of them.
        std::vector<void*> pieces;
        for (int i = 0; i < 6 * 1024; ++i) pieces.push_back(std::malloc(1000));
        reachAfterUse = writableMappingAround(small);
        for (void* q : pieces) std::free(q);
        std::free(small);
    }).join();
    EXPECT_GE(reach, kGrow) << "the grown space went back out of the heap's reach";
    EXPECT_EQ(reachAfterUse, reach) << "the heap had to grow again for less than it was grown by";
}

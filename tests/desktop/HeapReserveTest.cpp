// The start's heap is filled in on threads of its own while the thread that
// owns it goes on compiling shaders, and a shader compiler maps and protects
// memory dozens of times: those calls must not queue behind the filling.
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <chrono>

#include "platform/desktop/HeapReserve.h"

namespace {

using clock = std::chrono::steady_clock;

// One map, protect and unmap, as a compiler's code buffer goes; its wall time in ms.
double mapProtectUnmapMs() {
    const auto t0 = clock::now();
    constexpr std::size_t kSize = 64 * 1024;
    void* p = mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) {
        static_cast<volatile char*>(p)[0] = 1;
        mprotect(p, kSize, PROT_READ | PROT_EXEC);
        munmap(p, kSize);
    }
    return std::chrono::duration<double, std::milli>(clock::now() - t0).count();
}

}  // namespace

TEST(HeapReserve, TheOwnersMappingsDoNotWaitForTheFilling) {
    plat::desktop::HeapReserve heap;
    heap.start(128u << 20);
    // Only the rounds begun while the filling is still under way count.
    int rounds = 0;
    double spent = 0;
    while (rounds < 200 && !heap.filled()) {
        spent += mapProtectUnmapMs();
        ++rounds;
    }
    heap.end();
    ASSERT_GE(rounds, 10) << "the filling ended before the thread could map anything";
    // Alone each round takes some microseconds; behind a thread that holds the
    // address space's lock call after call, a millisecond and more.
    EXPECT_LT(spent / rounds, 0.25) << rounds << " rounds took " << spent << " ms";
}

TEST(HeapReserve, EndsWithoutStartingAndTwice) {
    plat::desktop::HeapReserve heap;
    EXPECT_TRUE(heap.filled());
    heap.end();
    heap.start(4 * plat::desktop::HeapReserve::kBlock);
    heap.end();
    EXPECT_TRUE(heap.filled());
    heap.end();
}

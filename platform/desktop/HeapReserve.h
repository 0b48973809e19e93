#pragma once
// Heap pages made ready on a thread for the main thread's start. Compiling
// the shaders, warming them up and a software renderer's first frame (which
// bins its triangles in tens of megabytes) all draw on the main thread's
// heap, every page of it new then; taking those page faults there costs the
// start about as much as the work itself. So the heap is grown by that much
// at once and handed straight back to it, and a thread of its own has the
// system fill in those pages (without writing to them, so the main thread may
// already be using them) while the main thread goes on.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

namespace plat::desktop {

class HeapReserve {
public:
    HeapReserve() = default;
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;
    ~HeapReserve() { end(); }
    // Grows the calling thread's heap by about `bytes`, frees it for that
    // thread's next allocations and starts filling its pages in. The block
    // that bounds the space from above is kept until `end`, so that the heap
    // does not hand the space back to the system at once.
    void start(std::size_t bytes);
    // Whether the filling is over (or never began), so that `end` waits for nothing.
    bool filled() const { return filled_; }
    // Waits for the filling and lets the heap give back what is still unused.
    void end();

    // Under the allocator's own threshold for a mapping of its own (which
    // freeing would unmap), so each block comes from the heap.
    static constexpr std::size_t kBlock = 120 * 1024;

private:
    static void fill(const std::vector<std::pair<std::uintptr_t, std::uintptr_t>>& runs);

    void* fence_ = nullptr;
    std::thread filler_;
    std::atomic<bool> filled_{true};
};

}  // namespace plat::desktop

#pragma once
// Heap pages made ready on threads for the main thread's start. Compiling
// the shaders, warming them up and a software renderer's first frame (which
// bins its triangles in tens of megabytes) all draw on the main thread's
// heap, every page of it new then; taking those page faults there costs the
// start about as much as the work itself. So the heap is grown by that much
// at once, and a few threads of their own write to each page of it and hand it
// back to the heap a block at a time while the main thread goes on.
#include <array>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace plat::desktop {

class HeapReserve {
public:
    HeapReserve() = default;
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;
    ~HeapReserve() { end(); }
    // Grows the calling thread's heap by about `bytes` and starts filling its
    // pages in, freeing each block for that thread's next allocations once it
    // is filled. The block that bounds the space from above is kept until
    // `end`, so that the heap does not hand the space back to the system.
    void start(std::size_t bytes);
    // Whether the filling is over (or never began), so that `end` waits for nothing.
    bool filled() const { return filling_ == 0; }
    // Waits for the filling and lets the heap give back what is still unused.
    void end();

    // Under the allocator's own threshold for a mapping of its own (which
    // freeing would unmap), so each block comes from the heap.
    static constexpr std::size_t kBlock = 120 * 1024;

private:
    void fill();

    void* fence_ = nullptr;
    static constexpr std::size_t kFillers = 4;
    std::vector<void*> blocks_;  // below the fence, lowest first; each freed once filled
    std::atomic<std::size_t> next_{0};
    std::array<std::thread, kFillers> fillers_;
    std::atomic<std::size_t> filling_{0};
};

}  // namespace plat::desktop

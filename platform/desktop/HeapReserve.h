#pragma once
// Heap pages made ready on a thread for a frame that will need them. A
// software renderer bins the first frame's triangles in tens of megabytes of
// the drawing thread's heap, every page of it new then; taking those page
// faults in that frame costs it about as much as drawing it. The heap is
// grown by that much while the window opens, its pages touched on a thread of
// their own, and the space is handed back to the heap just before the frame,
// so that the renderer's allocations land on pages already there.
#include <cstddef>
#include <thread>
#include <vector>

namespace plat::desktop {

class HeapReserve {
public:
    HeapReserve() = default;
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;
    ~HeapReserve();
    // Grows the calling thread's heap by about `bytes` and starts touching it.
    void start(std::size_t bytes);
    // Waits for the touching and frees the space into the heap, for the
    // calling thread's next allocations. The block that bounds the space from
    // above is kept until `end`, so that the heap does not hand it back to the
    // system at once.
    void release();
    void end();
    std::size_t bytes() const { return blocks_.size() * kBlock; }

    // Under the allocator's own threshold for a mapping of its own (which
    // freeing would unmap), so each block comes from the heap.
    static constexpr std::size_t kBlock = 120 * 1024;

private:
    std::vector<void*> blocks_;
    void* fence_ = nullptr;
    std::thread toucher_;
};

}  // namespace plat::desktop

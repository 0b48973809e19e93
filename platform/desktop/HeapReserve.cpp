#include "platform/desktop/HeapReserve.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace plat::desktop {

void HeapReserve::start(std::size_t bytes) {
    if (fence_ || fillers_[0].joinable()) return;
    std::vector<void*> blocks;
    blocks.reserve(bytes / kBlock);
    for (std::size_t i = 0; i < bytes / kBlock; ++i)
        if (void* p = std::malloc(kBlock)) blocks.push_back(p);
    if (blocks.empty()) return;
    // The last one made stands above the rest in the heap.
    fence_ = blocks.back();
    blocks.pop_back();
    // Lowest first: the order in which the heap hands them out again.
    std::sort(blocks.begin(), blocks.end(), std::less<void*>());
    blocks_ = std::move(blocks);
    next_ = 0;
    // A few threads, as one alone takes longer than the shaders' warm-up and
    // the first frame would meet pages not yet filled. They take the blocks
    // in turn, lowest first, so that what is free grows as one stretch from
    // the bottom: stretches of their own each left the main thread's lasting
    // allocations in the middle of one, and the reserve in pieces too small
    // for a frame's larger ones, which then came from the heap's top and went
    // back to the system at each frame's end.
    filling_ = kFillers;
    for (auto& f : fillers_)
        f = std::thread([this] {
            fill();
            --filling_;
        });
}

void HeapReserve::fill() {
    // Each block is still ours until it is freed, so writing to it races with
    // nothing; each page's fault takes only its own mapping's lock, and the
    // main thread's mmap and mprotect (the shader compiler makes dozens) go on
    // meanwhile. (Filling the pages of blocks already freed needs the whole
    // address space's lock, and a thread that takes it without a pause keeps
    // those calls waiting for milliseconds each.) Freed at once, lowest
    // first, so the main thread can take them while the rest is filled.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t i = next_++; i < blocks_.size(); i = next_++) {
        auto* bytes = static_cast<volatile unsigned char*>(blocks_[i]);
        for (std::size_t at = 0; at < kBlock; at += page) bytes[at] = 0;
        std::free(blocks_[i]);
    }
}

void HeapReserve::end() {
    for (auto& f : fillers_)
        if (f.joinable()) f.join();
    blocks_.clear();
    std::free(fence_);
    fence_ = nullptr;
}

}  // namespace plat::desktop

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
    // A few threads, each on a stretch of its own: one alone takes longer
    // than the shaders' warm-up, and the first frame would meet pages not yet filled.
    filling_ = kFillers;
    const std::size_t per = (blocks.size() + kFillers - 1) / kFillers;
    for (std::size_t i = 0; i < kFillers; ++i) {
        const std::size_t from = std::min(blocks.size(), i * per), to = std::min(blocks.size(), from + per);
        fillers_[i] = std::thread([this, part = std::vector<void*>(blocks.begin() + static_cast<std::ptrdiff_t>(from),
                                                                    blocks.begin() + static_cast<std::ptrdiff_t>(to))] {
            fill(part);
            --filling_;
        });
    }
}

void HeapReserve::fill(const std::vector<void*>& blocks) {
    // Each block is still ours until it is freed, so writing to it races with
    // nothing; each page's fault takes only its own mapping's lock, and the
    // main thread's mmap and mprotect (the shader compiler makes dozens) go on
    // meanwhile. (Filling the pages of blocks already freed needs the whole
    // address space's lock, and a thread that takes it without a pause keeps
    // those calls waiting for milliseconds each.) Freed at once, lowest
    // first, so the main thread can take them while the rest is filled.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (void* b : blocks) {
        auto* bytes = static_cast<volatile unsigned char*>(b);
        for (std::size_t at = 0; at < kBlock; at += page) bytes[at] = 0;
        std::free(b);
    }
}

void HeapReserve::end() {
    for (auto& f : fillers_)
        if (f.joinable()) f.join();
    std::free(fence_);
    fence_ = nullptr;
}

}  // namespace plat::desktop

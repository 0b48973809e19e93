#include "platform/desktop/HeapReserve.h"

#include <cstdlib>

namespace plat::desktop {

HeapReserve::~HeapReserve() {
    release();
    end();
}

void HeapReserve::start(std::size_t bytes) {
    if (!blocks_.empty() || fence_) return;
    const std::size_t n = bytes / kBlock;
    blocks_.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        if (void* p = std::malloc(kBlock)) blocks_.push_back(p);
    // The last one made stands above the rest in the heap.
    if (!blocks_.empty()) {
        fence_ = blocks_.back();
        blocks_.pop_back();
    }
    toucher_ = std::thread([blocks = blocks_] {
        for (void* b : blocks)
            for (std::size_t at = 0; at < kBlock; at += 4096) static_cast<volatile unsigned char*>(b)[at] = 0;
    });
}

void HeapReserve::release() {
    if (toucher_.joinable()) toucher_.join();
    for (void* b : blocks_) std::free(b);
    blocks_.clear();
}

void HeapReserve::end() {
    release();
    std::free(fence_);
    fence_ = nullptr;
}

}  // namespace plat::desktop

#include "platform/desktop/HeapReserve.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace plat::desktop {

void HeapReserve::start(std::size_t bytes) {
    if (fence_ || filler_.joinable()) return;
    std::vector<void*> blocks;
    blocks.reserve(bytes / kBlock);
    for (std::size_t i = 0; i < bytes / kBlock; ++i)
        if (void* p = std::malloc(kBlock)) blocks.push_back(p);
    if (blocks.empty()) return;
    // The last one made stands above the rest in the heap.
    fence_ = blocks.back();
    blocks.pop_back();
    // The pages the blocks span, merged where they touch, lowest first: the
    // order in which the heap hands them out again.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> runs;
    for (void* b : blocks) {
        const auto at = reinterpret_cast<std::uintptr_t>(b);
        runs.emplace_back(at & ~(page - 1), (at + kBlock + page - 1) & ~(page - 1));
    }
    std::sort(runs.begin(), runs.end());
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> merged;
    for (const auto& r : runs)
        if (!merged.empty() && r.first <= merged.back().second) merged.back().second = std::max(merged.back().second, r.second);
        else merged.push_back(r);
    for (void* b : blocks) std::free(b);
    filled_ = false;
    filler_ = std::thread([this, merged = std::move(merged)] {
        fill(merged);
        filled_ = true;
    });
}

void HeapReserve::fill(const std::vector<std::pair<std::uintptr_t, std::uintptr_t>>& runs) {
    // Still heap memory after the frees: the fence keeps it from being given
    // back. A little at a time, so that no call holds the address space long.
    constexpr std::uintptr_t kStep = 256 * 1024;
    for (const auto& [from, to] : runs)
        for (std::uintptr_t at = from; at < to; at += kStep)
            if (madvise(reinterpret_cast<void*>(at), std::min(kStep, to - at), MADV_POPULATE_WRITE) != 0)
                return;  // a kernel without it: the main thread takes its faults as before
}

void HeapReserve::end() {
    if (filler_.joinable()) filler_.join();
    std::free(fence_);
    fence_ = nullptr;
}

}  // namespace plat::desktop

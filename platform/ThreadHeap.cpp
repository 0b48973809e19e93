#include "platform/ThreadHeap.h"

#include <cstdlib>
#include <vector>

namespace plat {

void growThreadHeap(std::size_t bytes) {
    // Under the allocator's threshold for a mapping of its own, so each
    // block comes from the thread's heap.
    constexpr std::size_t kBlock = 120 * 1024;
    std::vector<void*> blocks;
    blocks.reserve(bytes / kBlock + 1);
    for (std::size_t got = 0; got < bytes; got += kBlock)
        if (void* p = std::malloc(kBlock)) blocks.push_back(p);
    for (void* p : blocks) std::free(p);
}

}  // namespace plat

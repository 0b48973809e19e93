#pragma once
// A thread's heap grown once, at its start, for what the thread is about to
// allocate. The C library grows a thread's own heap a page at a time, each
// step a call that takes the whole address space's lock; a thread parsing
// megabytes of text then makes thousands of them, and every other thread's
// mapping (a library being loaded, a compiler's code) waits behind them.
#include <cstddef>

namespace plat {

// Grows the calling thread's heap to hold about `bytes` more and hands the
// space back to that heap at once: the heap keeps the grown size (its pages
// are let go, not its reach), so its next `bytes` take no such call.
void growThreadHeap(std::size_t bytes);

}  // namespace plat

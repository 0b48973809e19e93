#include "platform/StartTrace.h"

#include <atomic>
#include <chrono>
#include <cstdio>

namespace plat::StartTrace {

namespace {
using clock = std::chrono::steady_clock;
// Taken while the program's statics are made, the earliest point our own code runs.
const clock::time_point g_start = clock::now();
std::atomic<bool> g_on{false};
}  // namespace

void enable(bool on) { g_on = on; }
bool enabled() { return g_on; }

double sinceStartMs() { return std::chrono::duration<double, std::milli>(clock::now() - g_start).count(); }

void mark(std::string_view step) {
    if (!g_on) return;
    // Flushed at once: a reader times the line's arrival.
    std::printf("start-up: %.2f ms %.*s\n", sinceStartMs(), static_cast<int>(step.size()), step.data());
    std::fflush(stdout);
}

}  // namespace plat::StartTrace

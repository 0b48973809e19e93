#pragma once
// Where start-up spends its time: with the trace on, each step prints one
// line "start-up: T ms STEP" to the standard output, T counted from the
// process's start (before main), so a benchmark can read when the first frame
// was on the screen. Off, a mark costs one flag test.
#include <string_view>

namespace plat::StartTrace {

void enable(bool on = true);
bool enabled();
// Milliseconds since the process began running (the trace's clock).
double sinceStartMs();
void mark(std::string_view step);

// The line the first drawn and swapped frame prints.
inline constexpr std::string_view kFirstFrame = "first frame on the screen";

}  // namespace plat::StartTrace

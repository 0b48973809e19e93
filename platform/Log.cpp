/*
 * Funnels all levels through append(), which stores the line in one process-wide list and
 * optionally echoes it. The level appears only in the echo, so searches see the bare text.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace plat {
namespace {
struct LogState {
    std::mutex m;  // start-up's helper threads log too
    std::vector<std::string> lines;
    bool echo = true;
    static constexpr std::size_t kMaxLines = 20000;  // a long session must not grow without bound
};
LogState& state() {
    static LogState s;
    return s;
}
void append(const char* level, const std::string& line) {
    auto& s = state();
    std::lock_guard lock(s.m);
    // At 20,000 lines the oldest 10,000 go in one step, so the costly shift is rare. Counts
    // therefore cover only the lines still kept.
    if (s.lines.size() >= LogState::kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + LogState::kMaxLines / 2);
    s.lines.push_back(line);
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", level, line.c_str());
}
}  // namespace

void Log::info(const std::string& line) { append("info", line); }
void Log::warning(const std::string& line) { append("warn", line); }
void Log::error(const std::string& line) { append("error", line); }
const std::vector<std::string>& Log::lines() { return state().lines; }
// Takes no lock itself: count() does, and the mutex is not recursive.
bool Log::contains(const std::string& text) { return count(text) > 0; }
int Log::count(const std::string& text) {
    int n = 0;
    std::lock_guard lock(state().m);
    for (auto& l : state().lines)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}
void Log::clear() {
    std::lock_guard lock(state().m);
    state().lines.clear();
}
void Log::setEcho(bool echo) { state().echo = echo; }

}  // namespace plat

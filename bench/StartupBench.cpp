// Start-up of the whole game in its window, as a player waits for it: the
// optimised `vantorel` is started with --seconds 0 (it quits after its first
// frame) and --trace-start, and the time is the wall time from just before
// the exec to the arrival of its "first frame on the screen" line, which the
// game prints once that frame is drawn and swapped. Loading the program and
// its libraries is inside the figure, closing the game is not (it is the
// "to_exit_ms" counter). One untimed run first warms the page cache, the
// shader cache and the data folder, so each timed run is a returning
// player's start. Run under a display (xvfb-run, LIBGL_ALWAYS_SOFTWARE=1);
// VANTOREL_STARTUP_BIN names another build of the game to measure.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using clock = std::chrono::steady_clock;
constexpr const char* kMarker = "first frame on the screen";

struct StartUp {
    double toFirstFrameMs = -1;  // wall time from exec to the marker; < 0 when it never came
    double insideMs = -1;        // the game's own figure on the marker line (since its statics)
    double toExitMs = -1;
    int status = -1;
};

std::string gameBinary() {
    if (const char* b = std::getenv("VANTOREL_STARTUP_BIN"); b && *b) return b;
    return VANTOREL_GAME_BIN;
}

StartUp startOnce(const std::string& bin, const std::filesystem::path& dataDir) {
    StartUp r;
    int out[2];
    if (pipe(out) != 0) return r;
    const std::string dir = dataDir.string();
    std::vector<std::string> args = {bin, "--seconds", "0", "--seed", "11", "--trace-start", "--data-dir", dir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto t0 = clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        return r;
    }
    std::string seen;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        seen.append(buf, static_cast<std::size_t>(n));
        if (r.toFirstFrameMs < 0)
            if (auto at = seen.find(kMarker); at != std::string::npos) {
                r.toFirstFrameMs = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
                // "start-up: T ms first frame on the screen"
                const auto lineStart = seen.rfind('\n', at);
                r.insideMs = std::strtod(seen.c_str() + (lineStart == std::string::npos ? 0 : lineStart + 1) + 9, nullptr);
            }
    }
    close(out[0]);
    waitpid(pid, &r.status, 0);
    r.toExitMs = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
    return r;
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    const std::string bin = gameBinary();
    if (access(bin.c_str(), X_OK) != 0) {
        state.SkipWithError(("no game at " + bin).c_str());
        return;
    }
    const auto dir = std::filesystem::temp_directory_path() / ("vantorel-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    if (startOnce(bin, dir).toFirstFrameMs < 0) {
        std::filesystem::remove_all(dir);
        state.SkipWithError("the game drew no first frame (needs a window: xvfb-run)");
        return;
    }
    double inside = 0, toExit = 0;
    for (auto _ : state) {
        StartUp r = startOnce(bin, dir);
        if (r.toFirstFrameMs < 0 || !WIFEXITED(r.status) || WEXITSTATUS(r.status) != 0) {
            state.SkipWithError("the game drew no first frame or did not exit cleanly");
            break;
        }
        state.SetIterationTime(r.toFirstFrameMs / 1000.0);
        inside += r.insideMs;
        toExit += r.toExitMs;
    }
    std::filesystem::remove_all(dir);
    const auto n = static_cast<double>(state.iterations());
    if (n > 0) {
        state.counters["in_game_ms"] = inside / n;
        state.counters["to_exit_ms"] = toExit / n;
    }
}
// Each repetition is one start of the game; the median of them is the figure.
BENCHMARK(BM_StartUpToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

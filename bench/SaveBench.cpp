// The player's save on the late-game player (52 companies with 198-day price
// histories, 132 tasks, cars, homes, looks, events, bank, job): save is
// serialise plus the atomic write (temporary, fsync, rename), load is read
// plus deserialise. The halves in memory are timed beside them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <span>
#include <string>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/nrbf/Bind.h"
#include "player/MyPlayerData.h"
#include "tests/player/SaveLateGamePlayer.h"

namespace {

std::filesystem::path benchFile() {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vantorel-save-bench-" + std::to_string(::getpid()));
    return dir / "player.fun";
}

std::string_view view(const std::vector<uint8_t>& b) {
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

void SaveLateGamePlayer(benchmark::State& state) {
    auto player = savetest::buildLateGamePlayer();
    std::vector<uint8_t> out;
    for (auto _ : state) {
        plat::nrbf::serializeInto(*player, out);
        if (!plat::Files::writeAtomic(benchFile(), view(out))) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(out.size()));
}
BENCHMARK(SaveLateGamePlayer)->Unit(benchmark::kMicrosecond);

void LoadLateGamePlayer(benchmark::State& state) {
    const auto bytes = plat::nrbf::serialize(*savetest::buildLateGamePlayer());
    plat::Files::writeAtomic(benchFile(), view(bytes));
    std::string error;
    for (auto _ : state) {
        auto file = plat::Files::read(benchFile(), &error);
        if (!file) state.SkipWithError(error.c_str());
        auto back = plat::nrbf::deserialize<MyPlayerData>(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(file->data()), file->size()), &error);
        if (!back) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(back.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(LoadLateGamePlayer)->Unit(benchmark::kMicrosecond);

void SerializeLateGamePlayer(benchmark::State& state) {
    auto player = savetest::buildLateGamePlayer();
    std::vector<uint8_t> out;
    for (auto _ : state) {
        plat::nrbf::serializeInto(*player, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(SerializeLateGamePlayer)->Unit(benchmark::kMicrosecond);

void DeserializeLateGamePlayer(benchmark::State& state) {
    const auto bytes = plat::nrbf::serialize(*savetest::buildLateGamePlayer());
    std::string error;
    for (auto _ : state) {
        auto back = plat::nrbf::deserialize<MyPlayerData>(bytes, &error);
        if (!back) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(back.get());
    }
}
BENCHMARK(DeserializeLateGamePlayer)->Unit(benchmark::kMicrosecond);

}  // namespace

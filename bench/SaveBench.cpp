// The player's save on the late-game player (52 companies with 198-day price
// histories, 132 tasks, cars, homes, looks, events, bank, job): save is
// serialise plus the write as the game does it (handed to the save writer's
// thread) and as one durable write in the caller; load is read plus
// deserialise. The halves in memory are timed beside them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <span>
#include <string>
#include <unistd.h>

#include "platform/BackgroundWriter.h"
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

// What a save costs the frame in the game: the serialisation and the hand-off
// to the save writer's thread, which syncs the file to disk on its own time.
void SaveLateGamePlayer(benchmark::State& state) {
    auto player = savetest::buildLateGamePlayer();
    plat::BackgroundWriter writer;
    std::vector<uint8_t> out;
    for (auto _ : state) {
        plat::nrbf::serializeInto(*player, out);
        out = writer.submit(benchFile(), std::move(out));
    }
    writer.flush();
    for (const auto& o : writer.takeOutcomes())
        if (!o.ok) state.SkipWithError(o.error.c_str());
}
BENCHMARK(SaveLateGamePlayer)->Unit(benchmark::kMicrosecond);

// The whole durable write in the caller: serialise, temporary, fsync, rename.
// Most of it is the disk's sync; this is what the writer's thread spends.
void SaveLateGamePlayerDurable(benchmark::State& state) {
    auto player = savetest::buildLateGamePlayer();
    std::vector<uint8_t> out;
    for (auto _ : state) {
        plat::nrbf::serializeInto(*player, out);
        if (!plat::Files::writeAtomic(benchFile(), view(out))) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(out.size()));
}
BENCHMARK(SaveLateGamePlayerDurable)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A load as the game makes one: the file read, its bytes let go of before
// the load returns, the player kept. The game's load frees no earlier player
// (the loaded one is copied into the scene's player and let go of afterwards,
// outside the load), so the loaded one is freed with the clock stopped.
void timeLoad(benchmark::State& state, const std::filesystem::path& path) {
    std::string error;
    for (auto _ : state) {
        auto file = plat::Files::readBytes(path, &error);
        if (!file) {
            state.SkipWithError(error.c_str());
            break;
        }
        auto back = plat::nrbf::deserialize<MyPlayerData>(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(file->data()), file->size()), &error);
        if (!back) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(back.get());
        file.reset();
        state.PauseTiming();
        back.reset();
        state.ResumeTiming();
    }
}

void LoadLateGamePlayer(benchmark::State& state) {
    const auto bytes = plat::nrbf::serialize(*savetest::buildLateGamePlayer());
    plat::Files::writeAtomic(benchFile(), view(bytes));
    timeLoad(state, benchFile());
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

// The same three on the file the reference runtime's formatter writes for this
// player (tests/fixtures/save/player.fun): the read of its bytes is the floor
// a load is measured against.
std::string referenceFile() { return std::string(VANTOREL_TESTS_DIR) + "/fixtures/save/player.fun"; }

void ReadReferenceSave(benchmark::State& state) {
    std::string error;
    size_t size = 0;
    for (auto _ : state) {
        auto file = plat::Files::readBytes(referenceFile(), &error);
        if (!file) state.SkipWithError(error.c_str());
        size = file ? file->size() : 0;
        benchmark::DoNotOptimize(file->data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}
BENCHMARK(ReadReferenceSave)->Unit(benchmark::kMicrosecond);

void LoadReferenceSave(benchmark::State& state) { timeLoad(state, referenceFile()); }
BENCHMARK(LoadReferenceSave)->Unit(benchmark::kMicrosecond);

void ParseReferenceSave(benchmark::State& state) {
    const auto file = plat::Files::read(referenceFile());
    if (!file) {
        state.SkipWithError("no reference save");
        return;
    }
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(file->data()), file->size());
    plat::nrbf::Document doc;
    std::string error;
    for (auto _ : state) {
        if (!doc.parse(bytes, &error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(doc.objectCount());
    }
}
BENCHMARK(ParseReferenceSave)->Unit(benchmark::kMicrosecond);

// The first half of a load: the stream read into the generic value tables.
void ParseLateGamePlayer(benchmark::State& state) {
    const auto bytes = plat::nrbf::serialize(*savetest::buildLateGamePlayer());
    plat::nrbf::Document doc;
    std::string error;
    for (auto _ : state) {
        if (!doc.parse(bytes, &error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(doc.objectCount());
    }
    state.counters["objects"] = static_cast<double>(doc.objectCount());
}
BENCHMARK(ParseLateGamePlayer)->Unit(benchmark::kMicrosecond);

}  // namespace

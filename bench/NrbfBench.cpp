// Save codec on a graph of thousands of objects (3000 shared records, a
// 2000-day history, the sample's other members): serialise, and read back.
#include <benchmark/benchmark.h>

#include "platform/nrbf/Bind.h"
#include "tests/platform/NrbfTestRecords.h"

namespace {

void NrbfSerializeLarge(benchmark::State& state) {
    auto graph = buildLarge();
    std::vector<uint8_t> out;
    out.reserve(512 * 1024);
    for (auto _ : state) {
        plat::nrbf::serializeInto(*graph, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(out.size()));
}
BENCHMARK(NrbfSerializeLarge)->Unit(benchmark::kMicrosecond);

void NrbfDeserializeLarge(benchmark::State& state) {
    auto bytes = plat::nrbf::serialize(*buildLarge());
    std::string error;
    for (auto _ : state) {
        auto back = plat::nrbf::deserialize<Sample>(bytes, &error);
        if (!back) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(back.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(NrbfDeserializeLarge)->Unit(benchmark::kMicrosecond);

}  // namespace

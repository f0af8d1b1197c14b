#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/storage/save_store.h"
#include "support/temporary_folder.h"

namespace knockabout {
namespace {

/// As many values as a long-played game has.
void Fill(SaveStore& store) {
    for (int i = 0; i < 200; ++i) store.Save(fmt::format("completed_levels_{}", i), i);
    store.Save("completed_levels_count", 0);
}

void ReadASavedValue(benchmark::State& state) {
    const TemporaryFolder folder;
    SaveStore store(folder.Path());
    Fill(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.Load("completed_levels_count", 0));
}
BENCHMARK(ReadASavedValue);

void WriteASavedValue(benchmark::State& state) {
    const TemporaryFolder folder;
    SaveStore store(folder.Path());
    Fill(store);
    int count = 0;
    for (auto _ : state) store.Save("completed_levels_count", ++count);
}
BENCHMARK(WriteASavedValue)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace knockabout

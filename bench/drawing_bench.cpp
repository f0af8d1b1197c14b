/*
 * Measures whole frames drawn offscreen, in time and in heap allocations. The replaced global
 * operator new adds to a counter, which BusyFrame reads before and after its measured loop.
 * BuildStage fills the world, and unmeasured frames run before the loop starts.
 */
#include <cstdlib>
#include <fstream>

#include <benchmark/benchmark.h>

#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "support/test_world.h"

namespace {

// One count for each thread, so it needs no atomics, and what other threads allocate stays out of
// BusyFrame's figure.
thread_local std::size_t allocations = 0;

}  // namespace

// Counts what C++ code asks of the heap. The graphics driver's own malloc calls are not ours to avoid.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace knockabout {
namespace {

constexpr float FrameTime = 1.0f / 60;

void BuildStage(TestWorld& world) {
    std::ifstream file(App().Setup().AssetsFolder / "../bench/drawing.template");
    SceneObject& stage = world.Spawn({std::istreambuf_iterator<char>(file), {}});
    const std::vector<SceneObject*>& toys = stage.Find("Toys")->Children();
    for (int i = 0; i < 150; ++i) {
        // Six toys to a row: toy 7 is in row 1, column 1, at x = 0.8 - 2 = -1.2 and z = 0.8 - 1.5
        // = -0.7.
        const int row = i / 6;
        const Vector3 position(i % 6 * 0.8f - 2, 0.4f, row * 0.8f - 1.5f);
        Instantiate(*toys[i % toys.size()], position, FromEuler({i * 7, i * 31, 0}));
    }
    for (int i = 0; i < 5; ++i) Instantiate(*stage.Find("Buy"), stage.Find("Buttons"));
}

/// Whole frames, drawn to the end: 150 shadowed meshes, 300 particles and a screen of widgets at each quality level.
void BusyFrame(benchmark::State& state) {
    Display display({.IsOffscreen = true});
    TestWorld world;
    App().Rendering().SetQualityLevel(static_cast<int>(state.range(0)));
    BuildStage(world);
    const auto runFrame = [&] {
        App().RunFrame(FrameTime, &display);
        display.Present();
    };
    // Some 2.2 s of game time pass unmeasured, which keeps one-off work of these frames out of the
    // figures.
    for (int i = 0; i < 130; ++i) runFrame();

    std::vector<double> milliseconds;
    // Room is made before the count is read, so that push_back does not add allocations of its
    // own.
    milliseconds.reserve(state.max_iterations);
    const std::size_t allocationsBefore = allocations;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        runFrame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const std::size_t allocated = allocations - allocationsBefore;
    std::ranges::sort(milliseconds);
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["fastest_ms"] = milliseconds.front();
    // Of 300 sorted times the median is at index 150 and the p99 at 297, the third longest.
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(BusyFrame)
    ->ArgName("quality")
    ->DenseRange(0, 2)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace knockabout

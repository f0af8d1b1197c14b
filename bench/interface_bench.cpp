#include <fstream>

#include <benchmark/benchmark.h>

#include "engine/render/display.h"
#include "engine/ui/ui_system.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

/// One of every widget, and 5,000 more on a screen that is hidden as the game hides its own.
void ShowWidgets(TestWorld& world) {
    std::ifstream file(App().Setup().AssetsFolder / "../tests/engine/ui/gallery.template");
    SceneObject& gallery = world.Spawn({std::istreambuf_iterator<char>(file), {}});
    SceneObject& hidden = Instantiate(world.Template("{RectTransform: {}, Canvas: {enabled: false}, GridLayout: {}}"),
                                      gallery.Find("Canvas"));
    const SceneObject& button = *gallery.Find("Claim");
    for (int i = 0; i < 2500; ++i) Instantiate(button, &hidden);
    world.Step();
}

void InterfaceIdleFrame(benchmark::State& state) {
    TestWorld world;
    ShowWidgets(world);
    for (auto _ : state) world.Step();
}
BENCHMARK(InterfaceIdleFrame)->Unit(benchmark::kMicrosecond);

void InterfaceHitTest(benchmark::State& state) {
    TestWorld world;
    ShowWidgets(world);
    for (auto _ : state) benchmark::DoNotOptimize(App().Ui().HitTest({5, 5}));
}
BENCHMARK(InterfaceHitTest)->Unit(benchmark::kMicrosecond);

/// `first_ms` is the frame that builds the shaders and rasterises every sprite and glyph.
void InterfaceDrawnFrame(benchmark::State& state) {
    Display display({.IsOffscreen = true});
    TestWorld world;
    ShowWidgets(world);
    const auto draw = [&] {
        App().Draw(display);
        display.Present();
    };
    const auto start = std::chrono::steady_clock::now();
    draw();
    state.counters["first_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (auto _ : state) draw();
}
BENCHMARK(InterfaceDrawnFrame)->Iterations(300)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace knockabout

#include <benchmark/benchmark.h>

#include "engine/scene/scene.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

void CopyTemplateOf100Objects(benchmark::State& state) {
    TestWorld world;
    std::string text = "children:\n";
    for (int limb = 0; limb < 33; ++limb) {
        text += "  - {name: Limb, BoxCollider: {}, children: [{AudioSource: {}}, {position: [0, 1, 0]}]}\n";
    }
    const SceneObject& original = world.Template(text);
    for ([[maybe_unused]] auto _ : state) {
        Destroy(&Instantiate(original));
        state.PauseTiming();
        world.GetScene().RemoveDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(CopyTemplateOf100Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace knockabout

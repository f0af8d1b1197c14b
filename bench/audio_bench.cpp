#include <benchmark/benchmark.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth/synthesis.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

/// How long the background thread works before the music is heard.
void SynthesizeTheMusic(benchmark::State& state) {
    const TestWorld world;
    const AudioClip& music = *App().Assets().Load<AudioClip>("Sounds/Music");
    for (auto _ : state) benchmark::DoNotOptimize(Synthesize(music));
}
BENCHMARK(SynthesizeTheMusic)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace knockabout

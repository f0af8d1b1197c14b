#include <benchmark/benchmark.h>

#include "playtest/player.h"
#include "playtest/playtest.h"

namespace knockabout {
namespace {

/// Whole fights by the driver's player, each iteration the next level; what counts is `frame`, the mean time of one.
void FightWithoutDrawing(benchmark::State& state) {
    Playtest game;
    Player player(game);
    double frames = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        player.EnterFight();
        state.ResumeTiming();
        frames += player.Fight().Seconds / game.FrameTime();
    }
    state.counters["frame"] = {frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}
BENCHMARK(FightWithoutDrawing)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace knockabout

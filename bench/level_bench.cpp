/*
 * Times the building of levels, one per iteration, and labels the result with the slowest. The
 * clock runs only around the call that creates the level, and its reading is handed to the
 * benchmark, so finding the location and running the frame that follows are not counted.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level_catalogue.h"
#include "playtest/level_choice.h"
#include "playtest/playtest.h"

namespace knockabout {
namespace {

/// Every level in turn, from its files to its fighters. The time is the mean, and the label names the slowest.
void CreateLevel(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Playtest game;
    CommonLevelsManager& director = CommonLevelsManager::Instance();
    const std::vector<LevelPlace> places = LevelPlaces();
    std::chrono::duration<double> longest{};
    for (size_t made = 0; [[maybe_unused]] auto _ : state) {
        // The count goes up before it is used, so the first iteration takes places[1], and
        // places[0] comes after the last.
        const LevelPlace& place = places[++made % places.size()];
        const CommonLocationInfo& location = director.CurrentLocationsSettings().LocationByIndex(place.Location);
        const Clock::time_point start = Clock::now();
        director.CreateLevel({.LocationInfo = &location, .LevelInfo = &location.LevelByIndex(place.Index)});
        const std::chrono::duration<double> taken = Clock::now() - start;
        state.SetIterationTime(taken.count());
        if (taken > longest) {
            longest = taken;
            state.SetLabel(fmt::format("slowest: {}, {:.1f} ms", place.Name, taken.count() * 1000));
        }
        game.Step();
    }
}
BENCHMARK(CreateLevel)->Iterations(46)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace knockabout

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/screens/transition_popup.h"
#include "metagame/factory/menu_game_state_entity.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/skins/skin_handlers.h"
#include "playtest/game_view.h"
#include "playtest/level_choice.h"
#include "playtest/player.h"
#include "playtest/playtest.h"

namespace knockabout {
namespace {

using Clock = std::chrono::steady_clock;

/// Times every frame that the game runs from now on, as the time since the one before.
class FrameClock {
public:
    explicit FrameClock(Playtest& game) {
        game.CallAfterEveryFrame([this] {
            const Clock::time_point now = Clock::now();
            const bool isCovered = IsCurtainUp();
            const bool wasCovered = std::exchange(_isCovered, isCovered);
            _frames.push_back({std::chrono::duration<double, std::milli>(now - _last).count(), isCovered || wasCovered,
                               GameStateName() + " " + ScreenName()});
            _last = now;
        });
    }

    /// Milliseconds, sorted; with the curtain's frames or without.
    std::vector<double> Sorted(bool withCurtain = true) const {
        std::vector<double> times;
        for (const Frame& frame : _frames) {
            if (withCurtain || !frame.IsCovered) times.push_back(frame.Milliseconds);
        }
        std::ranges::sort(times);
        return times;
    }

    void Report(benchmark::State& state) const {
        const std::vector<double> all = Sorted();
        if (all.empty()) return;
        state.counters["frames"] = static_cast<double>(all.size());
        state.counters["median_ms"] = all[all.size() / 2];
        state.counters["p99_ms"] = all[all.size() * 99 / 100];
        state.counters["over_50ms_uncovered"] =
            static_cast<double>(std::ranges::count_if(Sorted(false), [](double ms) { return ms > 50; }));
        if (const Frame* worst = WorstUncovered()) {
            state.counters["worst_uncovered_ms"] = worst->Milliseconds;
            state.SetLabel(fmt::format("worst: {:.1f} ms in {}", worst->Milliseconds, worst->Where));
        }
    }

private:
    struct Frame {
        double Milliseconds;
        bool IsCovered;
        std::string Where;
    };

    /// The longest frame that the curtain did not hide.
    const Frame* WorstUncovered() const {
        const Frame* worst = nullptr;
        for (const Frame& frame : _frames) {
            if (!frame.IsCovered && (!worst || frame.Milliseconds > worst->Milliseconds)) worst = &frame;
        }
        return worst;
    }

    static bool IsCurtainUp() {
        const Ref<TransitionPopup> curtain = ScreensManager::Instance().GetScreen<TransitionPopup>();
        return curtain && curtain->IsActive();
    }

    Clock::time_point _last = Clock::now();
    bool _isCovered = false;
    std::vector<Frame> _frames;
};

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

/// The busiest fight there is: two miniguns among crates and barrels that break, every frame timed from the
/// curtain's opening to the kill, drawn at 540x960 or not drawn at all.
void BusiestFight(benchmark::State& state) {
    Playtest game;
    const std::vector<LevelPlace> places = LevelPlaces();
    RestartAt(game, *std::ranges::find(places, "Orbit3", &LevelPlace::Name));
    Player player(game);
    // As the debug menu's row does it: the row of hands passes by, with the minigun on.
    player.ReturnToMenu();
    auto& minigun = dynamic_cast<RewardSO&>(*HandsResourceHandler::Instance().SkinForId("minigun"));
    minigun.Collect();
    minigun.Use();
    MenuGameStateEntity::Instance().SkipCurrent();
    player.EnterFight();
    if (HandsResourceHandler::Instance().UsedSkin() != "minigun") return state.SkipWithError("The minigun is not worn");
    if (state.range(0)) {
        game.DrawEveryFrame();
        game.Step();  // The window and the shaders, which the game has long had by now.
    }

    FrameClock clock(game);
    for ([[maybe_unused]] auto _ : state) player.Fight();
    clock.Report(state);
}
BENCHMARK(BusiestFight)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Everything a new player sees first, drawn: the menu, a look into the shop, a fight with its first hit, the win or
/// lose screen and the menu again. Only the curtain may hide a long frame.
void FirstVisits(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Playtest game;
        game.DrawEveryFrame();
        game.Step();  // The first frame, which the start-up benchmark times.
        FrameClock clock(game);
        Player player(game);
        player.ReturnToMenu();
        game.TapWhenReady("SetsShop");
        game.Wait(3);
        player.EnterFight();
        player.Fight();
        player.ReachFinishScreen();
        player.ReturnToMenu();
        clock.Report(state);
    }
}
BENCHMARK(FirstVisits)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace knockabout

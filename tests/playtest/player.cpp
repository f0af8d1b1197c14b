/*
 * Plays the game by looking at what a touch would reach, then tapping or dragging through the
 * Playtest. Proceed does the travelling: until its goal holds, it plays a running fight or else
 * takes one step through the screens, then lets a moment pass. EnterFight, ReachFinishScreen and
 * ReturnToMenu are Proceed with different goals, and Play repeats a fight and the way back to the
 * menu. Choices come from the play style and the driver's own dice.
 */
#include "playtest/player.h"

#include <algorithm>

#include "engine/time/game_time.h"
#include "playtest/playtest.h"

namespace knockabout {
namespace {

/// A fight that lasts longer has stalled.
constexpr float LongestFight = 180;
constexpr float LongestDetour = 120;

bool IsOffered(const std::vector<Target>& targets, std::string_view name) {
    return std::ranges::count(targets, name, &Target::Name) > 0;
}

bool IsOnConveyor(const Target& target) {
    return target.Name.starts_with("Part:") || target.Name == "Play";
}

bool IsMenuReady() {
    return GameStateName() == "Menu" && std::ranges::any_of(Targets(), IsOnConveyor) && PopupNames().empty();
}

}  // namespace

// The goal is the very check that makes Proceed fight, so it stops as the fight starts and leaves
// it unplayed.
void Player::EnterFight() {
    Proceed(&IsFightRunning, "a fight");
}

FightResult Player::Fight() {
    constexpr Vector2 Start{0.5f, 0.75f};
    const double begin = App().Time().RealNow();
    const auto elapsed = [&] { return static_cast<float>(App().Time().RealNow() - begin); };
    RandomSource& dice = _game.Dice();
    FightResult result{LevelName()};

    while (IsFightRunning()) {
        if (elapsed() > LongestFight) throw PlaytestFailure(fmt::format("The fight in {} has stalled", result.Level));
        if (_style.Fights) {
            // Mostly forward; at close quarters it sometimes backs off to come again with a run-up.
            const std::vector<FighterView> fighters = Fighters();
            const float gap = fighters[1].Center.z - fighters[0].Center.z;
            const bool backsOff = std::abs(gap) < 0.8f && !fighters[0].IsDown && dice.Value() < 0.25f;
            if (!_game.IsFingerDown()) _game.Down(Start);
            // The finger goes towards the enemy, or away when backing off: a gap of 3 gives x =
            // 0.7, a gap of 0.5 with backsOff gives 0.3. While the player is down it goes up to y
            // = 0.6.
            _game.Move(Start + Vector2((gap > 0) != backsOff ? 0.2f : -0.2f, fighters[0].IsDown ? -0.15f : 0.01f));
        }
        const float nextLook = elapsed() + dice.Range(0.2f, 0.45f);
        while (IsFightRunning() && elapsed() < nextLook) _game.Step();
    }
    result.Seconds = elapsed();
    // Read before the finger lifts, as Up may run another frame. No fighters at all counts as a
    // loss.
    const std::vector<FighterView> fighters = Fighters();
    result.IsWon = !fighters.empty() && fighters[0].Health > 0;
    _game.Up();
    return result;
}

void Player::ReachFinishScreen() {
    Proceed([] { return ScreenName().starts_with("Finish"); }, "a finish screen");
}

void Player::ReturnToMenu() {
    Proceed(&IsMenuReady, "the menu");
}

std::vector<FightResult> Player::Play(int levels) {
    std::vector<FightResult> results;
    while (std::ssize(results) < levels) {
        EnterFight();
        results.push_back(Fight());
        ReturnToMenu();
    }
    return results;
}

void Player::Proceed(const std::function<bool()>& goal, const char* what) {
    _game.Resume();
    double deadline = App().Time().RealNow() + LongestDetour;
    while (!goal()) {
        if (App().Time().RealNow() > deadline) throw PlaytestFailure(fmt::format("Found no way to {}", what));
        if (IsFightRunning()) {
            // The fight's length is added, so that only time outside fights counts against the
            // limit.
            deadline += Fight().Seconds;
        } else {
            TakeNextStep();
        }
        for (float pause = 0.25f; pause > 0 && !goal(); pause -= _game.FrameTime()) _game.Step();
    }
}

void Player::TakeNextStep() {
    const std::vector<Target> targets = Targets();
    for (const char* name : {"AdClose", "Close", "Next", "Skip"}) {
        if (IsOffered(targets, name)) return _game.Tap(name);
    }
    if (IsOffered(targets, "Stop")) return StopMeter();
    if (IsOffered(targets, "Play")) return _game.Tap("Play");
    PickPart();
}

void Player::PickPart() {
    std::vector<Target> parts = Targets();
    for (const std::string& id : _style.Favourites) {
        if (IsOffered(parts, "Part:" + id)) return _game.Tap("Part:" + id);
    }
    std::erase_if(parts, std::not_fn(IsOnConveyor));
    // With no part on offer nothing is tapped, and Proceed just lets frames pass before it looks
    // again.
    if (!parts.empty()) _game.Tap(parts[_game.Dice().Range(0, static_cast<int>(parts.size()))].Name);
}

void Player::StopMeter() {
    const bool hits = _style.HitsMeter.value_or(_game.Dice().Value() < 0.7f);
    // Right as the marker crosses the edge of the zone, so that it is still on that side when the finger lifts.
    _game.Until([&] { return IsMeterInPerfectZone() != hits; }, "the meter", 10);
    // If the marker is already on the wanted side, the wait above lets it leave first, and this
    // one ends on the first frame that finds it back.
    _game.Until([&] { return IsMeterInPerfectZone() == hits; }, "the meter", 10);
    // The button may have gone during the waits, and Tap throws on a target that it cannot find.
    if (FindTarget("Stop")) _game.Tap("Stop");
    _game.Until([] { return !FindTarget("Stop") || GameStateName() != "Game"; }, "the meter to go", 10);
}

}  // namespace knockabout

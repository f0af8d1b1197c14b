/*
 * Soaks the fights at several frame rates by playing seeded trials and checking what they return.
 * One kind of trial puts a lone fighter on the first level and measures how it stands, walks or
 * gets up after a blow; the other plays whole fights on levels picked by the seed. Each trial
 * builds its own game, throws when something goes wrong and otherwise returns its numbers as JSON.
 * The numbers are gathered by key into sorted columns, whose ends or middle go into the checks and
 * their messages.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/game_time.h"
#include "gameplay/characters/character_part_entity.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level.h"
#include "playtest/fight_watch.h"
#include "playtest/level_choice.h"
#include "playtest/player.h"
#include "soak/runs.h"
#include "soak/soak.h"
#include "support/ring.h"

namespace knockabout {
namespace {

using Json = nlohmann::json;
using Ragdoll = CharacterRagdollController;

// Drags are measured from this point and not from where the finger last was, so repeating one does
// not push it further out.
constexpr Vector2 Landing{0.5f, 0.75f};
// Stands for a time that was not reached. It fails any test against a limit, and taking half a
// second from it leaves a float of this size unchanged.
constexpr float Never = std::numeric_limits<float>::max();

/// The first level with one fighter in it. The other is switched off, far away at one end, where it is still faced.
class Solo {
public:
    Solo(const PlaytestOptions& options, CharacterTeam team, float opponentSide) : Game(options) {
        Player(Game).EnterFight();
        const Level& level = *CommonLevelsManager::Instance().GetCurrentLevel<Level>();
        Fighter = level.GetCharacter(team);
        SceneObject& opponent =
            level.GetCharacter(team == CharacterTeam::Player ? CharacterTeam::Enemy : CharacterTeam::Player)->Owner();
        opponent.SetActive(false);
        opponent.SetPosition({0, 0, opponentSide * 100});
    }

    /// To the right for a `way` of 1, and to the left for -1.
    void Drag(float way, bool isUp = false) {
        // The finger goes down only once, so a later call turns the fighter within the same touch,
        // as the walk does. For a `way` of -1 it moves from (0.5, 0.75) to (0.3, 0.76), or to
        // (0.3, 0.6) with `isUp`.
        if (!Game.IsFingerDown()) Game.Down(Landing);
        Game.Move(Landing + Vector2(way * 0.2f, isUp ? -0.15f : 0.01f));
    }

    /// As hard as the heavy attacks are. False if the fighter kept its feet.
    bool KnockDown() {
        const Ragdoll::Role part = Game.Dice().Value() < 0.7f ? Ragdoll::Chest : Ragdoll::Pelvis;
        Ring::Hit(*Fighter, Game.Dice().Range(84.0f, 118.0f), 0, part);
        // The fall may come some frames after the hit, so it gets up to 3 s to show.
        return SecondsUntil([&] { return Fighter->CharacterRagdoll().IsFall(); }, 3) != Never;
    }

    /// It must still be standing half a second later.
    float SecondsToGetUp() {
        constexpr float Proof = 0.5f;
        float standing = 0;
        const auto hasStood = [&] {
            // A single frame off its feet sets the count back to zero, so a stumble on the way up
            // does not pass for standing.
            standing = IsStanding() ? standing + Game.FrameTime() : 0;
            return standing >= Proof;
        };
        // The half second of proof is taken off again: standing proved at 2.5 s counts as up at
        // about 2 s. A fighter that is not up within the 10 s still gives `Never`.
        return SecondsUntil(hasStood, 10) - Proof;
    }

    // Counts game time, not real time. The condition is tested once before each step, so one that
    // already holds gives 0, and conditions that keep a tally, such as `hasStood` and
    // `hasArrived`, may rely on one call a frame.
    float SecondsUntil(const std::function<bool()>& condition, float limit) {
        for (float seconds = 0; seconds < limit; seconds += Game.FrameTime()) {
            if (condition()) return seconds;
            Game.Step();
        }
        return Never;
    }

    bool IsStanding() const { return Ring::IsStanding(*Fighter); }
    float Z(Ragdoll::Role part = Ragdoll::Chest) const {
        return Fighter->CharacterRagdoll().Part(part).PartObject().Position().z;
    }

    Playtest Game;
    Ref<CharacterBase> Fighter;
};

Json Stand(const PlaytestOptions& options) {
    Solo solo(options, CharacterTeam::Player, 1);
    const float start = solo.Z();
    // Running out the whole 60 s is the good outcome here, so anything but `Never` is a fall.
    if (solo.SecondsUntil([&] { return !solo.IsStanding(); }, 60) != Never) throw PlaytestFailure("It fell");
    return {{"drift", std::abs(solo.Z() - start)}};
}

/// Times the middle four metres of a walk each way.
Json Walk(const PlaytestOptions& options, float opponentSide) {
    constexpr float Half = 2;
    Solo solo(options, CharacterTeam::Player, opponentSide);
    solo.Game.Wait(2);
    solo.Drag(-1);
    // Starts a metre outside the timed stretch, so that the turn to the right is over before the
    // clock starts at -2.
    solo.Game.Until([&] { return solo.Z() < -Half - 1; }, "the starting line", 10);

    float slowest = Never;
    int fewestSteps = std::numeric_limits<int>::max();
    for (const float way : {1.0f, -1.0f}) {
        solo.Drag(way);
        // Multiplying by `way` lets one test serve both directions: going right it passes at z >
        // -2, going left at z < 2.
        solo.Game.Until([&] { return solo.Z() * way > -Half; }, "the turn", 10);
        // The feet can pass each other again and again only by taking turns.
        int steps = 0;
        // Which foot leads is read along z whatever the direction; only a change of lead counts as
        // a step, so the same test works both ways.
        bool isRightAhead = solo.Z(Ragdoll::FootR) > solo.Z(Ragdoll::FootL);
        const auto hasArrived = [&] {
            if (!solo.IsStanding()) throw PlaytestFailure("It fell");
            const bool wasRightAhead = std::exchange(isRightAhead, solo.Z(Ragdoll::FootR) > solo.Z(Ragdoll::FootL));
            steps += isRightAhead != wasRightAhead;
            return solo.Z() * way > Half;
        };
        // A walk that does not arrive in 10 s divides by `Never`, which gives a speed of
        // practically zero and so fails the later check.
        slowest = std::min(slowest, 2 * Half / solo.SecondsUntil(hasArrived, 10));
        fewestSteps = std::min(fewestSteps, steps);
        // Walks on to 2.5 m, past the line at 2, so that the way back also starts outside the
        // timed stretch.
        solo.Game.Until([&] { return solo.Z() * way > Half + 0.5f; }, "the end of the walk", 10);
    }
    return {{"speed", slowest}, {"steps", fewestSteps}};
}

Json GetUp(const PlaytestOptions& options, CharacterTeam team) {
    Solo solo(options, team, team == CharacterTeam::Player ? 1 : -1);
    RandomSource& dice = solo.Game.Dice();
    solo.Game.Wait(dice.Range(0.2f, 1.2f));
    for (int blows = 1; !solo.KnockDown(); ++blows) {
        // Reached only when a blow has failed, so the fifth failure ends the trial.
        if (blows == 5) throw PlaytestFailure("No blow knocks it down");
    }
    if (team == CharacterTeam::Player) {
        // The player lies for up to a second before the drag. That wait is not in the result,
        // which runs from the drag; for the enemy it runs from the fall.
        solo.Game.Wait(dice.Range(0.0f, 1.0f));
        solo.Drag(dice.Value() < 0.5f ? 1 : -1, true);
    }
    return {{"seconds", solo.SecondsToGetUp()}};
}

/// From the curtain to the finish screen, on a level that the seed picks.
Json Fight(const PlaytestOptions& options) {
    Playtest game(options);
    const std::vector<LevelPlace> levels = LevelPlaces();
    // Neighbouring seeds take neighbouring levels and wrap round: with 10 levels, seed 13 plays
    // the one at index 3.
    const LevelPlace& level = levels[options.Seed % levels.size()];
    RestartAt(game, level);
    Player player(game);
    player.EnterFight();
    const FightWatch watch(game);
    const FightResult result = player.Fight();
    player.ReachFinishScreen();
    RequireNoErrors(game);
    // Read only after the finish screen, so that what happens after the kill is covered too.
    if (!watch.Fault().empty()) throw PlaytestFailure(fmt::format("{}, {}", level.Name, watch.Fault()));
    return {{"seconds", result.Seconds}, {"height", watch.HighestChest()}};
}

/// Sorted, so that the first is the least and the last the most. A lone NaN if every trial failed.
std::vector<float> Column(const std::vector<Json>& results, const char* key) {
    // Callers can thus take the front, back or middle unasked, and as every comparison with NaN is
    // false, a check on such a value fails.
    if (results.empty()) return {std::nanf("")};
    std::vector<float> values;
    values.reserve(results.size());
    for (const Json& result : results) values.push_back(result[key]);
    std::ranges::sort(values);
    return values;
}

void SoakAtFrameRate(Soak& soak, float frameRate) {
    const auto play = [&](std::string_view name, SeedRange seeds,
                          const std::function<Json(const PlaytestOptions&)>& trial) {
        std::vector<Trial> trials;
        for (int seed = seeds.First; seed < seeds.End(); ++seed) {
            // The options are copied because they differ for each seed; the rest is held by
            // reference, which lasts since the trials are played before this lambda returns.
            trials.push_back({fmt::format("{}, seed {}", name, seed),
                              [&, options = soak.GameOptions(seed, frameRate)] { return trial(options); }});
        }
        return soak.Play(trials);
    };
    fmt::print("{} frames a second\n", frameRate);

    const SeedRange standings = soak.Seeds({1, 5});
    const std::vector stands = play("standing", standings, &Stand);
    soak.Check(std::ssize(stands) == standings.Count,
               fmt::format("left alone it stands for 60 s, and drifts {:.2f} m", Column(stands, "drift").back()));

    for (const float side : {1.0f, -1.0f}) {
        const std::vector walks =
            play("walking", soak.Seeds({1, 5}), [&](const auto& options) { return Walk(options, side); });
        // The least value over all seeds, each of which already gave the slower of its two
        // directions.
        const float speed = Column(walks, "speed").front();
        const float steps = Column(walks, "steps").front();
        soak.Check(speed >= 1 && steps >= 4,
                   fmt::format("{} it walks 4 m either way at {:.2f} m/s or more, in at least {} alternating steps",
                               side > 0 ? "dragged," : "with the sides changed", speed, steps));
    }

    for (const CharacterTeam team : {CharacterTeam::Player, CharacterTeam::Enemy}) {
        const SeedRange seeds = soak.Seeds({1, 100});
        const int tries = seeds.Count;
        const std::vector seconds =
            Column(play("getting up", seeds, [&](const auto& options) { return GetUp(options, team); }), "seconds");
        const auto inTime = std::ranges::count_if(seconds, [](float taken) { return taken <= 3; });
        // Measured against the seeds asked for, not the results that came back, so a trial that
        // threw counts as too slow. Of 100 tries, 95 must be in time.
        soak.Check(100 * inTime >= 95 * tries,
                   fmt::format("{} within 3 s in {} of {} tries; the median is {:.1f} s",
                               team == CharacterTeam::Player ? "dragged up, the player stands" : "the enemy gets up",
                               inTime, tries, seconds[seconds.size() / 2]));
    }

    const SeedRange seeds = soak.Seeds({1, 200});
    const int count = seeds.Count;
    const std::vector fights = play("fighting", seeds, &Fight);
    soak.Check(std::ssize(fights) == count,
               fmt::format("{} of {} fights end with no NaN, nothing under the floor, nobody out of view and, after "
                           "the kill, neither fighter inside the other; the longest takes {:.0f} s, and the highest "
                           "chest is at {:.1f} m",
                           fights.size(), count, Column(fights, "seconds").back(), Column(fights, "height").back()));
}

}  // namespace

void SoakFights(Soak& soak) {
    for (const float frameRate : {30.0f, 60.0f, 144.0f}) SoakAtFrameRate(soak, frameRate);
}

}  // namespace knockabout

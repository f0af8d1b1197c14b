/*
 * Plays every level over a range of seeds and checks that the results are balanced. PlayLevels
 * turns levels and seeds into trials, each of which starts its own game in PlayLevel and returns
 * one fight as JSON. SoakBalance sorts the fights into Records by level and by hands, does the
 * same for a player who does not fight, prints both tables and then checks the win rates and
 * lengths against fixed bounds.
 */
#include <algorithm>
#include <map>

#include "metagame/rewards/reward_so.h"
#include "metagame/skins/skin_handlers.h"
#include "playtest/level_choice.h"
#include "playtest/player.h"
#include "soak/runs.h"
#include "soak/soak.h"

namespace knockabout {
namespace {

/// Each level plays seeds of its own, after the level's number times this.
constexpr std::uint64_t LevelSeedStride = SeedChoice::Max;

/// The fights of one row of the table.
class Record {
public:
    void Add(const nlohmann::json& fight) {
        _wins += fight["isWon"].get<bool>();
        const float seconds = fight["seconds"];
        // Inserting in order keeps the times sorted, so the median and the longest are read off by
        // position: 12 added to {8, 15} gives {8, 12, 15}.
        _seconds.insert(std::ranges::upper_bound(_seconds, seconds), seconds);
    }

    int Count() const { return static_cast<int>(_seconds.size()); }
    float WinPercent() const { return _seconds.empty() ? 0 : 100.0f * _wins / Count(); }
    // For an even count this is the upper of the two middle values: of {8, 12, 15, 20} it is 15.
    float MedianSeconds() const { return _seconds.empty() ? 0 : _seconds[_seconds.size() / 2]; }
    float LongestSeconds() const { return _seconds.empty() ? 0 : _seconds.back(); }

    std::string Row(std::string_view name) const {
        return fmt::format("{:<16}{:>7}{:>7.0f}{:>10.1f}{:>11.1f}", name, Count(), WinPercent(), MedianSeconds(),
                           LongestSeconds());
    }

private:
    int _wins = 0;
    std::vector<float> _seconds;
};

using Records = std::map<std::string, Record>;

nlohmann::json PlayLevel(const PlaytestOptions& options, const LevelPlace& level, const PlayStyle& style) {
    Playtest game(options);
    RestartAt(game, level);
    Player player(game, style);
    player.EnterFight();
    // Read once the fight is entered and before it is played, so the result is filed under the
    // hands that the fight starts with.
    const std::string hands = HandsResourceHandler::Instance().UsedSkinReward().Id();
    const FightResult fight = player.Fight();
    RequireNoErrors(game);
    return {{"level", fight.Level},
            {"isTutorial", level.IsTutorial},
            {"hands", hands},
            {"isWon", fight.IsWon},
            {"seconds", fight.Seconds}};
}

std::vector<nlohmann::json> PlayLevels(Soak& soak, const std::vector<LevelPlace>& levels, SeedRange seeds,
                                       PlayStyle style) {
    std::vector<Trial> trials;
    for (std::uint64_t number = 0; const LevelPlace& level : levels) {
        // No two levels share a seed, or all of them would be played with the same few hands.
        const std::uint64_t levelSeeds = ++number * LevelSeedStride;
        // With a stride of S and seeds from 1, the first level plays from S + 1 and the second
        // from 2S + 1. The ranges stay apart only while a level's seeds number no more than S.
        for (std::uint64_t seed = levelSeeds + seeds.First; seed < levelSeeds + seeds.End(); ++seed) {
            trials.push_back({fmt::format("{}, seed {}", level.Name, seed),
                              [=, options = soak.GameOptions(seed)] { return PlayLevel(options, level, style); }});
        }
    }
    return soak.Play(trials);
}

void PrintHeading(std::string_view name) {
    fmt::print("{:<16}{:>7}{:>7}{:>10}{:>11}\n", name, "fights", "won %", "median s", "longest s");
}

bool IsBetween(float value, float least, float most) {
    return value >= least && value <= most;
}

}  // namespace

void SoakBalance(Soak& soak) {
    std::vector<LevelPlace> levels;
    std::vector<std::string> ordinaryHands;
    {
        // This game lives just long enough to read the levels and skins, which are copied out as
        // values and ids, and is gone before any trial starts.
        const Playtest game(soak.GameOptions(1));
        levels = LevelPlaces();
        for (const auto& hands : HandsResourceHandler::Instance().AvailableSkins()) {
            const IFactoryReward& part = *hands.As<IFactoryReward>();
            if (!part.IsEpic()) ordinaryHands.push_back(part.Id());
        }
    }
    std::vector<LevelPlace> mainLevels = levels;
    // The tutorial is judged by its own check, and the idle player is not sent through it, so
    // idleByLevel has figures for main levels only.
    std::erase_if(mainLevels, [](const LevelPlace& level) { return level.IsTutorial; });

    // Over twenty seeds a level's figure is off by ten points either way through luck alone.
    const SeedRange seeds = soak.Seeds({1, 100});
    const std::vector fights = PlayLevels(soak, levels, seeds, {});
    Records byLevel, byHands, idleByLevel;
    Record tutorial, idle;
    for (const nlohmann::json& fight : fights) {
        // Tutorial fights count for their level but not for their hands, whose figures would
        // otherwise be lifted by easy wins.
        byLevel[fight["level"]].Add(fight);
        (fight["isTutorial"] ? tutorial : byHands[fight["hands"]]).Add(fight);
    }
    // As many, since the two are compared level by level.
    const std::vector idleFights = PlayLevels(soak, mainLevels, seeds, {.Fights = false});
    for (const nlohmann::json& fight : idleFights) {
        idleByLevel[fight["level"]].Add(fight);
        idle.Add(fight);
    }

    PrintHeading("level");
    for (const LevelPlace& level : levels) {
        fmt::print("{}", byLevel[level.Name].Row(level.Name));
        if (!level.IsTutorial) fmt::print("   {:>3.0f} % by doing nothing", idleByLevel[level.Name].WinPercent());
        fmt::print("\n");
    }
    PrintHeading("hands");
    for (const std::string& hands : ordinaryHands) fmt::print("{}\n", byHands[hands].Row(hands));
    fmt::print("{}\n", idle.Row("doing nothing"));

    // Records are filed under the level name that the fight reports and looked up by the name in
    // LevelPlace. The two must agree, or the lookup makes an empty record that reads as 0 %.
    const auto won = [&](const LevelPlace& level) { return byLevel[level.Name].WinPercent(); };
    const auto isFair = [&](const LevelPlace& level) { return IsBetween(won(level), 40, 90); };
    // A boss passes by itself. Any other level is held against the bosses of its own location: won
    // 60 times in 100, it passes beside a boss won 55 times and fails beside one won 65 times.
    const auto isEasierThanItsBoss = [&](const LevelPlace& level) {
        return level.IsBoss || std::ranges::all_of(mainLevels, [&](const LevelPlace& other) {
                   return !other.IsBoss || other.Location != level.Location || won(other) <= won(level);
               });
    };
    const auto lastsWell = [&](const LevelPlace& level) {
        return IsBetween(byLevel[level.Name].MedianSeconds(), 10, 40);
    };
    // Hands that no main fight was played with have an empty record at 0 %, so they fail here as
    // well.
    const auto goesEitherWay = [&](const std::string& hands) {
        return byHands[hands].WinPercent() > 0 && byHands[hands].WinPercent() < 100;
    };
    const auto beatsTheIdle = [&](const LevelPlace& level) { return idleByLevel[level.Name].WinPercent() < 50; };
    // The difference is in percentage points: 62 against 45 passes with 17, and 50 against 40
    // fails with 10.
    const auto rewardsPlaying = [&](const LevelPlace& level) {
        return won(level) - idleByLevel[level.Name].WinPercent() >= 15;
    };

    soak.Check(tutorial.WinPercent() >= 95, "the tutorial is won at least 95 times in 100");
    soak.Check(std::ranges::all_of(mainLevels, isFair), "every main level is won 40 to 90 times in 100");
    soak.Check(std::ranges::all_of(mainLevels, isEasierThanItsBoss), "no level is harder than the boss it leads to");
    soak.Check(std::ranges::all_of(levels, lastsWell), "the median fight of every level lasts 10 to 40 s");
    soak.Check(std::ssize(fights) == std::ssize(levels) * seeds.Count &&
                   std::ssize(idleFights) == std::ssize(mainLevels) * seeds.Count,
               "every fight ends, also where the player does nothing");
    soak.Check(std::ranges::all_of(ordinaryHands, goesEitherWay), "no ordinary hands always win or always lose");
    // Doubling the count asks for a strict majority without division: of 12 levels 6 are too few,
    // as 12 > 12 is false, and 7 are enough.
    soak.Check(2 * std::ranges::count_if(mainLevels, beatsTheIdle) > std::ssize(mainLevels),
               "a player who does nothing loses most main levels");
    soak.Check(std::ranges::all_of(mainLevels, rewardsPlaying),
               "on every main level a player who plays wins at least 15 times in 100 more than one who does nothing");
}

}  // namespace knockabout

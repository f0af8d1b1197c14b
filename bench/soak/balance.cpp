#include <algorithm>
#include <map>

#include "metagame/skins/skin_handlers.h"
#include "playtest/level_choice.h"
#include "playtest/player.h"
#include "soak/runs.h"
#include "soak/soak.h"

namespace knockabout {
namespace {

/// The fights of one row of the table.
class Record {
public:
    void Add(const nlohmann::json& fight) {
        _wins += fight["isWon"].get<bool>();
        const float seconds = fight["seconds"];
        _seconds.insert(std::ranges::upper_bound(_seconds, seconds), seconds);
    }

    int Count() const { return static_cast<int>(_seconds.size()); }
    float WinPercent() const { return _seconds.empty() ? 0 : 100.0f * _wins / Count(); }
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
    const std::string hands = HandsResourceHandler::Instance().UsedSkinReward().Id();
    const FightResult fight = player.Fight();
    RequireNoErrors(game);
    return {{"level", fight.Level}, {"hands", hands}, {"isWon", fight.IsWon}, {"seconds", fight.Seconds}};
}

std::vector<nlohmann::json> PlayLevels(Soak& soak, const std::vector<LevelPlace>& levels, int seeds, PlayStyle style) {
    std::vector<Trial> trials;
    for (int number = 0; const LevelPlace& level : levels) {
        // No two levels share a seed, or all of them would be played with the same few hands.
        for (int seed = ++number * 1000, end = seed + seeds; seed < end; ++seed) {
            trials.push_back({fmt::format("{}, seed {}", level.Name, seed),
                              [=, options = soak.GameOptions(seed)] { return PlayLevel(options, level, style); }});
        }
    }
    return soak.Play(trials);
}

}  // namespace

void SoakBalance(Soak& soak) {
    const std::vector<LevelPlace> levels = [&] {
        const Playtest game(soak.GameOptions(1));
        return LevelPlaces();
    }();
    Records byLevel;
    for (const nlohmann::json& fight : PlayLevels(soak, levels, soak.SeedCount(20), {})) {
        byLevel[fight["level"]].Add(fight);
    }
    for (const LevelPlace& level : levels) fmt::print("{}\n", byLevel[level.Name].Row(level.Name));
}

}  // namespace knockabout

#include <algorithm>
#include <array>

#include "engine/core/event.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "framework/core/pools/pool_manager.h"
#include "playtest/player.h"
#include "soak/runs.h"
#include "soak/soak.h"

namespace knockabout {
namespace {

using Json = nlohmann::json;

constexpr int Levels = 300;
constexpr int Stretch = 100;

struct Holdings {
    const char* Name;
    double (*Measure)();
    /// How much the last stretch may hold over the one before: a leak of one a level would add a hundred.
    double Slack;
    /// Counted at the menu, where each level leaves the game as it found it, or also in the fights.
    bool IsCountedInFights;
};

/// What waits in the pools follows the busiest moment so far, not the number of levels played, so it is left out.
double UnpooledObjects() {
    const auto pooled = PoolManager::Instance().Owner().Tree(Search::IncludeInactive).size();
    return App().GetScene().ObjectCount() - static_cast<double>(pooled);
}

constexpr std::array Watched{
    // Some of the parts that the conveyor deals are made of more pieces than others.
    Holdings{"objects", &UnpooledObjects, 10, false},
    Holdings{"listeners", [] { return double(EventBase::TotalListeners()); }, 0, false},
    Holdings{"bodies", [] { return double(App().Physics().BodyCount()); }, 0, false},
    // What the allocator keeps back.
    Holdings{"MiB", &ResidentMebibytes, 4, true},
};

/// Level after level in one game: the most of everything held in each stretch.
Json PlayInARow(const PlaytestOptions& options) {
    constexpr int Every = 30;
    Playtest game(options);
    Player player(game);
    std::array<double, Watched.size()> most{};
    const auto look = [&](bool isInFight) {
        for (std::size_t i = 0; i < Watched.size(); ++i) {
            if (!isInFight || Watched[i].IsCountedInFights) most[i] = std::max(most[i], Watched[i].Measure());
        }
    };
    game.CallAfterEveryFrame([&, frame = 0]() mutable {
        if (++frame % Every == 0) look(true);
    });
    Json stretches = Json::array();
    for (int played = 1; played <= Levels; ++played) {
        player.Play(1);
        look(false);
        if (played % Stretch > 0) continue;
        Json stretch;
        for (std::size_t i = 0; i < Watched.size(); ++i) stretch[Watched[i].Name] = std::exchange(most[i], 0);
        stretches.push_back(stretch);
    }
    game.CallAfterEveryFrame({});
    RequireNoErrors(game);
    return stretches;
}

}  // namespace

void SoakLevels(Soak& soak) {
    const std::vector<Json> results =
        soak.Play({{"levels in a row", [&] { return PlayInARow(soak.GameOptions(1)); }, 7200}});
    if (results.empty()) return;
    const Json& stretches = results.front();
    fmt::print("{:<12}", "levels");
    for (const Holdings& holdings : Watched) fmt::print("{:>11}", holdings.Name);
    fmt::print("\n");
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        fmt::print("{:<12}", fmt::format("{}-{}", i * Stretch + 1, (i + 1) * Stretch));
        for (const Holdings& holdings : Watched) fmt::print("{:>11.0f}", stretches[i][holdings.Name].get<double>());
        fmt::print("\n");
    }
    for (const Holdings& holdings : Watched) {
        const double before = stretches[stretches.size() - 2][holdings.Name];
        const double last = stretches.back()[holdings.Name];
        soak.Check(last <= before + holdings.Slack,
                   fmt::format("over {} levels in a row the most {} held levels off: {:.0f}, then {:.0f}", Levels,
                               holdings.Name, before, last));
    }
}

}  // namespace knockabout

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/storage/save_faults.h"
#include "engine/storage/save_store.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/finish/level_finish_controller.h"
#include "gameplay/levels/level.h"
#include "metagame/resources/currencies.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/skins/skin_handlers.h"
#include "metagame/skins/skin_reward_interface.h"
#include "playtest/game_view.h"
#include "playtest/level_choice.h"
#include "playtest/player.h"
#include "services/ads/advertisement_manager.h"
#include "services/statistics/statistics_manager.h"
#include "soak/runs.h"
#include "soak/soak.h"

namespace knockabout {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

/// Far more than any action writes; a run that goes on past it has lost its way.
constexpr std::int64_t MostKillPoints = 5000;
constexpr float SettlingTime = 0.3f;

/// `isWornKept` is false for the factory's parts, which every visit to the menu takes off.
template <class Handler>
Json KindHolding(bool isWornKept = true) {
    const Handler& handler = Handler::Instance();
    Json owned = Json::array(), progress = Json::object();
    for (const Ref<RewardSO>& reward : handler.AvailableSkins()) {
        const auto* skin = dynamic_cast<const ISkinReward*>(reward.Get());
        if (!skin) continue;
        if (handler.HasResource(SkinValue(skin->Id()))) owned.push_back(skin->Id());
        for (int way = 0; way <= static_cast<int>(SkinGetType::None); ++way) {
            const int value = skin->GetSkinProgressInfo(static_cast<SkinGetType>(way)).Value;
            if (value != 0) progress[skin->Id()][std::to_string(way)] = value;
        }
    }
    return {{"owned", owned},
            {"worn", isWornKept ? handler.UsedSkin() : ""},
            {"progress", progress},
            {"prize", handler.LastProgressRewardId()}};
}

/// Everything that a player would miss, or find twice: what the game holds in memory is what it has saved once the
/// frame is over.
Json Holdings() {
    const StatisticsManager& statistics = StatisticsManager::Instance();
    Json results = Json::object();
    using Results = std::map<std::string, CommonLevelSaveInfo>;
    for (const auto& [level, result] : App().Saves().Load<Results>("common_levels_progress")) {
        results[level] = {result.Progress, result.IsCompleted, result.Time};
    }
    Json randomUnlocks = Json::object();
    for (const char* section : {"sets_coins", "sets_lucky", "sets_premium", "hairs", "gloves", "cloaks", "fatality"}) {
        randomUnlocks[section] = App().Saves().Load(std::string(section) + "_opened_by_button_count", 0);
    }
    return {
        {"wins", statistics.CompletedLevelsCount()},
        {"bonusWins", statistics.CompletedBonusLevelsCount()},
        {"location", statistics.CurrentLocationIndex()},
        {"level", statistics.CurrentLocationLevelIndex()},
        {"results", results},
        {"coins", MainMoneyHandler::Instance().Balance()},
        {"premium", PremiumMoneyHandler::Instance().Balance()},
        {"keys", KeysCurrencyHandler::Instance().Balance()},
        {"randomUnlocks", randomUnlocks},
        {"sets", KindHolding<SetsSkinResourceHandler>()},
        {"gloves", KindHolding<GlovesSkinResourceHandler>()},
        {"hairs", KindHolding<HairsSkinResourceHandler>()},
        {"cloaks", KindHolding<CloakSkinResourceHandler>()},
        {"fatalities", KindHolding<FatalitySkinResourceHandler>()},
        {"hands", KindHolding<HandsResourceHandler>(false)},
        {"legs", KindHolding<LegsResourceHandler>(false)},
    };
}

void Tap(Playtest& game, const std::string& target) {
    game.TapWhenReady(target, 10);
    game.Wait(SettlingTime);
}

void WatchVideo(Playtest& game, const std::string& target) {
    game.Until([] { return AdvertisementManager::Instance().CurrentAdvertisement().IsVideoReady(); }, "a video", 10);
    game.TapWhenReady(target, 10);
    game.Until("targets", "AdClose", 2);
    game.Until([] { return !FindTarget("AdClose"); }, "the end of the video", 10);
    game.Wait(SettlingTime);
}

void EarnCoins(Playtest& game, int coins) {
    for (int levels = 0; Coins() < coins; ++levels) {
        if (levels > 30) throw PlaytestFailure(fmt::format("{} coins took more than 30 levels", coins));
        Player(game).Play(1);
    }
}

FightResult WinFight(Player& player) {
    const FightResult result = player.Fight();
    if (!result.IsWon) throw PlaytestFailure("The fight in " + result.Level + " was lost");
    return result;
}

/// One thing that a player does, and that has to be saved whole. `Act` marks where a part of it that stands on its
/// own is done: a kill may leave the game at any of these marks, and nowhere between them.
struct Action {
    std::string Name;
    std::string Scene = "start";
    /// Once, on new saves, with no kill.
    std::function<void(Playtest&)> Prepare = [](Playtest&) {};
    /// On the prepared saves, to the moment of the action; no kill either.
    std::function<void(Playtest&)> Approach;
    std::function<void(Playtest&, const std::function<void()>& mark)> Act;
};

void BuyInShop(Playtest& game, const char* shop, const char* skin, const std::function<void()>& mark) {
    Tap(game, shop);
    game.Until("targets", skin, 5);
    Tap(game, skin);
    mark();
    Tap(game, "Close");
    game.Until("screen", "MenuScreen", 5);
}

std::vector<Action> Actions() {
    std::vector<Action> actions;
    actions.push_back({
        .Name = "a set bought in the robot shop",
        .Prepare = [](Playtest& game) { EarnCoins(game, 180); },
        .Approach = [](Playtest&) {},
        .Act = [](Playtest& game, const auto& mark) { BuyInShop(game, "SetsShop", "cat", mark); },
    });
    actions.push_back({
        .Name = "a fatality bought in its shop",
        .Prepare = [](Playtest& game) { EarnCoins(game, 350); },
        .Approach = [](Playtest&) {},
        .Act = [](Playtest& game, const auto& mark) { BuyInShop(game, "FatalityShop", "rocket", mark); },
    });
    actions.push_back({
        .Name = "a random unlock in the robot shop",
        .Prepare = [](Playtest& game) { EarnCoins(game, 250); },
        .Approach =
            [](Playtest& game) {
                Tap(game, "SetsShop");
                Tap(game, "LuckyTab");
                game.Until("targets", "UnlockRandom", 5);
            },
        .Act =
            [](Playtest& game, const auto& mark) {
                // Paid and owned at once; worn when the search ends, unless the shop is left before.
                game.Tap("UnlockRandom");
                mark();
                game.Until([] { return !IsInputBlocked(); }, "the search's end", 10);
                game.Wait(SettlingTime);
                mark();
                Tap(game, "Close");
                game.Until("screen", "MenuScreen", 5);
            },
    });
    actions.push_back({
        .Name = "a plain win",
        .Approach = [](Playtest& game) { Player(game).EnterFight(); },
        .Act =
            [](Playtest& game, const auto& mark) {
                Player player(game);
                WinFight(player);
                mark();
                player.ReturnToMenu();
            },
    });
    actions.push_back({
        .Name = "a boss won with its fatality",
        .Prepare =
            [](Playtest& game) {
                const std::vector<LevelPlace> levels = LevelPlaces();
                RestartAt(game, *std::ranges::find(levels, true, &LevelPlace::IsBoss));
            },
        .Approach = [](Playtest& game) { Player(game).EnterFight(); },
        .Act =
            [](Playtest& game, const auto& mark) {
                Player player(game, {.HitsMeter = true});
                WinFight(player);
                mark();
                player.ReachFinishScreen();
                const auto* level = CommonLevelsManager::Instance().GetCurrentLevel<Level>();
                if (!level->GetLevelFinishController().IsFatalityCompleted()) {
                    throw PlaytestFailure("The boss was won without its fatality");
                }
                player.ReturnToMenu();
            },
    });
    actions.push_back({
        .Name = "the video that takes a full prize outfit",
        .Prepare =
            [](Playtest& game) {
                // Three wins of a quarter each, so that the fourth fills it.
                for (int wins = 0; wins < 3;) wins += Player(game).Play(1).front().IsWon;
            },
        .Approach =
            [](Playtest& game) {
                Player player(game);
                player.EnterFight();
                WinFight(player);
                player.ReachFinishScreen();
                game.Until("targets", "Get", 15);
            },
        .Act =
            [](Playtest& game, const auto& /*mark*/) {
                WatchVideo(game, "Get");
                game.Until("state", "Menu", 10);
            },
    });
    actions.push_back({
        .Name = "a visit to the chest room",
        .Scene = "samples",
        // Nothing in the game gives keys.
        .Prepare = [](Playtest&) { KeysCurrencyHandler::Instance().AddResource(5); },
        .Approach = [](Playtest& game) { game.Wait(1); },
        .Act =
            [](Playtest& game, const auto& mark) {
                Tap(game, "ChestRoom");
                mark();
                for (int chest = 1; chest <= 9; ++chest) {
                    if (chest > 1 && chest % 3 == 1) WatchVideo(game, "MoreKeys");
                    game.TapWhenReady("Chest" + std::to_string(chest), 10);
                    // A chest of coins pays when they have flown to the counter.
                    game.Wait(2.5f);
                    mark();
                }
                Tap(game, "Close");
            },
    });
    return actions;
}

void Say(int pipe, const std::string& line) {
    const std::string text = line + "\n";
    if (write(pipe, text.data(), text.size()) < 0) std::_Exit(EXIT_FAILURE);
}

std::vector<std::string> ReadLines(int pipe) {
    std::string said;
    char buffer[4096];
    for (ssize_t read = 0; (read = ::read(pipe, buffer, sizeof buffer)) != 0;) {
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) break;
        said.append(buffer, static_cast<std::size_t>(read));
    }
    std::vector<std::string> lines;
    for (std::size_t start = 0, end = 0; (end = said.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(said.substr(start, end - start));
    }
    return lines;
}

PlaytestOptions OnSaves(PlaytestOptions options, const Action& action, const fs::path& saves) {
    options.DataFolder = saves;
    options.Scene = action.Scene;
    return options;
}

/// The game started again on these saves.
Json RestartedHoldings(const PlaytestOptions& options) {
    const Playtest game(options);
    RequireNoErrors(game);
    return Holdings();
}

struct Attempt {
    bool IsKilled = false;
    /// What it held when the action began, at each mark, and at the end; only complete when it was not killed.
    std::vector<Json> Holdings;
    /// For a run that is not killed, what it held after each frame that changed it.
    std::vector<Json> Frames;
};

/// The action in a game of its own, killed at its `killPoint`-th write to the saves, or not at all for 0.
Attempt Try(const Action& action, const PlaytestOptions& options, std::int64_t killPoint) {
    int ends[2];
    if (pipe(ends) != 0) throw PlaytestFailure("No pipe");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw PlaytestFailure("Cannot start a game");
    if (child == 0) {
        close(ends[0]);
        try {
            {
                Playtest game(options);
                action.Approach(game);
                RequireNoErrors(game);
                // Where the action starts from is on the disk, however far the writer has fallen behind.
                App().Saves().Flush();
                Json held = Holdings();
                Say(ends[1], held.dump());
                if (killPoint > 0) SaveFaults::KillAtWrite(SaveFaults::WritesSoFar() + killPoint);
                if (killPoint == 0) {
                    game.CallAfterEveryFrame([&] {
                        if (Json now = Holdings(); now != held) Say(ends[1], "frame " + (held = std::move(now)).dump());
                    });
                }
                action.Act(game, [&] {
                    game.Step();
                    Say(ends[1], Holdings().dump());
                });
                game.Step();
                RequireNoErrors(game);
                Say(ends[1], Holdings().dump());
                // Still armed while it closes: the last frames' saves may be on their way to the disk until then.
            }
            SaveFaults::KillAtWrite(0);
            Say(ends[1], "done");
        } catch (const std::exception& failure) {
            Say(ends[1], fmt::format("failed: {}", failure.what()));
        }
        std::_Exit(EXIT_SUCCESS);
    }
    close(ends[1]);
    std::vector<std::string> lines = ReadLines(ends[0]);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);

    if (!lines.empty() && lines.back().starts_with("failed")) throw PlaytestFailure(lines.back());
    Attempt attempt{.IsKilled = lines.empty() || lines.back() != "done"};
    if (attempt.IsKilled && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
        throw PlaytestFailure("The game ended early");
    }
    if (!attempt.IsKilled) lines.pop_back();
    for (const std::string& line : lines) {
        if (line.starts_with("frame ")) {
            attempt.Frames.push_back(Json::parse(line.substr(6)));
        } else {
            attempt.Holdings.push_back(Json::parse(line));
        }
    }
    return attempt;
}

/// What differs between two holdings, for the report.
std::string Difference(const Json& found, const std::vector<Json>& allowed) {
    const Json patch = Json::diff(allowed.front(), found);
    const Json towardsEnd = Json::diff(allowed.back(), found);
    return fmt::format("from before: {}; from after: {}", patch.dump(), towardsEnd.dump());
}

/// Kills the action at each of its writes in turn, until it runs to its end.
Json KillAtEveryWrite(const Action& action, PlaytestOptions options) {
    const TemporaryFolder base, work;
    {
        Playtest game(OnSaves(options, action, base.Path()));
        action.Prepare(game);
        RequireNoErrors(game);
    }
    const auto freshSaves = [&] {
        fs::remove_all(work.Path());
        fs::copy(base.Path(), work.Path(), fs::copy_options::recursive);
        return OnSaves(options, action, work.Path());
    };

    const PlaytestOptions first = freshSaves();
    const Attempt whole = Try(action, first, 0);
    if (RestartedHoldings(first) != whole.Holdings.back()) {
        throw PlaytestFailure(action.Name + ": the game holds more than it saved");
    }
    std::vector<Json> allowed;
    for (const Json& holding : whole.Holdings) {
        if (allowed.empty() || allowed.back() != holding) allowed.push_back(holding);
    }
    if (allowed.size() < 2) throw PlaytestFailure(action.Name + ": the action changed nothing");
    // The saves of one frame are kept or lost together, so a part that is spread over frames can be torn.
    Json torn = Json::array();
    for (const Json& frame : whole.Frames) {
        if (std::ranges::find(allowed, frame) == allowed.end()) torn.push_back(Difference(frame, allowed));
    }

    Json failures = Json::array();
    std::int64_t killPoint = 1;
    for (;; ++killPoint) {
        if (killPoint > MostKillPoints) throw PlaytestFailure(action.Name + ": never runs to its end");
        const PlaytestOptions killed = freshSaves();
        if (!Try(action, killed, killPoint).IsKilled) break;
        const Json found = RestartedHoldings(killed);
        if (std::ranges::find(allowed, found) == allowed.end()) {
            failures.push_back({{"write", killPoint}, {"difference", Difference(found, allowed)}});
        }
    }
    return {{"action", action.Name},
            {"killPoints", killPoint - 1},
            {"parts", allowed.size() - 1},
            {"frames", whole.Frames.size()},
            {"torn", torn},
            {"failures", failures}};
}

}  // namespace

void SoakKills(Soak& soak) {
    std::vector<Trial> trials;
    for (const Action& action : Actions()) {
        trials.push_back(
            {action.Name, [&soak, action] { return KillAtEveryWrite(action, soak.GameOptions(1)); }, 7200});
    }
    for (const nlohmann::json& result : soak.Play(trials)) {
        const nlohmann::json& failures = result["failures"];
        const nlohmann::json& torn = result["torn"];
        for (const nlohmann::json& frame : torn)
            fmt::print("       a frame between its parts: {}\n", frame.get<std::string>());
        for (const nlohmann::json& failure : failures) {
            fmt::print("       killed at write {}: {}\n", failure["write"].get<int>(),
                       failure["difference"].get<std::string>());
        }
        soak.Check(failures.empty() && torn.empty(),
                   fmt::format("{}: {} part(s) saved in {} frame(s); killed at each of its {} writes, {} failed",
                               result["action"].get<std::string>(), result["parts"].get<int>(),
                               result["frames"].get<int>(), result["killPoints"].get<int>(), failures.size()));
    }
}

}  // namespace knockabout

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/application.h"
#include "engine/storage/save_store.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/skins/skin_handlers.h"
#include "playtest/game_view.h"
#include "playtest/player.h"
#include "soak/runs.h"
#include "soak/soak.h"

namespace knockabout {
namespace {

using Json = nlohmann::json;

constexpr int KillsPerTrial = 10;

template <class Handler>
void AddOwned(Json& skins) {
    const auto& notOwned = Handler::Instance().NotPurchasedSkins();
    for (const Ref<RewardSO>& skin : Handler::Instance().AvailableSkins()) {
        if (std::ranges::find(notOwned, skin) == notOwned.end()) skins.push_back(skin->Id());
    }
}

/// What a player must never lose.
Json Holdings() {
    Json skins = Json::array();
    AddOwned<SetsSkinResourceHandler>(skins);
    AddOwned<HairsSkinResourceHandler>(skins);
    AddOwned<GlovesSkinResourceHandler>(skins);
    AddOwned<CloakSkinResourceHandler>(skins);
    AddOwned<FatalitySkinResourceHandler>(skins);
    AddOwned<HandsResourceHandler>(skins);
    AddOwned<LegsResourceHandler>(skins);
    return {{"completed", CompletedLevels()}, {"coins", Coins()}, {"skins", skins}};
}

void Say(int pipe, const std::string& line) {
    const std::string text = line + "\n";
    if (write(pipe, text.data(), text.size()) < 0) std::_Exit(EXIT_FAILURE);
}

/// Plays on the saves and says what it holds after every level, until it is killed.
[[noreturn]] void PlayUntilKilled(const PlaytestOptions& options, int pipe) {
    try {
        Playtest game(options);
        RequireNoErrors(game);
        Player player(game);
        for (;;) {
            // What it holds on disk: the saves of the last frames may still be on their way.
            App().Saves().Flush();
            Say(pipe, Holdings().dump());
            player.Play(1);
        }
    } catch (const std::exception& failure) {
        Say(pipe, fmt::format("failed: {}", failure.what()));
    }
    std::_Exit(EXIT_FAILURE);
}

/// The last thing that the killed game said.
std::string LastWord(int pipe) {
    std::string said;
    char buffer[4096];
    for (ssize_t read = 0; (read = ::read(pipe, buffer, sizeof buffer)) != 0;) {
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) break;
        said.append(buffer, static_cast<std::size_t>(read));
    }
    if (said.empty()) return {};
    said.pop_back();
    return said.substr(said.rfind('\n') + 1);
}

/// Games killed at random moments on the same saves; each start must keep what the one before had said it held.
Json KillAgainAndAgain(PlaytestOptions options) {
    const TemporaryFolder saves;
    options.DataFolder = saves.Path();
    RandomSource dice(options.Seed);
    Json before = {{"completed", 0}, {"coins", 0}, {"skins", Json::array()}};
    for (int killed = 0; killed < KillsPerTrial; ++killed) {
        int ends[2];
        if (pipe(ends) != 0) throw PlaytestFailure("No pipe");
        std::fflush(nullptr);
        options.Seed = options.Seed * 31 + 7;
        const pid_t game = fork();
        if (game < 0) throw PlaytestFailure("Cannot start a game");
        if (game == 0) {
            close(ends[0]);
            PlayUntilKilled(options, ends[1]);
        }
        close(ends[1]);
        std::this_thread::sleep_for(std::chrono::duration<float>(dice.Range(0.05f, 6.0f)));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        const std::string word = LastWord(ends[0]);
        close(ends[0]);
        if (word.starts_with("failed")) throw PlaytestFailure(fmt::format("after {} kills, {}", killed, word));
        if (!word.empty()) before = Json::parse(word);

        const Playtest restarted(options);
        RequireNoErrors(restarted);
        const Json after = Holdings();
        for (const Json& skin : before["skins"]) {
            if (std::ranges::find(after["skins"], skin) == after["skins"].end()) {
                throw PlaytestFailure(fmt::format("after {} kills the skin {} is lost", killed + 1, skin.dump()));
            }
        }
        if (after["completed"] < before["completed"] || after["coins"] < before["coins"]) {
            throw PlaytestFailure(fmt::format("after {} kills {} became {}", killed + 1, before.dump(), after.dump()));
        }
        before = after;
    }
    return {{"levels", before["completed"]}, {"skins", before["skins"].size()}};
}

}  // namespace

void SoakKills(Soak& soak) {
    std::vector<Trial> trials;
    const int seeds = soak.SeedCount(20);
    for (int seed = 1; seed <= seeds; ++seed) {
        trials.push_back({fmt::format("kills, seed {}", seed),
                          [&, options = soak.GameOptions(seed)] { return KillAgainAndAgain(options); }});
    }
    const auto results = soak.Play(trials);
    int levels = 0, skins = 0;
    for (const auto& result : results) {
        levels += result["levels"].get<int>();
        skins += result["skins"].get<int>();
    }
    soak.Check(std::ssize(results) == seeds,
               fmt::format("{} games killed at random moments all started again with every win and skin they had "
                           "saved: {} levels and {} skins kept in all",
                           seeds * KillsPerTrial, levels, skins));
}

}  // namespace knockabout

#include <algorithm>

#include "soak/runs.h"
#include "soak/soak.h"
#include "support/child_process.h"

namespace knockabout {
namespace {

using Json = nlohmann::json;

/// Game time that each monkey plays.
constexpr int MonkeySeconds = 300;

struct Setting {
    std::string Scene;
    bool HasDebugMenu = false;
    bool HasNetwork = true;

    std::string Name() const {
        return fmt::format("{} scene, debug menu {}, network {}", Scene, HasDebugMenu ? "on" : "off",
                           HasNetwork ? "on" : "off");
    }
};

/// After the monkey, the game must still be playable: a whole level from the menu, or a screen free to touch.
std::string Script(const Setting& setting) {
    const char* playOn = setting.Scene == "start" ? "play 1" : "until blocked false 30";
    return fmt::format("monkey {}\n{}\nstate\n", MonkeySeconds, playOn);
}

/// A driver process of its own, so that a sanitized build's can be used; it fails on any logged error.
Json Prod(const std::string& driver, const Setting& setting, int seed) {
    std::vector<std::string> command{driver,
                                     "--seed",
                                     std::to_string(seed),
                                     "--scene",
                                     setting.Scene,
                                     "--network",
                                     setting.HasNetwork ? "on" : "off"};
    if (setting.HasDebugMenu) command.emplace_back("--debug-menu");
    command.emplace_back("-");
    const ProcessResult played = ChildProcess(command, Script(setting)).Wait();
    if (played.Status != 0) throw PlaytestFailure(fmt::format("exit status {}: {}", played.Status, played.Errors));
    const Json state = Json::parse(played.Output);
    if (state["targets"].empty()) throw PlaytestFailure("Nothing is left to touch: " + played.Output);
    return state;
}

}  // namespace

void SoakMonkeys(Soak& soak) {
    std::vector<Setting> settings;
    for (const char* scene : {"start", "samples"}) {
        for (const bool debugMenu : {false, true}) {
            for (const bool network : {true, false}) settings.push_back({scene, debugMenu, network});
        }
    }
    // Ten hours of game time in all, and the first seeds twice, to see that they come out the same.
    const int seeds = soak.SeedCount(15);
    constexpr int Repeated = 2;
    std::vector<Trial> trials;
    for (const Setting& setting : settings) {
        for (int seed = 1; seed <= seeds + std::min(Repeated, seeds); ++seed) {
            const int played = seed > seeds ? seed - seeds : seed;
            trials.push_back({fmt::format("monkey, {}, seed {}", setting.Name(), played),
                              [&, setting, played] { return Prod(soak.Driver(), setting, played); }});
        }
    }
    const std::vector<Json> states = soak.Play(trials);
    const int plays = static_cast<int>(settings.size()) * seeds;
    soak.Check(std::ssize(states) == std::ssize(trials),
               fmt::format("{} monkeys of {} s of game time ({:.1f} hours) in both scenes, with and without the debug "
                           "menu and the network, logged no error and left a game that plays on",
                           plays, MonkeySeconds, plays * MonkeySeconds / 3600.0));
    if (states.size() != trials.size()) return;

    int same = 0;
    for (std::size_t setting = 0, per = trials.size() / settings.size(); setting < settings.size(); ++setting) {
        for (int seed = 0; seed < std::min(Repeated, seeds); ++seed) {
            same += states[setting * per + seed] == states[setting * per + seeds + seed];
        }
    }
    const int repeats = static_cast<int>(settings.size()) * std::min(Repeated, seeds);
    soak.Check(same == repeats, fmt::format("{} of {} seeds played again came to the same final state", same, repeats));
}

}  // namespace knockabout

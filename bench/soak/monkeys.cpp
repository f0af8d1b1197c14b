#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <set>

#include "soak/runs.h"
#include "soak/soak.h"
#include "support/child_process.h"

namespace knockabout {
namespace {

using Json = nlohmann::json;

/// Phones held upright, from the smallest to the tallest, and one tablet on its side.
constexpr std::array Sizes{"540x960", "1080x1920", "720x1280", "1170x2532", "1920x1080"};
constexpr std::array FrameRates{30, 60, 120, 144};

/// One monkey: a driver and everything that it is started with.
struct Setting {
    std::string Driver;
    int Seed = 1;
    int Seconds = 0;
    std::string Size;
    int FrameRate = 60;
    bool HasNetwork = true;
    bool HasDebugMenu = false;
    std::string Scene;

    std::vector<std::string> Command() const {
        std::vector<std::string> command{Driver, "--seed",    std::to_string(Seed),      "--size",
                                         Size,   "--fps",     std::to_string(FrameRate), "--scene",
                                         Scene,  "--network", HasNetwork ? "on" : "off"};
        if (HasDebugMenu) command.emplace_back("--debug-menu");
        command.emplace_back("-");
        return command;
    }

    /// After the monkey, the game must still be playable: a whole level from the menu, or a screen free to touch.
    std::string Script() const {
        return fmt::format("monkey {}\n{}\nstate\n", Seconds, Scene == "start" ? "play 1" : "until blocked false 30");
    }

    /// What plays it again in a shell.
    std::string Repeat() const {
        std::string script = Script();
        for (std::size_t line = script.find('\n'); line != std::string::npos; line = script.find('\n', line + 2))
            script.replace(line, 1, "\\n");
        return fmt::format("printf '{}' | {}", script, fmt::join(Command(), " "));
    }
};

/// The settings are turned at different rates, so that the runs of a build meet most of their combinations.
Setting SettingOf(const std::string& driver, int run, int seed, int seconds) {
    return {.Driver = driver,
            .Seed = seed,
            .Seconds = seconds,
            .Size = Sizes[run % Sizes.size()],
            .FrameRate = FrameRates[run % FrameRates.size()],
            .HasNetwork = run % 3 != 2,
            .HasDebugMenu = run % 7 < 2,
            .Scene = run % 9 < 7 ? "start" : "samples"};
}

/// The last lines of what the driver wrote, which hold the error or the sanitizer's report.
std::string Tail(std::string_view text, int lines = 12) {
    while (text.ends_with('\n')) text.remove_suffix(1);
    std::size_t start = text.size();
    for (int line = 0; line < lines && start > 0; ++line) {
        const std::size_t newline = text.rfind('\n', start - 1);
        start = newline == std::string_view::npos ? 0 : newline;
    }
    return std::string(text.substr(start == 0 ? 0 : start + 1));
}

/// A driver process of its own, so that a sanitized build's can be used; it fails on a crash and on any logged error.
Json Prod(const Setting& setting, const std::string& build) {
    const auto started = std::chrono::steady_clock::now();
    const ProcessResult played = ChildProcess(setting.Command(), setting.Script()).Wait();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    if (played.Status != 0) {
        const char* what = played.Status > 128 ? "crashed" : "failed";
        throw PlaytestFailure(fmt::format("{} with status {}\n  again: {}\n{}", what, played.Status, setting.Repeat(),
                                          Tail(played.Errors)));
    }
    const Json state = Json::parse(played.Output);
    if (state["targets"].empty())
        throw PlaytestFailure(
            fmt::format("nothing is left to touch\n  again: {}\n{}", setting.Repeat(), played.Output));
    return {{"build", build}, {"seed", setting.Seed}, {"state", state}, {"seconds", took.count()}};
}

struct Build {
    std::string Name;
    std::string Driver;
    double Hours = 0;
    int Seconds = 0;  ///< Of game time, in each run.
    int FirstSeed = 1;
};

/// A sanitized driver is several times slower, so its runs are shorter, and there are fewer hours of them.
std::vector<Build> Builds(const Soak& soak) {
    std::vector<Build> builds{{"release", soak.Driver(), soak.MonkeyHours(), 1200, 1}};
    if (const std::string& sanitized = soak.SanitizedDriver(); !sanitized.empty())
        builds.push_back({"sanitized", sanitized, soak.SanitizedMonkeyHours(), 600, 50001});
    return builds;
}

}  // namespace

void SoakMonkeys(Soak& soak) {
    // The first runs of each build are played twice, to see that the same seed comes out the same.
    constexpr int Repeated = 2;
    const std::vector<Build> builds = Builds(soak);
    if (builds.size() == 1) fmt::print("       no sanitized driver: the release build's monkeys only\n");

    std::vector<Trial> trials;
    std::vector<SeedRange> seedsOf;
    for (const Build& build : builds) {
        const SeedRange seeds =
            soak.Seeds({build.FirstSeed, static_cast<int>(std::ceil(build.Hours * 3600 / build.Seconds))});
        seedsOf.push_back(seeds);
        const int runs = seeds.Count;
        if (runs == 0) continue;
        for (int run = 0; run < runs + std::min(Repeated, runs); ++run) {
            const int played = run >= runs ? run - runs : run;
            const Setting setting = SettingOf(build.Driver, played, seeds.First + played, build.Seconds);
            trials.push_back({fmt::format("{} monkey, seed {}", build.Name, setting.Seed),
                              [setting, name = build.Name] { return Prod(setting, name); },
                              // Even a sanitized driver plays faster than the clock.
                              static_cast<unsigned>(build.Seconds) + 600});
        }
    }
    const std::vector<Json> results = soak.Play(trials);

    for (std::size_t index = 0; index < builds.size(); ++index) {
        const Build& build = builds[index];
        const SeedRange seeds = seedsOf[index];
        const int runs = seeds.Count;
        if (runs == 0) continue;
        std::map<int, std::vector<Json>> bySeed;
        double wall = 0;
        int passed = 0;
        for (const Json& result : results) {
            if (result["build"] != build.Name) continue;
            ++passed;
            wall += result["seconds"].get<double>();
            bySeed[result["seed"].get<int>()].push_back(result["state"]);
        }
        std::set<std::string> sizes, others;
        std::set<int> rates;
        for (int run = 0; run < runs; ++run) {
            const Setting setting = SettingOf(build.Driver, run, 0, 0);
            sizes.insert(setting.Size);
            rates.insert(setting.FrameRate);
            others.insert(fmt::format("network {}", setting.HasNetwork ? "on" : "off"));
            if (setting.HasDebugMenu) others.insert("debug menu");
            others.insert(setting.Scene + " scene");
        }
        const int count = runs + std::min(Repeated, runs);
        const double hours = passed * build.Seconds / 3600.0;
        soak.Check(
            passed == count,
            fmt::format("{}: {} of {} monkeys of {} s (seeds {} to {}; {}; {} frames a second; {}) played {:.1f} "
                        "game hours with no crash or logged error, at {:.0f} game hours an hour of one process",
                        build.Name, passed, count, build.Seconds, seeds.First, seeds.End() - 1, fmt::join(sizes, ", "),
                        fmt::join(rates, ", "), fmt::join(others, ", "), hours, wall > 0 ? hours * 3600 / wall : 0.0));
        int same = 0;
        for (int seed = seeds.First; seed < seeds.First + std::min(Repeated, runs); ++seed) {
            const std::vector<Json>& states = bySeed[seed];
            same += states.size() == 2 && states[0] == states[1];
        }
        soak.Check(same == std::min(Repeated, runs),
                   fmt::format("{}: {} of {} seeds played again came to the same final state", build.Name, same,
                               std::min(Repeated, runs)));
    }
}

}  // namespace knockabout

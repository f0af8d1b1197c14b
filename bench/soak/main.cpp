/*
 * Reads the command line into one set of options, builds a Soak from them and plays the chosen
 * runs one after another. One table gives the subcommands, their help and the order of play.
 * Failed conditions gather in the Soak, so a run that fails doesn't stop the next, and the exit
 * status tells of them at the end.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "soak/runs.h"
#include "soak/soak.h"
#include "support/child_process.h"

namespace knockabout {
namespace {

struct LongRun {
    const char* Name;
    const char* Summary;
    void (*Run)(Soak&);
};

constexpr LongRun LongRuns[] = {
    {"fights", "The fighters stand, walk, get up and stay in view at any frame rate", &SoakFights},
    {"balance", "How often each level is won, and with which hands", &SoakBalance},
    {"levels", "Hundreds of levels in a row leave nothing behind", &SoakLevels},
    {"monkeys", "Random touches for hours break nothing, and the same seed plays the same", &SoakMonkeys},
    {"kills", "A player's action, killed at each of its writes, is saved whole or not at all", &SoakKills},
    {"damage", "Damaged saves and content are refused or survived, never a crash", &SoakDamage},
};

}  // namespace
}  // namespace knockabout

int main(int argc, char** argv) {
    using namespace knockabout;

    // `hardware_concurrency` may return 0 when the count is unknown. With no jobs `Soak::Play`
    // would never start a trial and would loop for good, so there is at least one.
    SoakOptions options{.Jobs = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1),
                        .Driver = BuiltProgram("playtest")};
    CLI::App commandLine("Plays Knockabout for longer than a test may. With no subcommand, it does every run.");
    commandLine.add_option("-j,--jobs", options.Jobs, "Processes at once (one a core)")->check(CLI::Range(1, 256));
    commandLine.add_option_function<std::string>(
        "--seeds",
        [&](const std::string& text) {
            try {
                options.Seeds = SeedChoice::Parse(text);
            } catch (const std::invalid_argument& failure) {
                // CLI11 reports its own error types as mistakes in the arguments, so the parser's
                // exception is passed on as one of them.
                throw CLI::ValidationError("--seeds", failure.what());
            }
        },
        "In place of each run's own seeds: FIRST, and on for as many as the run plays, or FIRST-LAST");
    commandLine.add_option("--assets", options.AssetsFolder, "Other content to play")->check(CLI::ExistingDirectory);
    commandLine.add_option("--driver", options.Driver, "The playtest driver for the monkeys")->check(CLI::ExistingFile);
    commandLine.add_option("--hours", options.MonkeyHours, "Of game time that the monkeys play with it")
        ->check(CLI::Range(0.0, 1000.0));
    // The sanitize preset's driver, when it has been built beside this one.
    if (const auto sanitized = std::filesystem::path(options.Driver).parent_path().parent_path() / "sanitize/playtest";
        std::filesystem::exists(sanitized))
        options.SanitizedDriver = sanitized;
    // The default is found before parsing, so `--driver` doesn't move it, while this option
    // replaces it. The empty string needs a check of its own, since it isn't an existing file.
    commandLine
        .add_option("--sanitized-driver", options.SanitizedDriver,
                    "A sanitized build's driver for more monkeys; empty for none")
        ->check(CLI::ExistingFile | CLI::IsMember({""}));
    commandLine.add_option("--sanitized-hours", options.SanitizedMonkeyHours, "Of game time that they play with it")
        ->check(CLI::Range(0.0, 1000.0));
    // Lets shared options follow a subcommand, as in `monkeys --hours 2`. Subcommands inherit this
    // when they are added, so it must come first.
    commandLine.fallthrough();
    for (const LongRun& run : LongRuns) commandLine.add_subcommand(run.Name, run.Summary);
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv)) return *status;

    Soak soak(options);
    for (const LongRun& run : LongRuns) {
        // Several subcommands play in the table's order, not in the order typed.
        if (!commandLine.get_subcommands().empty() && !commandLine.got_subcommand(run.Name)) continue;
        fmt::print("== {}: {}\n", run.Name, run.Summary);
        try {
            run.Run(soak);
        } catch (const std::exception& failure) {
            // What a trial throws ends in its own process; this catches what the run itself
            // throws, such as a failed fork.
            soak.Check(false, failure.what());
        }
    }
    return soak.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

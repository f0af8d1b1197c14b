/*
 * Plays trials in forked processes, so that a crash or a hang costs one trial and not the run.
 * Each child leaves its JSON result or its error in a file named after the trial's index, and the
 * parent reads these once all children have ended, which keeps the results in the trials' order.
 * Failures go through the same Check as the runs' own conditions, and it remembers them for the
 * exit status.
 */
#include "soak/soak.h"

#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <system_error>

#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace knockabout {
namespace {

/// The child leaves the trial's result in the file, or what it threw.
pid_t StartTrial(const Trial& trial, const std::filesystem::path& file) {
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "Cannot start a trial");
    if (child > 0) return child;

    int status = EXIT_SUCCESS;
    // Nothing here handles SIGALRM, so it kills a child that overruns, and `Play` reports that
    // signal as a hang.
    alarm(trial.Seconds);
    try {
        const std::string result = trial.Play().dump();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // `_Exit`, which runs no destructors.
        std::ofstream(file) << result;
    } catch (const std::exception& failure) {
        std::ofstream(file) << failure.what();
        status = EXIT_FAILURE;
    }
    std::fflush(nullptr);
    std::_Exit(status);  // What is on the stack belongs to the parent.
}

}  // namespace

SeedChoice SeedChoice::Parse(std::string_view text) {
    const auto number = [&](std::string_view digits) {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The digits must be used up: "500x" stops early and is refused, as are an empty text and
        // a number too big for an int.
        if (error != std::errc() || end != digits.data() + digits.size() || value < 1 || value > Max) {
            throw std::invalid_argument(fmt::format("seeds are numbers from 1 to {}: {}", Max, text));
        }
        return value;
    };
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return {number(text)};
    const SeedChoice choice{number(text.substr(0, dash)), number(text.substr(dash + 1))};
    if (*choice.Last < choice.First) throw std::invalid_argument(fmt::format("the range is empty: {}", text));
    return choice;
}

SeedRange Soak::Seeds(SeedRange usual) const {
    if (!_options.Seeds) return usual;
    const auto& [first, last] = *_options.Seeds;
    // "500-599" gives 100 seeds from 500; "500" alone keeps the run's usual count.
    return {first, last ? *last - first + 1 : usual.Count};
}

PlaytestOptions Soak::GameOptions(std::uint64_t seed, float frameRate) const {
    PlaytestOptions options{.Seed = seed, .FrameRate = frameRate};
    options.AssetsFolder = _options.AssetsFolder;
    return options;
}

std::vector<nlohmann::json> Soak::Play(const std::vector<Trial>& trials) {
    const TemporaryFolder folder;
    const auto fileOf = [&](std::size_t index) { return folder.Path() / std::to_string(index); };

    std::vector<int> statuses(trials.size());
    std::map<pid_t, std::size_t> running;
    for (std::size_t next = 0; next < trials.size() || !running.empty();) {
        if (next < trials.size() && std::ssize(running) < _options.Jobs) {
            running[StartTrial(trials[next], fileOf(next))] = next;
            ++next;
        } else if (int status = 0; const auto ended = running.extract(wait(&status))) {
            // Blocks until a child ends, which frees a place for the next trial. A process id that
            // isn't in the map extracts nothing, and the loop goes on.
            statuses[ended.mapped()] = status;
        }
    }

    std::vector<nlohmann::json> results;
    for (std::size_t index = 0; index < trials.size(); ++index) {
        const int status = statuses[index];
        // A child killed by a signal may have left no file or half of one, so the signal is
        // described instead.
        const std::string text = !WIFSIGNALED(status)          ? ReadWholeFile(fileOf(index))
                                 : WTERMSIG(status) == SIGALRM ? fmt::format("hung for {} s", trials[index].Seconds)
                                                               : strsignal(WTERMSIG(status));
        if (status == 0) {
            results.push_back(nlohmann::json::parse(text));
        } else {
            // The failed trial leaves no gap in the results, so an index there need not match the
            // trial's.
            Check(false, fmt::format("{}: {}", trials[index].Name, text));
        }
    }
    return results;
}

void Soak::Check(bool holds, std::string_view condition) {
    fmt::print("{:<7}{}\n", holds ? "ok" : "FAILED", condition);
    _hasFailed |= !holds;
}

void RequireNoErrors(const Playtest& game) {
    if (game.ErrorCount() > 0) throw PlaytestFailure("The game logged an error: " + game.Errors().front());
}

double ResidentMebibytes() {
    long pages = 0, resident = 0;
    // The second number is the resident pages: 25600 of 4096 bytes make 100 MiB. If the file can't
    // be opened, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace knockabout

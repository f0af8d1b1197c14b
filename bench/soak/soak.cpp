#include "soak/soak.h"

#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <system_error>

#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace knockabout {
namespace {

/// The child leaves the trial's result in the file, or what it threw.
pid_t StartTrial(const Trial& trial, const std::filesystem::path& file) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "Cannot start a trial");
    if (child > 0) return child;

    int status = EXIT_SUCCESS;
    alarm(trial.Seconds);
    try {
        const std::string result = trial.Play().dump();
        std::ofstream(file) << result;
    } catch (const std::exception& failure) {
        std::ofstream(file) << failure.what();
        status = EXIT_FAILURE;
    }
    std::fflush(nullptr);
    std::_Exit(status);  // What is on the stack belongs to the parent.
}

}  // namespace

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
            statuses[ended.mapped()] = status;
        }
    }

    std::vector<nlohmann::json> results;
    for (std::size_t index = 0; index < trials.size(); ++index) {
        const int status = statuses[index];
        const std::string text = !WIFSIGNALED(status)          ? ReadWholeFile(fileOf(index))
                                 : WTERMSIG(status) == SIGALRM ? fmt::format("hung for {} s", trials[index].Seconds)
                                                               : strsignal(WTERMSIG(status));
        if (status == 0) {
            results.push_back(nlohmann::json::parse(text));
        } else {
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
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace knockabout

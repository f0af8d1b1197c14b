#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>

#include <benchmark/benchmark.h>

#include "support/child_process.h"
#include "support/temporary_folder.h"

extern char** environ;

namespace knockabout {
namespace {

struct Run {
    /// Until the picture's pixels were read back, as a window would show them.
    double Seconds = 0;
    /// From then until the picture was written: encoding it, which a busy picture makes longer than a plain one.
    double WritingSeconds = 0;
    double PeakMiB = 0;
};

/// Starts a program that writes `picture`, and times it until the picture's file is made, which its program does
/// as soon as the pixels are read back, before it encodes them. That leaves out the encoding, and how long the
/// program takes to end. Empty when it could not be started or failed.
std::optional<Run> TimeProgram(const std::string& name, std::vector<std::string> arguments,
                               const std::filesystem::path& picture) {
    const std::string program = BuiltProgram(name);
    arguments.insert(arguments.begin(), program);
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, picture.parent_path().c_str(), IN_CREATE | IN_CLOSE_WRITE) < 0) {
        return std::nullopt;
    }
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, pointers.data(), environ)) {
        close(watch);
        return std::nullopt;
    }
    std::optional<std::chrono::steady_clock::time_point> made;
    std::optional<std::chrono::steady_clock::time_point> written;
    int status = 0;
    rusage usage{};
    while (!written && wait4(child, &status, WNOHANG, &usage) == 0) {
        pollfd ready{watch, POLLIN, 0};
        if (poll(&ready, 1, 50) <= 0) continue;
        alignas(inotify_event) char events[4096];
        const ssize_t length = read(watch, events, sizeof(events));
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len > 0 && picture.filename() == event->name) {
                (event->mask & IN_CREATE ? made : written) = std::chrono::steady_clock::now();
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    if (written) wait4(child, &status, 0, &usage);
    if (!made || !written || status != 0) return std::nullopt;
    const auto seconds = [](auto duration) { return std::chrono::duration<double>(duration).count(); };
    return Run{seconds(*made - start), seconds(*written - *made), static_cast<double>(usage.ru_maxrss) / 1024};
}

/// From the start of a new process to the menu's first drawn frame, on new saves, beside the same for an empty
/// window. The driver starts as the game does, then draws the menu once and writes it out; the empty window opens
/// the same display, clears it and writes that out. Both are timed until their pixels are read back, which is what a
/// player waits for. They take turns, so that both see the same load on the machine. With argument 0 the shader cache
/// is empty each time; with 1 it holds what an earlier start left in it. The peak is the driver's memory; the ratio is
/// the game's time over the empty window's; the writing times are what encoding each picture took, left out of both.
void StartToMenu(benchmark::State& state) {
    const bool isCacheFull = state.range(0) != 0;
    const TemporaryFolder kept;
    double peak = 0;
    double gameSeconds = 0;
    double windowSeconds = 0;
    double gameWriting = 0;
    double windowWriting = 0;
    const auto startBoth = [&](const std::filesystem::path& folder) -> std::optional<Run> {
        setenv("MESA_SHADER_CACHE_DIR", ((isCacheFull ? kept.Path() : folder) / "shaders").c_str(), 1);
        const std::optional<Run> window =
            TimeProgram("empty_window", {(folder / "window.png").string()}, folder / "window.png");
        if (!window) return std::nullopt;
        const std::string script = (folder / "script").string();
        std::ofstream(script) << "shot " << (folder / "menu.png").string() << "\n";
        const std::optional<Run> game =
            TimeProgram("playtest", {"--data-dir", (folder / "saves").string(), script}, folder / "menu.png");
        if (!game) return std::nullopt;
        windowSeconds += window->Seconds;
        windowWriting += window->WritingSeconds;
        gameWriting += game->WritingSeconds;
        return game;
    };
    if (isCacheFull) {
        const TemporaryFolder folder;
        if (!startBoth(folder.Path())) return state.SkipWithError("The driver or the empty window failed");
        windowSeconds = 0;
        windowWriting = 0;
        gameWriting = 0;
    }
    for ([[maybe_unused]] auto _ : state) {
        const TemporaryFolder folder;
        const std::optional<Run> game = startBoth(folder.Path());
        if (!game) return state.SkipWithError("The driver or the empty window failed");
        state.SetIterationTime(game->Seconds);
        gameSeconds += game->Seconds;
        peak = std::max(peak, game->PeakMiB);
    }
    unsetenv("MESA_SHADER_CACHE_DIR");
    state.counters["peak_MiB"] = peak;
    const double perStart = 1000 / static_cast<double>(state.iterations());
    state.counters["window_ms"] = windowSeconds * perStart;
    state.counters["menu_writing_ms"] = gameWriting * perStart;
    state.counters["window_writing_ms"] = windowWriting * perStart;
    state.counters["ratio"] = gameSeconds / windowSeconds;
}
// One start a repetition, so that the median and the spread of the ratio are reported too.
BENCHMARK(StartToMenu)
    ->ArgName("cache")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace knockabout

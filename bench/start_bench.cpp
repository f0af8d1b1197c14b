#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include <benchmark/benchmark.h>

#include "support/child_process.h"
#include "support/temporary_folder.h"

extern char** environ;

namespace knockabout {
namespace {

/// From the start of a new process to the menu's first drawn frame, on new saves and with an empty shader cache. The
/// driver starts as the game does, then draws the menu once and writes it out. The peak is the process's memory.
void StartToMenu(benchmark::State& state) {
    double peak = 0;
    for ([[maybe_unused]] auto _ : state) {
        const TemporaryFolder folder;
        const std::string script = (folder.Path() / "script").string();
        std::ofstream(script) << "shot " << (folder.Path() / "menu.png").string() << "\n";
        setenv("MESA_SHADER_CACHE_DIR", (folder.Path() / "shaders").c_str(), 1);
        const std::string program = BuiltProgram("playtest");
        const std::string saves = (folder.Path() / "saves").string();
        std::vector<const char*> arguments{program.c_str(), "--data-dir", saves.c_str(), script.c_str(), nullptr};

        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments.data()), environ)) {
            return state.SkipWithError("Cannot start the driver");
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (status != 0) return state.SkipWithError("The driver failed");
        peak = std::max(peak, static_cast<double>(usage.ru_maxrss) / 1024);
    }
    unsetenv("MESA_SHADER_CACHE_DIR");
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(StartToMenu)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace knockabout

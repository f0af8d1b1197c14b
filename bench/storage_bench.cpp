#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/storage/preference_store.h"
#include "engine/storage/save_faults.h"
#include "engine/storage/save_store.h"
#include "support/temporary_folder.h"

namespace knockabout {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Currencies = "СurrenciesData.es3";

/// As many values as a long-played game has.
void Fill(SaveStore& store) {
    for (int i = 0; i < 200; ++i) store.Save(fmt::format("completed_levels_{}", i), i);
    store.Save("completed_levels_count", 0);
    store.File(Currencies).Save("CURRENCY_MAIN", 0);
    store.Flush();
}

/// What the saves take on disk, journals included.
double Kibibytes(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / 1024;
}

/// A long-played game's saves, on a disk whose syncs take this many milliseconds.
struct SlowSaves {
    explicit SlowSaves(const benchmark::State& state) {
        SaveFaults::SlowDownSyncs(std::chrono::milliseconds(state.range(0)));
        Fill(Store);
    }
    ~SlowSaves() { SaveFaults::SlowDownSyncs({}); }

    /// A win: the level, the coins and an outfit, in two files and the preferences.
    void SaveAWin() {
        ++Wins;
        Store.Save("completed_levels_count", Wins);
        Store.Save("sets_purchased_skins_key", std::vector{fmt::format("outfit_{}", Wins % 40)});
        Store.File(Currencies).Save("CURRENCY_MAIN", Wins * 10);
        Preferences.Save("LoseStreakCounter", Wins % 3);
    }

    TemporaryFolder Folder;
    SaveStore Store{Folder.Path()};
    PreferenceStore Preferences{Folder.Path(), Store};
    int Wins = 0;
};

void ReadASavedValue(benchmark::State& state) {
    const TemporaryFolder folder;
    SaveStore store(folder.Path());
    Fill(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.Load("completed_levels_count", 0));
}
BENCHMARK(ReadASavedValue);

/// What a frame that saves pays: the values and the commit, while the disk is written on another thread. The
/// argument is how long each sync of the disk takes, in milliseconds.
void SaveAFrame(benchmark::State& state) {
    SlowSaves saves(state);
    for (auto _ : state) {
        saves.SaveAWin();
        saves.Store.Commit();
    }
    saves.Store.Flush();
    state.counters["disk KiB"] = Kibibytes(saves.Folder.Path());
}
BENCHMARK(SaveAFrame)->Arg(0)->Arg(5)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// How long the disk takes to land one win across three files, which no frame waits for.
void CommitAcrossFiles(benchmark::State& state) {
    SlowSaves saves(state);
    const std::int64_t writesBefore = SaveFaults::WritesSoFar();
    for (auto _ : state) {
        saves.SaveAWin();
        saves.Store.Flush();
    }
    state.counters["writes"] = static_cast<double>(SaveFaults::WritesSoFar() - writesBefore) / saves.Wins;
    state.counters["disk KiB"] = Kibibytes(saves.Folder.Path());
}
BENCHMARK(CommitAcrossFiles)->Arg(0)->Arg(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace knockabout

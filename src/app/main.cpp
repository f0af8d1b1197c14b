#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <random>
#include <string>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "app/start_up.h"
#include "engine/content/asset_library.h"
#include "engine/core/log.h"
#include "engine/host/desktop_host.h"
#include "engine/host/folder_lock.h"
#include "engine/render/display.h"
#include "engine/storage/save_database.h"
#include "engine/storage/save_store.h"

namespace knockabout {
namespace {

/// Plays until the player leaves. Returns what ended the game instead, which is logged.
std::optional<std::string> Play(const Options& options) {
    TakeSignals();
    // Where the saves are, as another data folder may lead to the same saves.
    const std::filesystem::path saves = SaveStore::Folder(options.DataFolder);
    const FolderLock lock(saves);
    if (lock.IsTaken()) {
        const std::string taken = fmt::format("Knockabout is already running on the saves in {}", saves.string());
        Log::Error("{}", taken);
        return taken;
    }
    ApplicationSetup setup = options.ToSetup();
    setup.Seed = std::random_device()();
    setup.UsesRealDevice = true;

    // The window opens only once the content is known to be good, but outlives what is drawn in it.
    std::optional<Display> display;
    Application application(setup);
    application.Assets().LoadScene(options.Scene);
    // The rest of the content is parsed while the window and its context open.
    application.Assets().ParseAhead();
    display.emplace(DisplayOptions{.Title = "Knockabout", .Size = options.Size});
    application.WarmUpDrawing();
    application.SetScreenSize(display->Size());
    StartGame(options);
    if (const std::optional<ContentError> refused = RunOnDesktop(application, *display)) return refused->what();
    return std::nullopt;
}

}  // namespace
}  // namespace knockabout

int main(int argc, char** argv) {
    using namespace knockabout;
    if (const std::optional<int> status = ShowErrorBoxIfAsked(argc, argv)) return *status;

    Options options{.DataFolder = DefaultDataFolder()};
    CLI::App commandLine("Knockabout: a one-finger ragdoll fighting game.");
    options.AddTo(commandLine);
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv)) return *status;

    // Started from a desktop, the game has no terminal to print to, so what ends it is shown in a box as well.
    std::optional<std::string> ending;
    try {
        ending = Play(options);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        ending = error.what();
    } catch (const SaveError& error) {
        Log::Error("{}", error.what());
        ending = error.what();
    } catch (const std::bad_alloc&) {
        Log::Error("Knockabout ran out of memory.");
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
    if (!ending) return EXIT_SUCCESS;
    ShowErrorBox("Knockabout", *ending);
    return EXIT_FAILURE;
}

#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "app/start_up.h"
#include "engine/content/asset_library.h"
#include "engine/host/desktop_host.h"
#include "engine/render/display.h"

int main(int argc, char** argv) {
    using namespace knockabout;

    Options options{.DataFolder = DefaultDataFolder()};
    CLI::App commandLine("Knockabout: a one-finger ragdoll fighting game.");
    options.AddTo(commandLine);
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv)) return *status;

    // Started from a desktop, the game has no terminal to print to, so refused content, or content that is
    // not there, is shown in a box as well.
    std::string refusal;
    try {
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
        const std::optional<ContentError> refused = RunOnDesktop(application, *display);
        if (!refused) return EXIT_SUCCESS;
        refusal = refused->what();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        refusal = error.what();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
    ShowErrorBox("Knockabout", refusal);
    return EXIT_FAILURE;
}

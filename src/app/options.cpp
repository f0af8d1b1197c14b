#include "app/options.h"

#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/build_info.h"
#include "app/types/game_types.h"
#include "engine/core/log.h"

namespace knockabout {
namespace {

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int MaxSide = 8192;
    glm::ivec2 size{0};
    char separator = 0;
    std::istringstream stream(text);
    const bool isWellFormed = stream >> size.x >> separator >> size.y && separator == 'x' && stream.eof();
    if (!isWellFormed || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > MaxSide) {
        throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from 1 to {}", MaxSide));
    }
    return size;
}

}  // namespace

void Options::AddTo(CLI::App& commandLine) {
    commandLine.set_version_flag("--version", "Knockabout " + GameVersion());
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { Size = ParseSize(text); },
            "The window's size in pixels (540x960)")
        ->type_name("WxH");
    commandLine.add_option("--scene", Scene, "The scene to start in: start or samples")->type_name("NAME");
    commandLine.add_option("--data-dir", DataFolder, "Where the saves go")->type_name("DIR");
    commandLine.add_option("--assets", AssetsFolder, "Another assets folder")->type_name("DIR");
    commandLine.add_flag("--debug-menu", HasDebugMenu, "Add the testers' floating menu");
}

ApplicationSetup Options::ToSetup() const {
    return {.AssetsFolder = AssetsFolder.empty() ? DefaultAssetsFolder() : AssetsFolder,
            .StreamingFolder = StreamingFolder(),
            .DataFolder = DataFolder,
            .RegisterTypes = &RegisterGameTypes,
            .ScreenSize = Size};
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv) {
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        Log::Error("{} (try --help)", error.what());
        return BadInputStatus;
    }
}

std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "knockabout";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/knockabout";
}

}  // namespace knockabout

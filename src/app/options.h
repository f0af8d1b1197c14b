#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/application.h"

namespace CLI {
class App;
}

namespace knockabout {

/// The exit status for a bad option. Refused content, including assets or a scene that are not there, gives 1.
constexpr int BadInputStatus = 2;

/// What the command line can choose, for the game and for the playtest driver alike.
struct Options {
    glm::ivec2 Size{540, 960};
    std::string Scene = "start";
    std::filesystem::path DataFolder;
    std::filesystem::path AssetsFolder;  ///< Empty for the game's own.
    bool HasDebugMenu = false;

    void AddTo(CLI::App& commandLine);
    /// For an application with a made-up device and the first seed.
    ApplicationSetup ToSetup() const;
};

/// Returns an exit status when the program is to end here: after --help or --version, or one line on a bad option.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv);

/// $XDG_DATA_HOME/knockabout.
std::filesystem::path DefaultDataFolder();

}  // namespace knockabout

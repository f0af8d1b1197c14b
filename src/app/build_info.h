#pragma once

#include <filesystem>
#include <string>

namespace knockabout {

std::string GameVersion();
/// "assets" beside the program, or else the one in the source tree it was built from.
std::filesystem::path DefaultAssetsFolder();
/// Where the build has left its files: beside the program.
std::filesystem::path StreamingFolder();

}  // namespace knockabout

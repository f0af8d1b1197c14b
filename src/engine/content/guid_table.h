#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace knockabout {

/// The 32 hexadecimal digits that stand for a file, given by its path in the assets folder.
std::string GuidOfFile(std::string_view file);
/// What the table writes before a file's path in the assets folder, to make it a path in the project.
inline constexpr std::string_view AssetsInProject = "assets/";

/// Writes "guids" into `streamingFolder`: a line for each resource, its GUID and then its path in the project.
void WriteGuidTable(const std::filesystem::path& assetsFolder, const std::filesystem::path& streamingFolder);

}  // namespace knockabout

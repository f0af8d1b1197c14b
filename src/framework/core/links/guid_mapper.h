#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The table that the build writes: one line for each asset, its GUID and then at once its path in the project. Files
/// that content names are added as it is read.
namespace knockabout::GuidMapper {

inline constexpr std::size_t GuidLength = 32;

std::filesystem::path GuidsPath();
/// Reads the table, once. A missing file leaves it empty for good.
void Parse();
std::optional<std::string> GuidToAssetPath(const std::string& guid);
/// The GUID of a file in the assets folder, which the table knows from now on even if the build did not write it there,
/// as for a file in another assets folder.
std::string Learn(std::string_view file);

}  // namespace knockabout::GuidMapper

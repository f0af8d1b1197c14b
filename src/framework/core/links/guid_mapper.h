#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

/// The table that the build writes: one line for each asset, its GUID and then at once its path in the project.
namespace knockabout::GuidMapper {

inline constexpr std::size_t GuidLength = 32;

std::filesystem::path GuidsPath();
/// Reads the table, once. A missing file leaves it empty for good.
void Parse();
std::optional<std::string> GuidToAssetPath(const std::string& guid);

}  // namespace knockabout::GuidMapper

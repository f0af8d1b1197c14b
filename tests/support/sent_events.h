#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace knockabout {

/// The lines of the analytics file in that data folder.
std::vector<std::string> SentLines(const std::filesystem::path& dataFolder);
/// The events whose names begin so that have reached the analytics file in that data folder, each as its name followed
/// by the values of those parameters that it has: "level_finish 3 win".
std::vector<std::string> SentEvents(const std::filesystem::path& dataFolder, const std::string& prefix,
                                    const std::vector<std::string>& keys);
std::vector<std::string> LevelEvents(const std::filesystem::path& dataFolder, const std::vector<std::string>& keys);

}  // namespace knockabout

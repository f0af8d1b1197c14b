/*
 * Derives a 32-digit GUID from a resource's path alone and writes the table that pairs the two.
 * Moving or renaming a file changes its GUID; editing its contents does not.
 */
#include "engine/content/guid_table.h"

#include <cstdint>
#include <fstream>
#include <set>

#include <fmt/format.h>

namespace knockabout {

// Two FNV-1a hashes from different starting values.
std::string GuidOfFile(std::string_view file) {
    const auto hash = [&](std::uint64_t state) {
        for (const unsigned char letter : file) state = (state ^ letter) * 0x100000001b3;
        return state;
    };
    return fmt::format("{:016x}{:016x}", hash(0xcbf29ce484222325), hash(0x6c62272e07bb0142));
}

void WriteGuidTable(const std::filesystem::path& assetsFolder, const std::filesystem::path& streamingFolder) {
    // The set sorts the paths, so the table does not depend on the order in which the directory is
    // walked.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetsFolder / "Resources")) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(assetsFolder).generic_string());
    }

    std::filesystem::create_directories(streamingFolder);
    std::ofstream table;
    // Set before opening, so that a table that cannot be opened throws instead of being skipped
    // silently.
    table.exceptions(std::ios::failbit | std::ios::badbit);
    table.open(streamingFolder / "guids");
    for (const std::string& file : files) table << GuidOfFile(file) << AssetsInProject << file << '\n';
    table.close();
}

}  // namespace knockabout

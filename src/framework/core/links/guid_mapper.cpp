/*
 * Keeps one map per application from GUID to project path, filled from the build's text file and
 * from files learned later. GuidToAssetPath and Learn both call Parse first, so whichever is used
 * first loads the table.
 */
#include "framework/core/links/guid_mapper.h"

#include <sstream>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/content/guid_table.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace knockabout::GuidMapper {
namespace {

struct Table {
    std::unordered_map<std::string, std::string> GuidMap;
    bool IsParsed = false;
};

}  // namespace

std::filesystem::path GuidsPath() {
    return App().Setup().StreamingFolder / "guids";
}

void Parse() {
    constexpr std::string_view FileScheme = "file://";

    Table& table = App().Local<Table>();
    if (table.IsParsed) return;
    // Set before the read, so that a file that can't be read is reported once and not tried again
    // at each lookup.
    table.IsParsed = true;

    const std::string path = GuidsPath().string();
    const std::size_t scheme = path.find(FileScheme);
    std::istringstream file;
    try {
        const std::string local = scheme == std::string::npos ? path : path.substr(scheme + FileScheme.size());
        file.str(RegularFile(local, RegularFile::Access::Read).ReadAll(RegularFile::LargestGameFile));
    } catch (const FileError&) {
        return Log::Error("GuidMapper.Error can't find file : {}", path);
    }

    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (line.empty()) continue;
        // Exactly 32 characters are a GUID without a path, so that line is refused too. For a
        // repeated GUID the first path stays.
        if (line.size() <= GuidLength) {
            Log::Error("{}:{}: expected a GUID and a path", path, number);
        } else if (!table.GuidMap.emplace(line.substr(0, GuidLength), line.substr(GuidLength)).second) {
            Log::Error("{}:{}: this GUID is already taken", path, number);
        }
    }
}

std::string Learn(std::string_view file) {
    Parse();
    std::string guid = GuidOfFile(file);
    // A path that the table already holds for this GUID is kept.
    App().Local<Table>().GuidMap.try_emplace(guid, fmt::format("{}{}", AssetsInProject, file));
    return guid;
}

std::optional<std::string> GuidToAssetPath(const std::string& guid) {
    Parse();
    const auto& paths = App().Local<Table>().GuidMap;
    const auto found = paths.find(guid);
    return found == paths.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace knockabout::GuidMapper

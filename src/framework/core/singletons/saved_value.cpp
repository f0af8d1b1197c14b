#include "framework/core/singletons/saved_value.h"

#include <set>
#include <utility>

#include "engine/application.h"
#include "engine/core/log.h"

namespace knockabout {
namespace {

/// What has been said in this run, so that a value that is read at every use is reported only once.
struct Reported {
    std::set<std::pair<std::string, std::string>, std::less<>> Values;
};

}  // namespace

SaveFile& SavedFile(std::string_view fileName) {
    return fileName.empty() ? App().Saves() : App().Saves().File(fileName);
}

void ReportSetAside(std::string_view fileName, std::string_view key, const std::vector<std::string>& setAside) {
    if (setAside.empty()) return;
    const std::string file = fileName.empty() ? "the default save file" : std::string(fileName);
    if (!App().Local<Reported>().Values.emplace(file, key).second) return;
    Log::Warning("The saved {} in {} is damaged: {}", key, file, fmt::join(setAside, "; "));
}

}  // namespace knockabout

#include "engine/storage/save_store.h"

#include <set>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/save_database.h"
#include "engine/storage/save_writer.h"

namespace knockabout {

namespace fs = std::filesystem;

SaveStore::SaveStore(const fs::path& dataFolder) : SaveFile(Folder(dataFolder) / "Default.save") {
    // Started on defaults, the game would show a new player's progress, and nothing it saved could join the old.
    if (const auto found = Writer().Unreadable().find(Path()); found != Writer().Unreadable().end()) {
        throw SaveError(fmt::format("Can't read the saves in {} ({}: {}). Nothing was changed: start the game again "
                                    "once they can be read.",
                                    Path().parent_path().string(), Path().filename().string(), found->second),
                        false);
    }
}

fs::path SaveStore::Folder(const fs::path& dataFolder) {
    return dataFolder / "saves";
}

SaveStore::~SaveStore() {
    Flush();
}

void SaveStore::Commit() {
    Writer().Commit();
}

void SaveStore::Flush() {
    Writer().Flush();
}

bool SaveStore::IsFailing() const {
    return Writer().IsFailing();
}

const std::vector<fs::path>& SaveStore::SetAside() const {
    return Writer().SetAside();
}

bool SaveStore::HasUnreadable() const {
    return !Writer().Unreadable().empty();
}

SaveFile& SaveStore::File(std::string_view name) {
    if (const auto found = _namedFiles.find(name); found != _namedFiles.end()) return found->second;
    const fs::path path = Path().parent_path() / fs::path(name).filename();
    if (path == Path()) return *this;
    return _namedFiles.try_emplace(std::string(name), path, this).first->second;
}

bool SaveStore::DeleteAllFiles() {
    // A write still on its way across files would make the first file again once it is gone, so every write lands
    // before anything is deleted.
    Flush();
    bool isAllGone = Clear();
    for (auto& [name, file] : _namedFiles) isAllGone &= file.Clear();

    // What is left belongs to features that have not been used in this run, or to the disk that refused.
    std::set<fs::path> open{Path()};
    for (const auto& [name, file] : _namedFiles) open.insert(Path().parent_path() / fs::path(name).filename());
    std::vector<fs::path> unopened;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(Path().parent_path(), error)) {
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && !open.contains(entry) && SaveDatabase::IsSaveFile(entry)) {
            unopened.push_back(entry);
        }
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Warning("Can't look for more saves in {} ({}).", Path().parent_path().string(), error.message());
        isAllGone = false;
    }
    for (const fs::path& path : unopened) isAllGone &= DeleteFile(path.filename().string());
    return isAllGone;
}

}  // namespace knockabout

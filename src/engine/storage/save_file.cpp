/*
 * Answers lookups from a map of parsed JSON values and hands changes as text to a writer that
 * neighbouring files share. The map is filled from the writer at construction, and again when a
 * deletion is refused. A changed value is staged with the writer first and then replaces the one
 * in the map.
 */
#include "engine/storage/save_file.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/storage/save_writer.h"

namespace knockabout {

// `_path` is declared before `_writer`, so it is already set when a new writer takes it.
SaveFile::SaveFile(std::filesystem::path path, const SaveFile* neighbour)
    : _path(std::move(path)), _writer(neighbour ? neighbour->_writer : std::make_shared<SaveWriter>(_path)) {
    Read();
}

SaveFile::~SaveFile() = default;

bool SaveFile::Clear() {
    _values.clear();
    // With the old values given up, new ones may be staged again, unless the deletion is refused
    // and `Read` finds the file unreadable.
    _isUnread = false;
    const std::optional<std::string> refusal = _writer->Delete(_path);
    if (!refusal) return true;
    // Showing nothing would promise a deletion that the next start takes back.
    Log::Warning("Can't delete {} ({}); it keeps what it held.", _path.string(), *refusal);
    Read();
    return false;
}

void SaveFile::Read() {
    const auto texts = _writer->Read(_path);
    _isUnread = !texts;
    if (!texts) return;
    std::vector<std::string> unreadable;
    for (const auto& [key, text] : *texts) {
        if (auto value = Json::Parse(text)) {
            _values.insert_or_assign(key, std::move(*value));
        } else {
            unreadable.push_back(key);
        }
    }
    // Each reads as never saved, and is written anew when the game next saves it.
    if (!unreadable.empty()) {
        Log::Warning("Cannot read what {} holds under {}; the game starts those afresh.", _path.filename().string(),
                     fmt::join(unreadable, ", "));
    }
}

const Json* SaveFile::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void SaveFile::Store(std::string_view key, Json value) {
    // Saving an unchanged value again stages no write.
    if (const Json* saved = Find(key); saved && *saved == value) return;
    // The text must be taken before the next line moves `value` away.
    if (!_isUnread) _writer->Stage(_path, std::string(key), value.Dump());
    _values.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace knockabout

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/text/json_record.h"

namespace knockabout {

class SaveDatabase;

/// Values that outlive the process, by key. Anything that `ToJson` takes can be saved.
///
/// Reads come from memory and writes reach the disk at once, so both are cheap enough for any frame. Nothing here
/// fails: when the disk does, the player is told once and the values last until the game ends.
class SaveFile {
public:
    /// A file that is on the same disk as `neighbour`, and does not repeat its complaints about that disk.
    explicit SaveFile(std::filesystem::path path, const SaveFile* neighbour = nullptr);
    ~SaveFile();

    /// `fallback` when nothing is saved under the key, or something of another type.
    template <class T>
    T Load(std::string_view key, T fallback = {}) const {
        const Json* saved = Find(key);
        return saved ? FromJson<T>(*saved).value_or(std::move(fallback)) : std::move(fallback);
    }
    std::string Load(std::string_view key, const char* fallback) const { return Load<std::string>(key, fallback); }

    template <class T>
    void Save(std::string_view key, const T& value) {
        Store(key, ToJson(value));
    }

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }

    /// Forgets every value and deletes the file.
    void Clear();

protected:
    const std::filesystem::path& Path() const { return _path; }

private:
    const Json* Find(std::string_view key) const;
    void Store(std::string_view key, Json value);
    void Open();
    void Read(SaveDatabase& database);
    void ReportDiskTrouble(std::string_view reason);

    std::filesystem::path _path;
    std::shared_ptr<bool> _hasReportedDisk;
    std::unique_ptr<SaveDatabase> _database;
    std::map<std::string, Json, std::less<>> _values;
    /// Keys that the disk refused; they are tried again with the next write.
    std::set<std::string> _unwritten;
    /// A file that could not be read is never written: defaults must not replace the progress inside it.
    bool _isUnread = false;
};

}  // namespace knockabout

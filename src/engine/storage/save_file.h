#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/json_record.h"

namespace knockabout {

class SaveWriter;

/// Values that outlive the process, by key. Anything that `ToJson` takes can be saved.
///
/// Reads come from memory, and writes wait in memory for the store's next commit, so both are cheap enough for any
/// frame. Nothing here fails: when the disk does, what could not be written is tried again, and the values last
/// until the game ends.
class SaveFile {
public:
    /// A file that is written together with `neighbour`'s, in the same commits.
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

    /// Forgets every value and deletes the file at once, with whatever was still to be written to it. False when the
    /// disk refuses, which is logged: the file then holds what the disk still holds, as the next start will find it.
    bool Clear();

protected:
    const std::filesystem::path& Path() const { return _path; }
    SaveWriter& Writer() const { return *_writer; }

private:
    /// Takes in what the file holds, once all that is pending has landed.
    void Read();
    const Json* Find(std::string_view key) const;
    void Store(std::string_view key, Json value);

    std::filesystem::path _path;
    std::shared_ptr<SaveWriter> _writer;
    std::map<std::string, Json, std::less<>> _values;
    /// A file that could not be read is never written: defaults must not replace the progress inside it.
    bool _isUnread = false;
};

}  // namespace knockabout

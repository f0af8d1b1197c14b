#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/storage/save_file.h"

namespace knockabout {

/// The player's saved game. The store itself is the default file; a feature may keep its values in a named one:
///
///     App().Saves().Save("is_game_rated", true);
///     int level = App().Saves().File("IdleData.es3").Load("idle_level_Moneys", 0);
class SaveStore final : public SaveFile {
public:
    explicit SaveStore(const std::filesystem::path& dataFolder);

    /// The reference stays good for the life of the store. The file appears on disk with its first value.
    SaveFile& File(std::string_view name);

    void DeleteFile(std::string_view name) { File(name).Clear(); }
    /// Deletes the default file and every named one. Whatever else lies in the folder is left alone.
    void DeleteAllFiles();

private:
    std::map<std::string, SaveFile, std::less<>> _namedFiles;
};

}  // namespace knockabout

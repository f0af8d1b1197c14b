#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/save_file.h"

namespace knockabout {

/// The player's saved game. The store itself is the default file; a feature may keep its values in a named one:
///
///     App().Saves().Save("is_game_rated", true);
///     int level = App().Saves().File("IdleData.es3").Load("idle_level_Moneys", 0);
///
/// What is saved between two commits reaches the disk as one write across all the files, the preferences
/// included: killed at any moment, the game finds each file as it was before that write or as it is after it.
class SaveStore final : public SaveFile {
public:
    /// Throws `SaveError` when the default file is there but can't be read, though nothing shows it damaged, as when
    /// another user owns it: the game must not start on defaults in its place. Out of memory, `std::bad_alloc`.
    explicit SaveStore(const std::filesystem::path& dataFolder);
    /// Waits for the disk.
    ~SaveStore();

    /// Sends what was saved since the last commit to the disk, which writes it on another thread.
    void Commit();
    /// Commits, and waits until the disk has it or has refused it.
    void Flush();

    /// Whether what is saved now may not outlive the game: the disk refuses it, or a file can't be used at all.
    bool IsFailing() const;
    /// The damaged files that this run found and put aside, where they now lie.
    const std::vector<std::filesystem::path>& SetAside() const;
    /// Whether a file that is not damaged could not be read. It is left as it is, and what is saved to it is not kept.
    bool HasUnreadable() const;

    /// Where the saves of a data folder lie.
    static std::filesystem::path Folder(const std::filesystem::path& dataFolder);

    /// The reference stays good for the life of the store. The file appears on disk with its first value.
    SaveFile& File(std::string_view name);

    /// False when the disk refuses, as `Clear` says.
    bool DeleteFile(std::string_view name) { return File(name).Clear(); }
    /// Deletes the default file and every named one at once, with whatever was still to be written to them.
    /// Whatever else lies in the folder is left alone. False when the disk keeps any of them: each then holds what
    /// the disk still holds.
    bool DeleteAllFiles();

private:
    std::map<std::string, SaveFile, std::less<>> _namedFiles;
};

}  // namespace knockabout

#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/storage/save_database.h"

namespace knockabout {

/// Takes what a frame saves to the disk as one write, on a thread of its own, so that the frame never waits for the
/// disk. What the disk refuses stays pending and is tried again, with whatever is saved later folded in, until it
/// lands. Everything but the thread is for the game's thread only.
class SaveWriter {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    /// `first` is the file that SQLite names its records of a write across files after.
    explicit SaveWriter(std::filesystem::path first);
    SaveWriter(const SaveWriter&) = delete;
    /// Waits for the disk to take what is pending, or to refuse it once more.
    ~SaveWriter();

    /// The file as it will be once everything pending has landed. A damaged file is put aside with its journal, log
    /// and index, and reads as what could still be read of it, which the new file is given too. None when the file
    /// can't be read for another reason, as a permission, or when it is damaged and can't be moved: it is then left
    /// alone, and must not be written. Running out of memory throws `std::bad_alloc`, and leaves the file alone too.
    std::optional<Texts> Read(const std::filesystem::path& path);
    /// Goes to the disk with the next `Commit`.
    void Stage(const std::filesystem::path& path, std::string key, std::string text);
    /// Hands what was staged to the thread. Takes no time.
    void Commit();
    /// Commits and waits until the disk has taken everything, or has refused it once more.
    void Flush();
    /// Deletes the file at once, and drops whatever was to be written to it. Returns the disk's reason when the file
    /// is still there, perhaps in part.
    std::optional<std::string> Delete(const std::filesystem::path& path);

    /// Logs the first trouble only; the player is told through `IsFailing`.
    void ReportTrouble(const std::filesystem::path& path, std::string_view reason);
    bool IsFailing() const { return _isFailing; }
    const std::vector<std::filesystem::path>& SetAside() const { return _setAside; }
    /// The files that could not be read, with why, though nothing shows that they are damaged.
    const std::map<std::filesystem::path, std::string>& Unreadable() const { return _unreadable; }

    // A forked child finds the writers as they were, with no thread.
    static void BeforeFork();
    static void AfterForkInParent();
    static void AfterForkInChild();

private:
    using Clock = std::chrono::steady_clock;

    void Run();
    /// The reason when the disk refused.
    std::optional<std::string> WriteNow(SaveBatch& batch);
    /// A file that is gone, or another in its place, is given all that the game holds for it, not only what changed.
    void WriteWholeWhereReplaced(SaveBatch& batch);
    /// Notes which file the path leads to now, as it holds what the game has read or written there.
    void RememberWhatLiesAt(const std::filesystem::path& path);
    /// Moves a damaged file aside, and stages what could still be read of it for the new one. False when it can't be
    /// moved: it is then left alone.
    bool PutAside(const std::filesystem::path& path, std::string_view damage, const Texts& kept);
    SaveDatabase& Database();
    /// Takes in what the thread has found.
    void Poll(std::unique_lock<std::mutex>& queue);

    std::filesystem::path _first;

    // The game's thread only.
    SaveBatch _staged;
    bool _hasReported = false;
    bool _hasUnusableFile = false;
    bool _isFailing = false;
    std::vector<std::filesystem::path> _setAside;
    std::map<std::filesystem::path, std::string> _unreadable;

    /// Held while the disk is used; taken before `_queueMutex`.
    std::mutex _diskMutex;
    std::unique_ptr<SaveDatabase> _database;
    /// Which file on the disk holds what the game has written to each path, by device and number: none once it is gone.
    std::map<std::filesystem::path, std::pair<std::uintmax_t, std::uintmax_t>> _written;

    std::mutex _queueMutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    SaveBatch _pending;
    /// Every text of every file that the game has read or committed, as the disk will hold it once all has landed.
    SaveBatch _held;
    bool _isWriting = false;
    bool _isStopping = false;
    int _flushes = 0;
    std::int64_t _attempts = 0;
    std::int64_t _lastFailedAttempt = 0;
    /// The file and the reason of the last refusal, until a write lands.
    std::optional<std::pair<std::filesystem::path, std::string>> _failure;
    Clock::time_point _retryAt;

    std::thread _thread;
};

}  // namespace knockabout

#pragma once

#include <filesystem>

namespace knockabout {

/// Keeps a second copy of the game off a folder while this lives, by whatever path it is reached: two copies on the
/// same saves would each write their own progress over the other's. The system lets go of it when the process ends,
/// however it ends, so a game that was killed leaves nothing behind that stops the next.
class FolderLock {
public:
    /// Makes the folder if need be. Where it cannot be locked at all, as on a disk that is read-only or does not lock,
    /// the game goes on without: what it can't save, it can't lose to another copy either.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Whether another process holds the folder, so that this one must not use it.
    bool IsTaken() const { return _isTaken; }

private:
    int _descriptor = -1;
    bool _isTaken = false;
};

}  // namespace knockabout

#include "engine/host/folder_lock.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace knockabout {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The folder itself is locked, so that no file is left in it, and a folder that can't be written can be locked.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0 || flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    _isTaken = errno == EWOULDBLOCK;
    close(std::exchange(_descriptor, -1));
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace knockabout

/*
 * Opens a path, checks through the descriptor that it is a regular file, and then reads or writes
 * through that descriptor until the destructor closes it. System failures become FileError with
 * the path in front. The size taken at the open bounds ReadAll, and Append keeps it up to date
 * because it is also the length to cut back to when a write fails.
 */
#include "engine/core/regular_file.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace knockabout {
namespace {

std::error_code LastError() {
    // Call it straight after the failure, before another system call can change errno.
    return {errno, std::generic_category()};
}

int FlagsOf(RegularFile::Access access) {
    switch (access) {
        case RegularFile::Access::Read: return O_RDONLY;
        case RegularFile::Access::Append: return O_WRONLY | O_CREAT | O_APPEND;
        case RegularFile::Access::Replace: return O_WRONLY | O_CREAT | O_TRUNC;
    }
    return O_RDONLY;
}

}  // namespace

FileError::FileError(const std::filesystem::path& path, std::string_view reason, std::error_code code)
    : std::runtime_error(fmt::format("{}: {}", path.string(), reason)), Reason(reason), Code(code) {}

RegularFile::RegularFile(const std::filesystem::path& path, Access access) : _path(path) {
    // A pipe would wait for its other end at the open, and a device or a pipe at every read.
    _descriptor = open(path.c_str(), FlagsOf(access) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    const auto notRegular = [&] {
        return FileError(path, "is not a regular file", std::make_error_code(std::errc::invalid_argument));
    };
    // Which is what a pipe with nobody at its other end says to a writer.
    if (_descriptor < 0 && errno == ENXIO) throw notRegular();
    if (_descriptor < 0) {
        const std::error_code error = LastError();
        throw FileError(path, error.message(), error);
    }
    struct stat status {};
    if (fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        // The destructor does not run when a constructor throws, so the descriptor is closed by
        // hand.
        close(_descriptor);
        throw notRegular();
    }
    // Truncating or appending would have waited for nothing on a regular file, so that is all it was for.
    fcntl(_descriptor, F_SETFL, fcntl(_descriptor, F_GETFL) & ~O_NONBLOCK);
    _size = static_cast<std::uintmax_t>(status.st_size);
}

RegularFile::~RegularFile() {
    close(_descriptor);
}

std::string RegularFile::Read(std::uintmax_t offset, std::size_t length) const {
    std::string bytes(length, '\0');
    std::size_t done = 0;
    // pread may bring less than was asked for, so the loop goes on from where it stopped. It
    // leaves the descriptor's own position alone.
    while (done < length) {
        const ssize_t got = pread(_descriptor, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
        // A signal came before any data did; the same read is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const std::error_code error = LastError();
            throw FileError(_path, error.message(), error);
        }
        // The end of the file: the string is then cut to what was read.
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

std::string RegularFile::ReadAll(std::uintmax_t maxBytes) const {
    // Goes by the size known to this object: what others have added since is not read, and a file
    // that has shrunk gives a shorter string.
    if (_size > maxBytes) throw FileError(_path, fmt::format("is {} bytes long, more than it can be", _size));
    return Read(0, static_cast<std::size_t>(_size));
}

void RegularFile::Append(std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(_descriptor, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            // A write that takes nothing sets no errno, so it is reported as a full disk. The
            // error is kept before ftruncate can overwrite errno.
            const std::error_code error = wrote < 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device);
            // _size still excludes this text. If it is 100 and the disk took 20 of 50 bytes, the
            // file is cut from 120 back to 100.
            [[maybe_unused]] const int ignored = ftruncate(_descriptor, static_cast<off_t>(_size));
            throw FileError(_path, error.message(), error);
        }
        done += static_cast<std::size_t>(wrote);
    }
    _size += text.size();
}

// A write can succeed while the bytes are only in the system's cache; a later failure to store
// them can show up here.
void RegularFile::Sync() const {
    if (fsync(_descriptor) != 0) {
        const std::error_code error = LastError();
        throw FileError(_path, error.message(), error);
    }
}

}  // namespace knockabout

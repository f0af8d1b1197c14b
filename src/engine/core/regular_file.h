#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace knockabout {

/// A file that could not be opened, read or written. The message names the file and says why.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& path, std::string_view reason, std::error_code code = {});

    /// Without the file's name.
    std::string Reason;
    /// What the system said, if it said anything.
    std::error_code Code;
};

/// One of the game's own files, open. Opening never waits: a pipe, a device, a socket or a folder in the file's
/// place is refused at once, as the descriptor itself says, so nothing can swap one in between a look and the open.
/// Throws `FileError`.
class RegularFile {
public:
    enum class Access {
        Read,
        /// Made if need be; what is written goes at the end.
        Append,
        /// Made afresh, or emptied.
        Replace,
    };

    /// Far beyond any of the game's own files, saved or shipped: a longer one is none of the game's, and is not read
    /// into memory.
    static constexpr std::uintmax_t LargestGameFile = 64 << 20;

    RegularFile(const std::filesystem::path& path, Access access);
    RegularFile(const RegularFile&) = delete;
    ~RegularFile();

    /// Its length when it was opened, and after what this object wrote.
    std::uintmax_t Size() const { return _size; }
    /// Up to `length` bytes from `offset`; fewer where the file ends.
    std::string Read(std::uintmax_t offset, std::size_t length) const;
    /// The whole file; refused before anything is allocated when it is longer than `maxBytes`.
    std::string ReadAll(std::uintmax_t maxBytes) const;
    /// All or nothing: what the disk takes of a text that it refuses is cut off again.
    void Append(std::string_view text);
    /// Waits until the disk has what was written.
    void Sync() const;

private:
    std::filesystem::path _path;
    int _descriptor = -1;
    std::uintmax_t _size = 0;
};

}  // namespace knockabout

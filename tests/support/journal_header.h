#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace knockabout {

/// The first sector of a journal that holds a write to undo, as SQLite writes it: `pages` is the file's length before
/// the write. When `record` is named, the journal belongs to a write across files, and ends with the record's name.
inline std::string JournalHeader(std::uint32_t pages, std::uint32_t sector, std::uint32_t pageSize,
                                 std::string_view record = {}) {
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const std::string magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    std::string journal =
        magic + bigEndian(0) + bigEndian(0) + bigEndian(pages) + bigEndian(sector) + bigEndian(pageSize);
    journal.resize(512);
    if (!record.empty()) {
        journal += std::string(record) + bigEndian(static_cast<std::uint32_t>(record.size())) + bigEndian(0) + magic;
    }
    return journal;
}

}  // namespace knockabout

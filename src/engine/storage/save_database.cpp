#include "engine/storage/save_database.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/regular_file.h"
#include "engine/storage/save_vfs.h"

namespace knockabout {
namespace {

namespace fs = std::filesystem;

/// Marks a database as ours; SQLite keeps it in the file's header.
constexpr std::string_view Signature = "KNOK";
constexpr int SignatureAsNumber = Signature[0] << 24 | Signature[1] << 16 | Signature[2] << 8 | Signature[3];
constexpr std::streamoff SignatureOffset = 68;

constexpr std::string_view DamagedExtension = ".damaged";
/// A database is its main file and SQLite's companions. The main file goes last, so no companion outlives it.
constexpr std::array Suffixes = {"-wal", "-shm", "-journal", ""};
constexpr int BusyMilliseconds = 200;
/// Where a new save is made whole before it takes its name.
constexpr std::string_view NewSuffix = "-new";

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// Also when it is a link that leads nowhere.
bool IsThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::string ToUri(const fs::path& path) {
    std::string uri = "file:";
    for (const char letter : path.lexically_normal().string()) {
        const bool isSpecial = letter == '%' || letter == '?' || letter == '#';
        uri += isSpecial ? fmt::format("%{:02X}", static_cast<int>(letter)) : std::string(1, letter);
    }
    return uri;
}

/// Empty when there is no such file. One that is not a regular file, or longer than any save, is damage; what says
/// nothing of the file itself, as a permission or the disk, is not.
std::string ReadFile(const fs::path& path) {
    try {
        return RegularFile(path, RegularFile::Access::Read).ReadAll(RegularFile::LargestGameFile);
    } catch (const FileError& failure) {
        if (failure.Code == std::errc::no_such_file_or_directory) return {};
        if (failure.Code == std::errc::not_enough_memory) throw std::bad_alloc();
        throw SaveError(failure.what(), !failure.Code || failure.Code == std::errc::invalid_argument);
    }
}

std::uintmax_t SizeOf(const fs::path& path) {
    std::error_code ignored;
    const std::uintmax_t size = fs::file_size(path, ignored);
    return ignored ? 0 : size;
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

constexpr std::string_view JournalMagic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
constexpr std::string_view JournalSuffix = "-journal";

/// The record of a write across files that a journal belongs to, or nothing.
std::string RecordNamedIn(const std::string& journal) {
    if (!journal.ends_with(JournalMagic) || journal.size() < 16) return {};
    const std::size_t length = BigEndian(journal, journal.size() - 16);
    if (length == 0 || length + 16 > journal.size()) return {};
    return journal.substr(journal.size() - 16 - length, length);
}

/// What the header of a journal says of the write that it can undo.
struct UnfinishedWrite {
    static constexpr std::size_t HeaderSize = 28;

    std::uint32_t Sector = 0;
    std::uint32_t PageSize = 0;
    /// The file's length, in pages, before the write.
    std::uint32_t Pages = 0;
};

/// Nothing when the journal holds no write to undo. Sizes that no write to `fileLength` bytes can have written are
/// damage: SQLite would try to grow the file to them before anything else.
std::optional<UnfinishedWrite> UnfinishedIn(const std::string& journal, std::uintmax_t fileLength) {
    // SQLite writes the header's first bytes last, once the journal is safe: without them the file is untouched.
    if (!journal.starts_with(JournalMagic) || journal.size() < UnfinishedWrite::HeaderSize) return {};
    // A write across files is complete once the record that its journals name is gone.
    if (const std::string record = RecordNamedIn(journal); !record.empty() && !IsThere(record)) return {};
    const UnfinishedWrite write{BigEndian(journal, 20), BigEndian(journal, 24), BigEndian(journal, 16)};
    const auto isSizeOfTwo = [](std::uint32_t size, std::uint32_t least) {
        return size >= least && size <= 65536 && (size & (size - 1)) == 0;
    };
    // Every page of the file as it was is still in it, or kept in the journal.
    const std::uintmax_t length = std::uintmax_t{write.Pages} * write.PageSize;
    if (!isSizeOfTwo(write.Sector, 32) || !isSizeOfTwo(write.PageSize, 512) ||
        length > std::min(RegularFile::LargestGameFile, fileLength + journal.size())) {
        throw SaveError(fmt::format("its journal is malformed: {} pages of {} bytes, in sectors of {}", write.Pages,
                                    write.PageSize, write.Sector),
                        true);
    }
    return write;
}

/// The file as it was before a write that a killed run left half done, played back from its journal as SQLite
/// would, but in memory, for a disk that can't take the playback itself. None when there is nothing to undo, or
/// nothing that can be undone: the file is then read as it is.
std::optional<std::string> WithoutUnfinishedWrite(const fs::path& path) {
    std::string image;
    std::string journal;
    std::optional<UnfinishedWrite> write;
    try {
        image = ReadFile(path);
        journal = ReadFile(path.string() + std::string(JournalSuffix));
        write = UnfinishedIn(journal, image.size());
    } catch (const SaveError& failure) {
        // A journal that can't be read now may still hold a write to undo: reading past it could show half of one.
        if (!failure.IsDamage) throw;
        return {};
    }
    if (!write) return {};

    const auto [sector, pageSize, pages] = *write;
    image.resize(std::size_t{pages} * pageSize);
    std::set<std::uint32_t> restored;
    const std::size_t record = pageSize + 8;
    for (std::size_t header = 0;
         header + UnfinishedWrite::HeaderSize <= journal.size() && journal.compare(header, 8, JournalMagic) == 0;) {
        std::uint32_t count = BigEndian(journal, header + 8);
        const std::uint32_t nonce = BigEndian(journal, header + 12);
        std::size_t at = header + sector;
        if (count == 0xffffffff)
            count = static_cast<std::uint32_t>((journal.size() - std::min(at, journal.size())) / record);
        for (; count > 0 && at + record <= journal.size(); --count, at += record) {
            const std::uint32_t page = BigEndian(journal, at);
            std::uint32_t sum = nonce;
            for (std::size_t i = pageSize - 200; i > 0 && i < pageSize; i -= 200) {
                sum += static_cast<unsigned char>(journal[at + 4 + i]);
            }
            // What follows a torn record was never written to the file.
            if (page == 0 || sum != BigEndian(journal, at + 4 + pageSize)) break;
            // A page past the file's old end was added by the write, and goes with it.
            if (page > pages || !restored.insert(page).second) continue;
            image.replace(std::size_t{page - 1} * pageSize, pageSize, journal, at + 4, pageSize);
        }
        if (count > 0) break;
        header = (at + sector - 1) / sector * sector;
    }
    return image;
}

std::string CreateTable(const std::string& schema) {
    return fmt::format(
        "PRAGMA {0}.application_id = {1};"
        "CREATE TABLE {0}.saved (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID",
        schema, SignatureAsNumber);
}

/// Running out of memory ends the game, here as anywhere else: it says nothing of the file.
void CheckMemory(int result) {
    if (result == SQLITE_NOMEM) throw std::bad_alloc();
}

/// A save as it is before its first value.
const std::string& EmptyFile() {
    static const std::string image = [] {
        sqlite3* connection = nullptr;
        const int opened = sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE, nullptr);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(connection, &sqlite3_close);
        int result = opened == SQLITE_OK ? sqlite3_exec(connection, CreateTable("main").c_str(), {}, {}, {}) : opened;
        sqlite3_int64 size = 0;
        unsigned char* bytes = result == SQLITE_OK ? sqlite3_serialize(connection, "main", &size, 0) : nullptr;
        if (result == SQLITE_OK && !bytes) result = SQLITE_NOMEM;
        CheckMemory(result);
        if (result != SQLITE_OK) throw SaveError(sqlite3_errstr(result), false);
        const std::unique_ptr<unsigned char, void (*)(void*)> freer(bytes, &sqlite3_free);
        return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    }();
    return image;
}

/// SQLite makes a missing file empty, and a run killed before its first write lands would leave it so. Made whole
/// first, under another name, a save is never empty, and one that is was cut short.
void MakeIfMissing(const fs::path& path) {
    if (IsThere(path)) return;
    const fs::path made = path.string() + std::string(NewSuffix);
    std::error_code ignored;
    // Whatever a run killed here left, even if it is not a file.
    fs::remove(made, ignored);
    try {
        RegularFile file(made, RegularFile::Access::Replace);
        file.Append(EmptyFile());
        file.Sync();
    } catch (const FileError& failure) {
        fs::remove(made, ignored);
        throw SaveError(failure.what(), false);
    }
    // Unlike a rename, a link never replaces a file that another run made meanwhile. A disk that has no links gets
    // the rename: the data folder is one game's at a time.
    std::error_code error;
    fs::create_hard_link(made, path, error);
    if (error && error != std::errc::file_exists && !IsThere(path)) fs::rename(made, path, error);
    fs::remove(made, ignored);
    if (error && error != std::errc::file_exists) throw SaveError(error.message(), false);
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // No text is also what SQLite gives when it has no memory for it, which must not read as a check that failed.
    if (!text) CheckMemory(sqlite3_errcode(sqlite3_db_handle(statement)));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

}  // namespace

SaveDatabase::SaveDatabase(const fs::path& path, Access access) : _path(path) {
    if (access == Access::ReadOnly) {
        if (const std::optional<std::string> image = WithoutUnfinishedWrite(path)) {
            OpenInMemory(*image);
            return;
        }
    }
    std::string uri = ToUri(path);
    if (access == Access::ReadOnly) {
        // A log left by a killed run holds the newest values, and can be read without locks or a shared index.
        std::error_code ignored;
        uri += fs::is_regular_file(path.string() + "-wal", ignored) ? "?mode=ro&vfs=unix-none" : "?mode=ro&immutable=1";
    } else {
        std::error_code reportedByOpen;
        fs::create_directories(path.parent_path(), reportedByOpen);
        MakeIfMissing(path);
    }

    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(uri.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, SaveVfs());
    // Short of memory SQLite may not even have made a connection to close.
    _connection.reset(connection);
    Check(opened);
    // Closing would fold an old log into its file, damaged or not; carrying a file over does that on purpose.
    Check(sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    if (access == Access::ReadOnly) {
        Execute("PRAGMA locking_mode = EXCLUSIVE");
        _schemas.emplace(_path, "main");
        return;
    }
    Check(sqlite3_busy_timeout(connection, BusyMilliseconds));
    Execute("PRAGMA temp_store = MEMORY");
}

SaveDatabase::~SaveDatabase() = default;

void SaveDatabase::OpenInMemory(const std::string& image) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE, nullptr);
    _connection.reset(connection);
    Check(opened);
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (!bytes) throw std::bad_alloc();
    std::ranges::copy(image, bytes);
    Check(sqlite3_deserialize(connection, "main", bytes, std::ssize(image), std::ssize(image),
                              SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY));
    _schemas.emplace(_path, "main");
}

void SaveDatabase::ReadAll(const fs::path& path, const Visitor& visit) {
    const std::string& schema = Schema(path);
    const Statement check = Prepare(fmt::format("PRAGMA {}.quick_check", schema));
    if (!Step(check) || ColumnText(check.get(), 0) != "ok") Check(SQLITE_CORRUPT);
    // Each file is made with its table.
    if (!HasTable(schema)) Check(SQLITE_CORRUPT);
    const Statement rows = Prepare(fmt::format("SELECT key, value FROM {}.saved", schema));
    while (Step(rows)) visit(ColumnText(rows.get(), 0), ColumnText(rows.get(), 1));
}

void SaveDatabase::Write(std::string_view key, std::string_view value) {
    Write({{_path, {{std::string(key), std::string(value)}}}});
}

void SaveDatabase::Write(const SaveBatch& batch) {
    if (batch.empty()) return;
    std::vector<std::string> schemas;
    for (const auto& [path, values] : batch) schemas.push_back(Schema(path, &batch));

    Execute("BEGIN");
    try {
        auto schema = schemas.begin();
        for (const auto& [path, values] : batch) WriteOne(*schema++, values);
        Execute("COMMIT");
    } catch (const SaveError&) {
        if (!sqlite3_get_autocommit(_connection.get())) sqlite3_exec(_connection.get(), "ROLLBACK", {}, {}, {});
        throw;
    }
}

bool SaveDatabase::IsSaveFile(const fs::path& path) {
    if (path.extension() == DamagedExtension || path.string().ends_with(NewSuffix)) return false;
    try {
        return RegularFile(path, RegularFile::Access::Read).Read(SignatureOffset, Signature.size()) == Signature;
    } catch (const FileError&) {
        return false;
    }
}

void SaveDatabase::CheckCompanions(const fs::path& path) {
    // SQLite opens none of them through a link, and every read of the file would stop at one that it can't open.
    const auto refuse = [](const fs::path& file) {
        std::error_code ignored;
        const fs::file_status status = fs::symlink_status(file, ignored);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            throw SaveError(fmt::format("{} is not a regular file", file.filename().string()), true);
        }
        if (fs::is_regular_file(status) && fs::file_size(file, ignored) > RegularFile::LargestGameFile) {
            throw SaveError(fmt::format("{} is longer than any of the game's files", file.filename().string()), true);
        }
    };
    for (const char* suffix : Suffixes) {
        if (*suffix) refuse(path.string() + suffix);
    }
    const std::string journal = ReadFile(path.string() + std::string(JournalSuffix));
    // SQLite opens the record to finish the write across files.
    if (UnfinishedIn(journal, SizeOf(path))) refuse(RecordNamedIn(journal));
}

fs::path SaveDatabase::SetAside(const fs::path& path) {
    std::string target = fmt::format("{}{}", path.string(), DamagedExtension);
    for (int copy = 2; Exists(target); ++copy) target = fmt::format("{}.{}{}", path.string(), copy, DamagedExtension);

    for (const char* suffix : Suffixes) {
        std::error_code error;
        if (IsThere(path.string() + suffix)) fs::rename(path.string() + suffix, target + suffix, error);
        if (error) throw SaveError("it is damaged and can't be moved: " + error.message(), true);
    }
    return target;
}

void SaveDatabase::Delete(const fs::path& path) {
    // What a start killed while making the file left, too.
    std::vector<fs::path> files{path.string() + std::string(NewSuffix)};
    for (const char* suffix : Suffixes) files.emplace_back(path.string() + suffix);
    // A write across files that was cut short leaves a record named after the first file.
    std::error_code ignored;
    const std::string superJournal = path.filename().string() + "-mj";
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), ignored)) {
        if (entry.path().filename().string().starts_with(superJournal)) files.insert(files.begin(), entry.path());
    }
    for (const fs::path& file : files) {
        std::error_code error;
        fs::remove(file, error);
        if (error) throw SaveError(error.message(), false);
    }
}

void SaveDatabase::RemoveStaleRecords(const fs::path& first) {
    std::error_code ignored;
    const std::string prefix = first.filename().string() + "-mj";
    std::vector<fs::path> records;
    for (const fs::directory_entry& entry : fs::directory_iterator(first.parent_path(), ignored)) {
        if (entry.path().filename().string().starts_with(prefix)) records.push_back(entry.path());
    }
    const auto readOrNothing = [](const fs::path& path) -> std::optional<std::string> {
        try {
            return ReadFile(path);
        } catch (const SaveError&) {
            return {};
        }
    };
    for (const fs::path& record : records) {
        // It lists the journals of its write, each ended by a zero, and is in use while one of them names it. What
        // can't be read is not SQLite's, and is left alone.
        const std::optional<std::string> files = readOrNothing(record);
        if (!files) continue;
        bool isInUse = false;
        for (std::size_t start = 0, end = 0; !isInUse && start < files->size(); start = end + 1) {
            end = std::min(files->find('\0', start), files->size());
            const std::string named = RecordNamedIn(readOrNothing(files->substr(start, end - start)).value_or(""));
            isInUse = !named.empty() && fs::path(named).filename() == record.filename();
        }
        if (!isInUse) fs::remove(record, ignored);
    }
}

const std::string& SaveDatabase::Schema(const fs::path& path, const SaveBatch* keep) {
    if (const auto found = _schemas.find(path); found != _schemas.end()) return found->second;
    const std::string schema = path == _path ? "main" : fmt::format("file{}", _nextSchema++);
    if (schema != "main") {
        // SQLite holds only a few files at a time.
        const auto attached = std::ranges::count_if(_schemas, [&](const auto& file) { return file.first != _path; });
        if (attached >= sqlite3_limit(_connection.get(), SQLITE_LIMIT_ATTACHED, -1)) {
            const auto spare = std::ranges::find_if(_schemas, [&](const auto& file) {
                return file.first != _path && !(keep && keep->contains(file.first));
            });
            if (spare == _schemas.end()) throw SaveError("too many files at once", false);
            Execute(fmt::format("DETACH {}", spare->second));
            _schemas.erase(spare);
        }
        MakeIfMissing(path);
        const Statement attach = Prepare(fmt::format("ATTACH ? AS {}", schema));
        const std::string uri = ToUri(path);
        Check(sqlite3_bind_text(attach.get(), 1, uri.c_str(), -1, SQLITE_TRANSIENT));
        if (const int result = sqlite3_step(attach.get()); result != SQLITE_DONE) {
            CheckMemory(result);
            throw SaveError(sqlite3_errmsg(_connection.get()), false);
        }
    }
    // A write across files is all or nothing only with rollback journals, so a file from the days of the log is
    // carried over first.
    const bool hasLog = [&] {
        const Statement mode = Prepare(fmt::format("PRAGMA {}.journal_mode", schema));
        return Step(mode) && ColumnText(mode.get(), 0) == "wal";
    }();
    if (hasLog) {
        const Statement change = Prepare(fmt::format("PRAGMA {}.journal_mode = DELETE", schema));
        if (!Step(change) || ColumnText(change.get(), 0) == "wal") {
            throw SaveError("its old log can't be folded in", false);
        }
    }
    Execute(fmt::format("PRAGMA {}.synchronous = FULL", schema));
    return _schemas.emplace(path, schema).first->second;
}

bool SaveDatabase::HasTable(const std::string& schema) {
    return Step(Prepare(fmt::format("SELECT 1 FROM {}.sqlite_schema WHERE name = 'saved'", schema)));
}

void SaveDatabase::WriteOne(const std::string& schema, const std::map<std::string, std::string, std::less<>>& values) {
    if (!HasTable(schema)) Execute(CreateTable(schema));
    const Statement write = Prepare(fmt::format("INSERT OR REPLACE INTO {}.saved (key, value) VALUES (?, ?)", schema));
    for (const auto& [key, value] : values) {
        Check(sqlite3_bind_text(write.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC));
        Check(sqlite3_bind_text(write.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
        Step(write);
        Check(sqlite3_reset(write.get()));
    }
}

void SaveDatabase::Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    CheckMemory(result);
    // Our statements are fixed, so a plain error means that the table is not what we left there. Anything else, as a
    // permission, a lock or the disk, says nothing of what the file holds.
    const int primary = result & 0xff;
    const bool isDamage = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
    // "unable to open database file" alone would not tell the player what to mend.
    const int system = _connection ? sqlite3_system_errno(_connection.get()) : 0;
    const bool saysWhy = system != 0 && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR);
    throw SaveError(saysWhy ? fmt::format("{}: {}", sqlite3_errstr(result), std::generic_category().message(system))
                            : std::string(sqlite3_errstr(result)),
                    isDamage);
}

void SaveDatabase::Execute(const std::string& sql) {
    Check(sqlite3_exec(_connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

SaveDatabase::Statement SaveDatabase::Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &statement, nullptr));
    return Statement(statement);
}

bool SaveDatabase::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

void SaveDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void SaveDatabase::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace knockabout

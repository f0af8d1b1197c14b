#include "engine/storage/save_database.h"

#include <array>
#include <fstream>

#include <fmt/format.h>
#include <sqlite3.h>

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

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string ToUri(const fs::path& path) {
    std::string uri = "file:";
    for (const char letter : path.lexically_normal().string()) {
        const bool isSpecial = letter == '%' || letter == '?' || letter == '#';
        uri += isSpecial ? fmt::format("%{:02X}", static_cast<int>(letter)) : std::string(1, letter);
    }
    return uri;
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

}  // namespace

SaveDatabase::SaveDatabase(const fs::path& path, Access access) {
    std::string uri = ToUri(path);
    if (access == Access::ReadOnly) {
        // A log left by a killed run holds the newest values, and can be read without locks or a shared index.
        uri += Exists(path.string() + "-wal") ? "?mode=ro&vfs=unix-none" : "?mode=ro&immutable=1";
    } else {
        std::error_code reportedByOpen;
        fs::create_directories(path.parent_path(), reportedByOpen);
    }

    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(uri.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, SaveVfs());
    _connection.reset(connection);
    Check(opened);
    if (access == Access::ReadOnly) {
        Execute("PRAGMA locking_mode = EXCLUSIVE");
        return;
    }

    sqlite3_busy_timeout(connection, BusyMilliseconds);
    if (!Step(Prepare("SELECT 1 FROM sqlite_schema WHERE name = 'saved'"))) {
        // There is nothing to lose yet, so the frame that saves first need not wait for the disk.
        Execute(
            fmt::format("PRAGMA synchronous = OFF; BEGIN; PRAGMA application_id = {};"
                        "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID; COMMIT",
                        SignatureAsNumber));
    }
    // With a write-ahead log a save is one append, and the disk is waited for only now and then.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    _write = Prepare("INSERT OR REPLACE INTO saved (key, value) VALUES (?, ?)");
}

void SaveDatabase::ReadAll(const Visitor& visit) {
    if (const Statement check = Prepare("PRAGMA quick_check"); !Step(check) || ColumnText(check.get(), 0) != "ok") {
        Check(SQLITE_CORRUPT);
    }
    const Statement rows = Prepare("SELECT key, value FROM saved");
    while (Step(rows)) visit(ColumnText(rows.get(), 0), ColumnText(rows.get(), 1));
}

void SaveDatabase::Write(std::string_view key, std::string_view value) {
    sqlite3_bind_text(_write.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(_write.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    const int result = sqlite3_step(_write.get());
    sqlite3_reset(_write.get());
    Check(result);
}

bool SaveDatabase::IsSaveFile(const fs::path& path) {
    if (path.extension() == DamagedExtension) return false;
    std::string signature(Signature.size(), '\0');
    std::ifstream(path, std::ios::binary).seekg(SignatureOffset).read(signature.data(), std::ssize(signature));
    return signature == Signature;
}

fs::path SaveDatabase::SetAside(const fs::path& path) {
    std::string target = fmt::format("{}{}", path.string(), DamagedExtension);
    for (int copy = 2; Exists(target); ++copy) target = fmt::format("{}.{}{}", path.string(), copy, DamagedExtension);

    for (const char* suffix : Suffixes) {
        std::error_code error;
        if (Exists(path.string() + suffix)) fs::rename(path.string() + suffix, target + suffix, error);
        if (error) throw SaveError("it is damaged and can't be moved: " + error.message(), true);
    }
    return target;
}

void SaveDatabase::Delete(const fs::path& path) {
    for (const char* suffix : Suffixes) {
        std::error_code error;
        fs::remove(path.string() + suffix, error);
        if (error) throw SaveError(error.message(), false);
    }
}

void SaveDatabase::Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the table is not what we left there.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // Closing would fold the log into the damaged file and delete it; keep both as they were found.
    if (isDamage) sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    throw SaveError(sqlite3_errstr(result), isDamage);
}

void SaveDatabase::Execute(const std::string& sql) {
    Check(sqlite3_exec(_connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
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

#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace knockabout {

/// A save file could not be read or written.
class SaveError : public std::runtime_error {
public:
    SaveError(const std::string& message, bool isDamage) : std::runtime_error(message), IsDamage(isDamage) {}

    /// The file's contents are at fault, not the disk.
    bool IsDamage;
};

/// Texts to write, by file and key.
using SaveBatch = std::map<std::filesystem::path, std::map<std::string, std::string, std::less<>>>;

/// Save files on disk, each a SQLite table of keys and JSON texts, reached through one connection. A write is all or
/// nothing across every file that it touches, whenever the process dies. Failures throw `SaveError`.
class SaveDatabase {
public:
    enum class Access {
        ReadWrite,
        /// Needs no room and no permission on the disk; reaches only its first file.
        ReadOnly,
    };
    using Visitor = std::function<void(std::string_view key, std::string_view value)>;

    /// SQLite names its record of a write across files after the first file.
    SaveDatabase(const std::filesystem::path& path, Access access);
    SaveDatabase(const SaveDatabase&) = delete;
    ~SaveDatabase();

    /// Reads the first file.
    void ReadAll(const Visitor& visit) { ReadAll(_path, visit); }
    /// A file that an older game wrote is carried over to the present format first. After a failure, drop the
    /// database before moving or deleting a file: it may still hold it open.
    void ReadAll(const std::filesystem::path& path, const Visitor& visit);
    void Write(std::string_view key, std::string_view value);
    /// Creates the files that are missing.
    void Write(const SaveBatch& batch);

    /// Whether this file is one of the game's saves, and not something else that lies beside them.
    static bool IsSaveFile(const std::filesystem::path& path);
    /// Throws damage when what lies beside the file, as its journal, log or index, is not what SQLite left there: not
    /// a regular file, or a journal with sizes that no write to this file has.
    static void CheckCompanions(const std::filesystem::path& path);
    /// Moves a damaged file out of the way and returns where to.
    static std::filesystem::path SetAside(const std::filesystem::path& path);
    /// A write across files that was killed early may leave its record behind, with no journal that needs it.
    static void RemoveStaleRecords(const std::filesystem::path& first);
    /// Deletes a file and whatever a killed write left beside it.
    static void Delete(const std::filesystem::path& path);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void OpenInMemory(const std::string& image);
    /// The name under which the connection knows a file, attached if need be, in the present format. Another file is
    /// let go to make room, but not one of `keep`.
    const std::string& Schema(const std::filesystem::path& path, const SaveBatch* keep = nullptr);
    bool HasTable(const std::string& schema);
    void WriteOne(const std::string& schema, const std::map<std::string, std::string, std::less<>>& values);

    void Check(int result);
    void Execute(const std::string& sql);
    Statement Prepare(const std::string& sql);
    /// False when there are no more rows.
    bool Step(const Statement& statement);

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, Closer> _connection;
    std::map<std::filesystem::path, std::string> _schemas;
    int _nextSchema = 1;
};

}  // namespace knockabout

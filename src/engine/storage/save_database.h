#pragma once

#include <filesystem>
#include <functional>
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

/// One save file on disk: a SQLite table of keys and JSON texts. A write is all or nothing, whenever the process
/// dies. Failures throw `SaveError`.
class SaveDatabase {
public:
    enum class Access {
        ReadWrite,
        /// Needs no room and no permission on the disk.
        ReadOnly,
    };
    using Visitor = std::function<void(std::string_view key, std::string_view value)>;

    SaveDatabase(const std::filesystem::path& path, Access access);

    void ReadAll(const Visitor& visit);
    void Write(std::string_view key, std::string_view value);

    /// Whether this file is one of the game's saves, and not something else that lies beside them.
    static bool IsSaveFile(const std::filesystem::path& path);
    /// Moves a damaged file out of the way and returns where to.
    static std::filesystem::path SetAside(const std::filesystem::path& path);
    static void Delete(const std::filesystem::path& path);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void Check(int result);
    void Execute(const std::string& sql);
    Statement Prepare(const char* sql);
    /// False when there are no more rows.
    bool Step(const Statement& statement);

    std::unique_ptr<sqlite3, Closer> _connection;
    Statement _write;
};

}  // namespace knockabout

#include "engine/storage/save_file.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/storage/save_database.h"

namespace knockabout {

SaveFile::SaveFile(std::filesystem::path path, const SaveFile* neighbour)
    : _path(std::move(path)), _hasReportedDisk(neighbour ? neighbour->_hasReportedDisk : std::make_shared<bool>()) {
    std::error_code error;
    if (!std::filesystem::exists(_path, error) && !error) return;
    try {
        Open();
    } catch (const SaveError& failure) {
        ReportDiskTrouble(failure.what());
        try {
            SaveDatabase readOnly(_path, SaveDatabase::Access::ReadOnly);
            Read(readOnly);
        } catch (const SaveError&) {
            _isUnread = true;
        }
    }
}

SaveFile::~SaveFile() = default;

void SaveFile::Clear() {
    _database.reset();
    _values.clear();
    _unwritten.clear();
    try {
        SaveDatabase::Delete(_path);
        _isUnread = false;
    } catch (const SaveError& failure) {
        ReportDiskTrouble(failure.what());
    }
}

const Json* SaveFile::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void SaveFile::Store(std::string_view key, Json value) {
    if (const Json* saved = Find(key); !saved || *saved != value) {
        _values.insert_or_assign(std::string(key), std::move(value));
        _unwritten.emplace(key);
    }
    if (_unwritten.empty() || _isUnread) return;

    try {
        if (!_database) _database = std::make_unique<SaveDatabase>(_path, SaveDatabase::Access::ReadWrite);
        for (auto next = _unwritten.begin(); next != _unwritten.end(); next = _unwritten.erase(next)) {
            _database->Write(*next, _values.at(*next).Dump());
        }
    } catch (const SaveError& failure) {
        ReportDiskTrouble(failure.what());
    }
}

void SaveFile::Open() {
    try {
        auto database = std::make_unique<SaveDatabase>(_path, SaveDatabase::Access::ReadWrite);
        Read(*database);
        _database = std::move(database);
    } catch (const SaveError& failure) {
        if (!failure.IsDamage) throw;
        _values.clear();
        const std::filesystem::path kept = SaveDatabase::SetAside(_path);
        Log::Warning("The save file {} is damaged. It is kept as {}, and a new one is started.", _path.string(),
                     kept.filename().string());
    }
}

void SaveFile::Read(SaveDatabase& database) {
    database.ReadAll([this](std::string_view key, std::string_view text) {
        if (auto value = Json::Parse(text)) _values.insert_or_assign(std::string(key), std::move(*value));
    });
}

void SaveFile::ReportDiskTrouble(std::string_view reason) {
    if (std::exchange(*_hasReportedDisk, true)) return;
    Log::Warning("Can't save to {} ({}). The game goes on, but new progress may not be kept.", _path.string(), reason);
}

}  // namespace knockabout

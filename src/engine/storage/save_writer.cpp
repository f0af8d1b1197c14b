#include "engine/storage/save_writer.h"

#include <memory>
#include <set>
#include <utility>

#include <pthread.h>
#include <sys/stat.h>

#include "engine/core/log.h"

namespace knockabout {
namespace {

namespace fs = std::filesystem;

/// A full disk is asked again this often, not every frame.
constexpr std::chrono::seconds RetryDelay{1};

/// Every writer of the process, so that a forked child gets a thread of its own in each.
struct Writers {
    std::mutex Mutex;
    std::set<SaveWriter*> All;
};

Writers& LiveWriters() {
    static Writers* const writers = [] {
        pthread_atfork(&SaveWriter::BeforeFork, &SaveWriter::AfterForkInParent, &SaveWriter::AfterForkInChild);
        return new Writers;
    }();
    return *writers;
}

/// The file that lies at the path now, by device and number.
std::optional<std::pair<std::uintmax_t, std::uintmax_t>> IdentityOf(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    return std::pair<std::uintmax_t, std::uintmax_t>(status.st_dev, status.st_ino);
}

/// Older texts go under newer ones. Only nodes move, so that a write that failed for want of memory is kept.
void MergeUnder(SaveBatch& newer, SaveBatch&& older) noexcept {
    for (auto& [path, texts] : older) {
        if (const auto found = newer.find(path); found != newer.end()) found->second.merge(texts);
    }
    newer.merge(older);
}

}  // namespace

SaveWriter::SaveWriter(fs::path first) : _first(std::move(first)), _thread(&SaveWriter::Run, this) {
    SaveDatabase::RemoveStaleRecords(_first);
    const std::scoped_lock writers(LiveWriters().Mutex);
    LiveWriters().All.insert(this);
}

SaveWriter::~SaveWriter() {
    Flush();
    {
        const std::scoped_lock writers(LiveWriters().Mutex);
        LiveWriters().All.erase(this);
    }
    {
        const std::scoped_lock queue(_queueMutex);
        _isStopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void SaveWriter::BeforeFork() {
    LiveWriters().Mutex.lock();
    for (SaveWriter* writer : LiveWriters().All) {
        writer->_diskMutex.lock();
        writer->_queueMutex.lock();
    }
}

void SaveWriter::AfterForkInParent() {
    for (SaveWriter* writer : LiveWriters().All) {
        writer->_queueMutex.unlock();
        writer->_diskMutex.unlock();
    }
    LiveWriters().Mutex.unlock();
}

void SaveWriter::AfterForkInChild() {
    for (SaveWriter* writer : LiveWriters().All) {
        writer->_queueMutex.unlock();
        writer->_diskMutex.unlock();
        // The connection and the thread are the parent's: the first is left alone, the second is gone.
        [[maybe_unused]] const SaveDatabase* parents = writer->_database.release();
        writer->_flushes = 0;
        std::construct_at(&writer->_thread, &SaveWriter::Run, writer);
    }
    LiveWriters().Mutex.unlock();
}

std::optional<SaveWriter::Texts> SaveWriter::Read(const fs::path& path) {
    Texts texts;
    const auto keep = [&texts](std::string_view key, std::string_view text) { texts.emplace(key, text); };
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    // What can't be looked at is tried all the same, and reported if it fails.
    const bool isThere = status.type() != fs::file_type::not_found;
    const bool isOtherThanFile =
        fs::status_known(status) && isThere && status.type() != fs::file_type::unknown && !fs::is_regular_file(status);

    const std::scoped_lock disk(_diskMutex);
    try {
        // A pipe, a folder or a device can't hold a save, and nobody is served by keeping it in the way of one.
        if (isOtherThanFile) throw SaveError("it is not a regular file", true);
        // A connection of its own, so that reading creates nothing.
        if (isThere) {
            SaveDatabase::CheckCompanions(path);
            SaveDatabase(path, SaveDatabase::Access::ReadWrite).ReadAll(keep);
        }
    } catch (const SaveError& failure) {
        texts.clear();
        // Only what the file holds can make it damage. A permission, a lock or the disk says nothing of it, and a file
        // that merely can't be opened now is read in full by the next start that can.
        std::optional<std::string> damage;
        if (failure.IsDamage) damage = failure.what();
        bool isRead = false;
        try {
            SaveDatabase(path, SaveDatabase::Access::ReadOnly).ReadAll(keep);
            isRead = true;
        } catch (const SaveError& unreadable) {
            texts.clear();
            if (!damage && unreadable.IsDamage) damage = unreadable.what();
        }
        if (damage) {
            if (!PutAside(path, *damage, texts)) return {};
        } else if (!isRead) {
            _unreadable.insert_or_assign(path, failure.what());
            // The store refuses to start on its own file instead.
            if (path != _first) {
                Log::Warning("Can't read the save file {} ({}). It is left as it is, and nothing is saved to it.",
                             path.string(), failure.what());
            }
            return {};
        } else {
            // It can be read but not written.
            ReportTrouble(path, failure.what());
        }
    }
    _unreadable.erase(path);
    RememberWhatLiesAt(path);

    std::unique_lock queue(_queueMutex);
    for (const SaveBatch* later : {&_pending, &_staged}) {
        if (const auto found = later->find(path); found != later->end()) {
            for (const auto& [key, text] : found->second) texts.insert_or_assign(key, text);
        }
    }
    _held.insert_or_assign(path, texts);
    Poll(queue);
    return texts;
}

bool SaveWriter::PutAside(const fs::path& path, std::string_view damage, const Texts& kept) {
    try {
        const fs::path aside = SaveDatabase::SetAside(path);
        Log::Warning("The save file {} is damaged ({}). It is kept as {}, and a new one is started{}.", path.string(),
                     damage, aside.filename().string(), kept.empty() ? "" : " with what could still be read of it");
        _setAside.push_back(aside);
    } catch (const SaveError& stuck) {
        _hasUnusableFile = true;
        ReportTrouble(path, stuck.what());
        return false;
    }
    // The new file holds them too, and not only those that change.
    Texts& staged = _staged[path];
    for (const auto& [key, text] : kept) staged.try_emplace(key, text);
    return true;
}

void SaveWriter::Stage(const fs::path& path, std::string key, std::string text) {
    _staged[path].insert_or_assign(std::move(key), std::move(text));
}

void SaveWriter::Commit() {
    std::unique_lock queue(_queueMutex);
    if (!_staged.empty()) {
        for (const auto& [path, texts] : _staged) {
            Texts& held = _held[path];
            for (const auto& [key, text] : texts) held.insert_or_assign(key, text);
        }
        MergeUnder(_staged, std::move(_pending));
        _pending = std::exchange(_staged, {});
        _wake.notify_one();
    }
    Poll(queue);
}

void SaveWriter::Flush() {
    Commit();
    std::unique_lock queue(_queueMutex);
    const std::int64_t before = _attempts;
    ++_flushes;
    _wake.notify_one();
    _done.wait(queue, [&] { return (_pending.empty() && !_isWriting) || _lastFailedAttempt > before; });
    --_flushes;
    Poll(queue);
}

std::optional<std::string> SaveWriter::Delete(const fs::path& path) {
    _staged.erase(path);
    const std::scoped_lock disk(_diskMutex);
    {
        const std::scoped_lock queue(_queueMutex);
        _pending.erase(path);
        _held.erase(path);
    }
    _written.erase(path);
    _database.reset();
    try {
        SaveDatabase::Delete(path);
        return {};
    } catch (const SaveError& failure) {
        return failure.what();
    }
}

void SaveWriter::ReportTrouble(const fs::path& path, std::string_view reason) {
    if (std::exchange(_hasReported, true)) return;
    // Where even the reason could not be kept.
    if (path.empty())
        return Log::Warning("Can't save (out of memory). The game goes on, but new progress may not be kept.");
    Log::Warning("Can't save to {} ({}). The game goes on, but new progress may not be kept.", path.string(), reason);
}

void SaveWriter::Run() {
    std::unique_lock queue(_queueMutex);
    for (;;) {
        const auto isDue = [&] {
            return _isStopping || (!_pending.empty() && (_flushes > 0 || Clock::now() >= _retryAt));
        };
        if (_pending.empty() || _flushes > 0) {
            _wake.wait(queue, isDue);
        } else {
            _wake.wait_until(queue, _retryAt, isDue);
        }
        if (_isStopping) return;
        if (!isDue()) continue;

        // The disk first, so that a deletion comes wholly before this write or wholly after it.
        queue.unlock();
        const std::scoped_lock disk(_diskMutex);
        queue.lock();
        if (_pending.empty()) continue;
        SaveBatch batch = std::exchange(_pending, {});
        const std::int64_t attempt = ++_attempts;
        _isWriting = true;
        queue.unlock();

        std::optional<std::string> refusal = WriteNow(batch);

        queue.lock();
        _isWriting = false;
        if (refusal) {
            // Nodes keep their places as they move.
            const fs::path& refused = batch.begin()->first;
            MergeUnder(_pending, std::move(batch));
            _lastFailedAttempt = attempt;
            _retryAt = Clock::now() + RetryDelay;
            try {
                _failure.emplace(refused, std::move(*refusal));
            } catch (const std::bad_alloc&) {
                _failure.emplace();
            }
        } else {
            _failure.reset();
        }
        _done.notify_all();
    }
}

std::optional<std::string> SaveWriter::WriteNow(SaveBatch& batch) {
    // Short enough to need no memory of its own.
    constexpr const char* NoMemory = "out of memory";
    try {
        WriteWholeWhereReplaced(batch);
        Database().Write(batch);
        for (const auto& [path, texts] : batch) RememberWhatLiesAt(path);
        return {};
    } catch (const SaveError& failure) {
        // Opened afresh for the next try, as the disk may have changed under it.
        _database.reset();
        try {
            return failure.what();
        } catch (const std::bad_alloc&) {
            return NoMemory;
        }
    } catch (const std::bad_alloc&) {
        _database.reset();
        return NoMemory;
    }
}

void SaveWriter::RememberWhatLiesAt(const fs::path& path) {
    if (const auto identity = IdentityOf(path)) {
        _written.insert_or_assign(path, *identity);
    } else {
        _written.erase(path);
    }
}

void SaveWriter::WriteWholeWhereReplaced(SaveBatch& batch) {
    // Deleted while the game ran, with its folder perhaps, or put back from elsewhere, a file gets all that the game
    // holds for it with the next write of any: the next start must find what the player saw. Files that the game
    // holds nothing of are left to their own next write.
    std::set<fs::path> paths;
    for (const auto& [path, texts] : batch) paths.insert(path);
    {
        const std::scoped_lock queue(_queueMutex);
        for (const auto& [path, texts] : _held) {
            if (!texts.empty()) paths.insert(path);
        }
    }
    std::erase_if(paths, [&](const fs::path& path) {
        const auto written = _written.find(path);
        return written != _written.end() && IdentityOf(path) == written->second;
    });
    if (paths.empty()) return;
    {
        const std::scoped_lock queue(_queueMutex);
        for (const fs::path& path : paths) {
            if (const auto held = _held.find(path); held != _held.end()) MergeUnder(batch, {{path, held->second}});
        }
    }
    // SQLite would go on writing to the files that it has open, which are no longer there.
    _database.reset();
}

SaveDatabase& SaveWriter::Database() {
    if (!_database) _database = std::make_unique<SaveDatabase>(_first, SaveDatabase::Access::ReadWrite);
    return *_database;
}

void SaveWriter::Poll(std::unique_lock<std::mutex>&) {
    if (_failure) ReportTrouble(_failure->first, _failure->second);
    _isFailing = _hasUnusableFile || _failure.has_value();
}

}  // namespace knockabout

/*
 * Keeps the switches and counters that let a run imitate a killed process, a slow disk or
 * exhausted memory. The counters and switches are atomics, because writes and syncs may happen on
 * another thread than the one that set them. Memory runs out through wrappers around SQLite's own
 * allocator.
 */
#include "engine/storage/save_faults.h"

#include <atomic>
#include <csignal>
#include <limits>
#include <thread>

#include <sqlite3.h>
#include <unistd.h>

namespace knockabout::SaveFaults {
namespace {

std::atomic<std::int64_t> writes = 0;
std::atomic<std::int64_t> killingWrite = 0;
std::atomic<std::chrono::microseconds::rep> syncMicroseconds = 0;

sqlite3_mem_methods plentiful{};
std::atomic<std::int64_t> allocationsLeft = 0;

void* StarvedMalloc(int bytes) {
    return --allocationsLeft < 0 ? nullptr : plentiful.xMalloc(bytes);
}

void* StarvedRealloc(void* memory, int bytes) {
    return --allocationsLeft < 0 ? nullptr : plentiful.xRealloc(memory, bytes);
}

}  // namespace

void KillAtWrite(std::int64_t n) {
    killingWrite = n;
}

std::int64_t WritesSoFar() {
    return writes;
}

void SlowDownSyncs(std::chrono::microseconds duration) {
    syncMicroseconds = duration.count();
}

void StarveMemoryAfter(std::int64_t allocations) {
    sqlite3_shutdown();
    // Fetched only once: later SQLite would hand back the starved wrappers, which would then call
    // themselves.
    if (!plentiful.xMalloc) sqlite3_config(SQLITE_CONFIG_GETMALLOC, &plentiful);
    sqlite3_mem_methods starved = plentiful;
    starved.xMalloc = &StarvedMalloc;
    starved.xRealloc = &StarvedRealloc;
    sqlite3_config(SQLITE_CONFIG_MALLOC, &starved);
    // Starting SQLite allocates too, so the real limit is set only afterwards. With 2, two calls
    // succeed and the third takes the counter to -1 and fails.
    allocationsLeft = std::numeric_limits<std::int64_t>::max();
    sqlite3_initialize();
    allocationsLeft = allocations;
}

void WaitForSync() {
    if (const auto duration = syncMicroseconds.load()) std::this_thread::sleep_for(std::chrono::microseconds(duration));
}

void CountWrite() {
    const std::int64_t count = ++writes;
    // The count is at least 1 here, so 0 never matches.
    if (count == killingWrite) kill(getpid(), SIGKILL);
}

}  // namespace knockabout::SaveFaults

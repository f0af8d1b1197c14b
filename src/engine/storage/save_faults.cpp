#include "engine/storage/save_faults.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <unistd.h>

namespace knockabout::SaveFaults {
namespace {

std::atomic<std::int64_t> writes = 0;
std::atomic<std::int64_t> killingWrite = 0;
std::atomic<std::chrono::microseconds::rep> syncMicroseconds = 0;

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

void WaitForSync() {
    if (const auto duration = syncMicroseconds.load()) std::this_thread::sleep_for(std::chrono::microseconds(duration));
}

void CountWrite() {
    const std::int64_t count = ++writes;
    if (count == killingWrite) kill(getpid(), SIGKILL);
}

}  // namespace knockabout::SaveFaults

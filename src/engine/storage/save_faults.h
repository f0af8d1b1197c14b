#pragma once

#include <chrono>
#include <cstdint>

/// For the long runs that kill the game while it saves, and for measuring a slow disk.
///
/// A write is any call through which SQLite changes a save file or one of its journals on disk: a write, a
/// truncation, a sync or a deletion, on whichever thread it happens.
namespace knockabout::SaveFaults {

/// Kills the process with SIGKILL just before its `n`-th write, counted from the start as `WritesSoFar` counts. 0
/// switches it off.
void KillAtWrite(std::int64_t n);
std::int64_t WritesSoFar();
/// Makes every sync of a save file take at least this long, as on a phone's slower flash. 0 switches it off.
void SlowDownSyncs(std::chrono::microseconds duration);
/// Has SQLite refuse every allocation after the next `allocations`, as when memory has run out. SQLite starts afresh
/// to take it, so no save may be open.
void StarveMemoryAfter(std::int64_t allocations);

/// Called by the save files' disk layer before each write.
void CountWrite();
/// Called by the save files' disk layer before each sync.
void WaitForSync();

}  // namespace knockabout::SaveFaults

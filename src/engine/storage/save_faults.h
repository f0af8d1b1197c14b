#pragma once

#include <cstdint>

/// For the long runs that kill the game while it saves. A write is any call that changes a save file or one of its
/// journals on disk: a write, a truncation, a sync or a deletion, on whichever thread it happens.
namespace knockabout::SaveFaults {

/// Kills the process with SIGKILL just before its `n`-th write, counted from the start as `WritesSoFar` counts. 0
/// switches it off.
void KillAtWrite(std::int64_t n);
std::int64_t WritesSoFar();

/// Called by the save files' disk layer before each write.
void CountWrite();

}  // namespace knockabout::SaveFaults

/*
 * Lets an action through and then holds back its key until a delayed call in real time takes it
 * out of the set of locked keys.
 */
#include "framework/core/time/multicall_locker.h"

#include "engine/fields/fields.h"
#include "framework/core/time/delay_manager.h"

namespace knockabout {

void MulticallInfo::Describe(Fields<MulticallInfo>& fields) {
    fields.Add("key", &MulticallInfo::Key);
    fields.Add("lockTime", &MulticallInfo::LockTime);  // real seconds
}

bool MulticallLockerManager::TryPlay(const MulticallInfo& info) {
    // Comes first, so a locked key refuses even a call whose own lock time is 0.
    if (_currentRunLockers.contains(info.Key)) return false;
    if (info.Key.empty() || info.LockTime <= 0) return true;

    _currentRunLockers.insert(info.Key);
    // Refused calls never get here and so do not prolong the lock. The key is copied, as `info`
    // may be gone by then.
    DelayManager::Instance().ExecuteInTimeUnscaled(this, info.LockTime,
                                                   [this, key = info.Key] { _currentRunLockers.erase(key); });
    return true;
}

}  // namespace knockabout

#pragma once

#include <set>
#include <string>

#include "engine/fields/described.h"
#include "framework/core/singletons/singleton.h"

namespace knockabout {

/// Names an action that should not repeat within `LockTime` real seconds. One without a key is never held back.
struct MulticallInfo {
    static void Describe(Fields<MulticallInfo>& fields);

    static MulticallInfo Default() { return {"", 0.05f}; }
    static MulticallInfo CoinsFinishFlyIteraction() { return {"coins_finish_fly_iteraction", 0.05f}; }

    std::string Key;
    float LockTime = 0.05f;
};

/// Keeps twenty coins that land together from playing twenty sounds.
class MulticallLockerManager final : public Singleton<MulticallLockerManager> {
public:
    /// Whether the action may happen now; if so, its key is locked.
    bool TryPlay(const MulticallInfo& info);

private:
    std::set<std::string> _currentRunLockers;
};

namespace MulticallLockerUtils {

inline bool TryPlay(const MulticallInfo& info) {
    return MulticallLockerManager::Instance().TryPlay(info);
}

}  // namespace MulticallLockerUtils

}  // namespace knockabout

#pragma once

#include "engine/core/enums.h"

namespace knockabout {

struct CommonLevelInfo;
struct CommonLocationInfo;

enum class CommonLevelCreateConfig {
    None = 0,
    DestroyOldLevel = 1,
    CreateNewLevel = 2,
    ApplyLocationSkybox = 4,
    ApplyLocationEnvironmentColor = 8,
    ApplyLocationFog = 16,
    InitializeLevel = 32,
    All = -1,
};

template <>
inline constexpr bool IsFlagSet<CommonLevelCreateConfig> = true;

/// A request for a level. A location or level that is left out is taken from the saved progress.
struct CommonCreateLevelInfo {
    static CommonCreateLevelInfo Default() { return {}; }

    const CommonLocationInfo* LocationInfo = nullptr;
    const CommonLevelInfo* LevelInfo = nullptr;
    CommonLevelCreateConfig Config = CommonLevelCreateConfig::All;
};

}  // namespace knockabout

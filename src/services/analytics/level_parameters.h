#pragma once

#include "services/analytics/analytics_implementation.h"
#include "services/statistics/level_records.h"

namespace knockabout {

/// Appends the eight parameters by which level and advertisement events name the current level.
void AddLevelParameters(AnalyticsParameters& parameters, const CurrentLevelAnalyticsInfo& level);

}  // namespace knockabout

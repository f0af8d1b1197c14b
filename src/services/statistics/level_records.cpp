/*
 * Names the fields under which three level records are saved. StatisticsManager stores all three,
 * so a renamed field no longer finds its value in existing saves.
 */
#include "services/statistics/level_records.h"

#include "engine/text/json_record.h"

namespace knockabout {

void CommonLevelSaveInfo::Serialize(JsonRecord& record) {
    record.Field("Progress", Progress);
    record.Field("IsCompleted", IsCompleted);
    record.Field("Time", Time);
}

void LastCommonLevelSavedProgressInfo::Serialize(JsonRecord& record) {
    // Time here is in whole seconds, with -1 in the Empty record, unlike the fractional seconds of
    // CommonLevelSaveInfo.
    record.Field("Time", Time);
    record.Field("Progress", Progress);
}

void CurrentLevelAnalyticsInfo::Serialize(JsonRecord& record) {
    record.Field("LevelNumber", LevelNumber);
    record.Field("LevelName", LevelName);
    record.Field("LevelCount", LevelCount);
    record.Field("LevelDiff", LevelDiff);
    record.Field("LevelLoop", LevelLoop);
    record.Field("LevelRandom", LevelRandom);
    record.Field("LevelType", LevelType);
    record.Field("LevelGameMode", LevelGameMode);
    record.Field("Progress", Progress);
    record.Field("IsWin", IsWin);
    record.Field("PlayTime", PlayTime);
    record.Field("Result", Result);
}

}  // namespace knockabout

#pragma once

#include <string>

namespace knockabout {

class JsonRecord;

/// A level's saved result.
struct CommonLevelSaveInfo {
    static const CommonLevelSaveInfo Empty;
    static const CommonLevelSaveInfo CompletedDefault;

    float Progress = 0;
    bool IsCompleted = false;
    /// Seconds of play.
    float Time = 0;

    void Serialize(JsonRecord& record);
    bool operator==(const CommonLevelSaveInfo&) const = default;
};

inline constexpr CommonLevelSaveInfo CommonLevelSaveInfo::Empty{0, false, 0};
inline constexpr CommonLevelSaveInfo CommonLevelSaveInfo::CompletedDefault{1, true, 0};

/// A level that was left running when the game went to the background.
struct LastCommonLevelSavedProgressInfo {
    static const LastCommonLevelSavedProgressInfo Empty;
    static const LastCommonLevelSavedProgressInfo Start;

    /// Whole seconds of play; below 0 when no level was left running.
    int Time = 0;
    float Progress = 0;

    void Serialize(JsonRecord& record);
    bool operator==(const LastCommonLevelSavedProgressInfo&) const = default;
};

inline constexpr LastCommonLevelSavedProgressInfo LastCommonLevelSavedProgressInfo::Empty{-1, -1};
inline constexpr LastCommonLevelSavedProgressInfo LastCommonLevelSavedProgressInfo::Start{0, 0};

/// What the analytics events say about the current level.
struct CurrentLevelAnalyticsInfo {
    /// The level's place in the catalogue, from 1.
    int LevelNumber = 0;
    std::string LevelName;
    /// How many levels have been started, this one included.
    int LevelCount = 0;
    std::string LevelDiff;
    int LevelLoop = 0;
    bool LevelRandom = false;
    std::string LevelType;
    std::string LevelGameMode;
    float Progress = 0;
    bool IsWin = false;
    /// Whole seconds of game time.
    int PlayTime = 0;
    std::string Result;

    void Serialize(JsonRecord& record);
    bool operator==(const CurrentLevelAnalyticsInfo&) const = default;
};

}  // namespace knockabout

#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "framework/core/singletons/singleton.h"
#include "services/ads/ad_type.h"
#include "services/statistics/level_records.h"

namespace knockabout {

/// The player's counters and level progress. Every getter reads the save store and every setter writes it at once.
class StatisticsManager final : public Singleton<StatisticsManager>, public IDataSaver {
public:
    /// Far beyond any real count, and small enough that adding counters up can't overflow. A counter reads as no more
    /// than this, and no less than 0, whatever a damaged save holds; what was mended is told once.
    static constexpr int CounterLimit = 1'000'000'000;

    /// Raised once the new name is saved.
    Event<> OnPlayerNameChanged;

    void Initialize() override { LoadData(); }
    void LoadData() override;
    /// Everything is written as it changes.
    void SaveData() override {}

    /// Wins, without the bonus levels that are counted apart.
    int CompletedLevelsCount() const;
    void SetCompletedLevelsCount(int count);
    int CompletedBonusLevelsCount() const;
    void SetCompletedBonusLevelsCount(int count);
    int FullCompletedLevelsCount() const;
    int StartedLevelsCount() const;
    void SetStartedLevelsCount(int count);
    int BattlesCount() const;
    void SetBattlesCount(int count);
    int OpenedGettingSkinsScreenCount() const;
    void SetOpenedGettingSkinsScreenCount(int count);

    /// Keeps growing as the main locations repeat.
    int CurrentLocationIndex() const;
    void SetCurrentLocationIndex(int index);
    int CurrentLocationLevelIndex() const;
    void SetCurrentLocationLevelIndex(int index);

    LastCommonLevelSavedProgressInfo LastStartedLevelInfo() const;
    void SetLastStartedLevelInfo(const LastCommonLevelSavedProgressInfo& info);
    CurrentLevelAnalyticsInfo LastLevelAnalyticsInfo() const;
    void SetLastLevelAnalyticsInfo(const CurrentLevelAnalyticsInfo& info);

    /// The advertisement that is on screen, or was when the last run ended.
    AdType LastAdType() const;
    void SetLastAdType(AdType type);
    std::string LastAdPlacement() const;
    void SetLastAdPlacement(const std::string& placement);

    std::string PlayerName() const;
    void SetPlayerName(const std::string& name);

    /// Keeps a level's result, unless the level was already completed with at least this much progress.
    void SaveLevelProgress(const std::string& levelName, const CommonLevelSaveInfo& progress);
    CommonLevelSaveInfo ProgressForLevel(const std::string& levelName) const;
    bool IsLevelComplete(const std::string& levelName) const { return ProgressForLevel(levelName).IsCompleted; }

private:
    using LevelsProgress = std::map<std::string, CommonLevelSaveInfo>;

    /// Older saves kept only the two indices; every level before them counts as completed.
    void MigrateLevelsProgress();

    LevelsProgress _levelsProgress;
};

}  // namespace knockabout

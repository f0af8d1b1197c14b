#pragma once

#include "framework/core/singletons/data_saver_base.h"
#include "gameplay/levels/common_create_level_info.h"
#include "gameplay/levels/common_level.h"
#include "services/analytics/analytics_implementation.h"
#include "services/statistics/level_records.h"

namespace knockabout {

class CommonLocationsSettings;

/// The director: picks the level from the saved progress, creates and starts it, takes its result, reports it, and
/// moves the progress on.
class CommonLevelsManager : public DataSaverBase<CommonLevelsManager> {
public:
    static void Describe(Fields<CommonLevelsManager>& fields);

    /// The instance as the game's own subclass; none if it is something else.
    template <class T>
    static T* SpecificInstance() {
        return dynamic_cast<T*>(&Instance());
    }

    /// None before the first level is created. In the menu it is there, but switched off and not initialised.
    CommonLevel* CurrentLevel() const { return _currentLevel; }

    template <class T>
    T* GetCurrentLevel() const {
        return _currentLevel.As<T>();
    }

    const CommonLevelInfo* CurrentLevelInfo() const { return _currentLevelInfo; }
    const CommonLocationInfo* CurrentLocationInfo() const { return _currentLocationInfo; }
    const CommonLocationsSettings& CurrentLocationsSettings() const { return *_currentLocationsSettings; }
    const CurrentLevelAnalyticsInfo& CurrentLevelAnalytics() const { return _currentLevelAnalytics; }
    /// Whole seconds that the last finished level took.
    int CompleteLevelTime() const { return _completeLevelTime; }
    void SetCameraColor(Color color);

    void Initialize() override;
    /// Remembers a running level, so that it can be reported as left if the game never comes back to it.
    void SaveData() override;
    void LoadData() override {}

    virtual void CreateLevel(CommonCreateLevelInfo createLevelInfo = {});
    virtual void DestroyCurrentLevel();
    virtual void RestartLevel();
    virtual void StartLevel();

protected:
    virtual void CreateNewLevel(const CommonCreateLevelInfo& createLevelInfo);
    virtual void DisposeCurrentLevel();
    /// Saves the result, reports it and, on a win, moves the progress on, all in the frame of the decision.
    virtual void CurrentLevelOnOnLevelDecided(const CommonLevelFinishInfo& info);
    virtual void CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& /*info*/) {}
    virtual void EditStartEventData(AnalyticsParameters& /*data*/) {}
    virtual void EditFinishEventData(AnalyticsParameters& /*data*/) {}

private:
    CurrentLevelAnalyticsInfo DescribeNewLevel(const CommonLevel& levelTemplate) const;
    void ReportLeftLevel();
    void InvokeFinishEvent(const CurrentLevelAnalyticsInfo& record);
    int WholePlayTime() const { return static_cast<int>(_currentLevel->PlayTime()); }

    Ref<CommonLocationsSettings> _currentLocationsSettings;
    bool _useAnotherCounterForBonusLevel = false;

    Ref<CommonLevel> _currentLevel;
    // Entries of the catalogue, which outlives the scene.
    const CommonLevelInfo* _currentLevelInfo = nullptr;
    const CommonLocationInfo* _currentLocationInfo = nullptr;
    CurrentLevelAnalyticsInfo _currentLevelAnalytics;
    // The running level's play time and progress, as last recorded.
    LastCommonLevelSavedProgressInfo _currentLevelProgressInfo = LastCommonLevelSavedProgressInfo::Empty;
    int _completeLevelTime = 0;
};

}  // namespace knockabout

#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace knockabout {

class DailyMissionSettings;
class JsonRecord;

/// A counter on its way to a target. The manager owns it and lets it go when it is claimed.
class DailyMissionBase final : public Object, public std::enable_shared_from_this<DailyMissionBase> {
public:
    /// Not for a skipped mission.
    Event<> OnCompleted;
    Event<DailyMissionBase&> OnRewardClaimed;
    Event<> OnMissionProgressChanged;

    /// The settings are not saved; the manager finds them again by type.
    void Serialize(JsonRecord& record);

    int CurrentValue() const { return _currentValue; }
    void SetCurrentValue(int value);
    int TargetValue() const { return _targetValue; }
    bool IsCompleted() const { return _isCompleted; }
    const DailyMissionSettings& MissionSettings() const { return *_missionSettings; }
    /// Above 1 when the last addition overshot.
    float CurrentProgress() const;
    std::string CurrentProgressText() const;
    std::string ToString() const;

    void ApplySettings(const DailyMissionSettings& settings);
    void StartMission(int target);
    /// Ignored once the mission is completed.
    void AddValue(int value);
    void SkipMission();
    /// The mission may be gone when this returns.
    void ClaimRewardMission();

private:
    int _currentValue = 0;
    int _targetValue = 0;
    bool _isCompleted = false;
    Ref<const DailyMissionSettings> _missionSettings;
};

}  // namespace knockabout

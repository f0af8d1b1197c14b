/*
 * Counts towards a target and tells its listeners about progress, completion and the claim.
 * AddValue and SkipMission both go through SetCurrentValue, which raises the events, while
 * StartMission resets the counter silently.
 */
#include "metagame/daily/daily_mission_base.h"

#include "engine/text/json_record.h"
#include "engine/text/text_format.h"
#include "metagame/daily/daily_mission_settings.h"
#include "metagame/resources/saturate.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void DailyMissionBase::Serialize(JsonRecord& record) {
    record.Field("currentValue", _currentValue);
    record.Field("targetValue", _targetValue);
    record.Field("isCompleted", _isCompleted);
}

void DailyMissionBase::SetCurrentValue(int value) {
    _currentValue = value;
    // The flag is set before the event, so listeners already see a completed mission and hear of
    // it once. Going from 4 to 7 with a target of 5 completes it.
    if (_currentValue >= _targetValue && !_isCompleted) {
        _isCompleted = true;
        OnCompleted.Raise();
    }
    // Comes after completion, so the manager, which saves on this event, stores the flag too.
    OnMissionProgressChanged.Raise();
}

float DailyMissionBase::CurrentProgress() const {
    // Without the casts, 3 of 4 would divide to 0 instead of 0.75.
    return static_cast<float>(_currentValue) / static_cast<float>(_targetValue);
}

std::string DailyMissionBase::CurrentProgressText() const {
    return FormatText("{0}/{1}", _currentValue, _targetValue);
}

std::string DailyMissionBase::ToString() const {
    return FormatText("Current: {0}. Target: {1}\nIsCompleted: {2}. Text: {3}", _currentValue, _targetValue,
                      _isCompleted, _missionSettings->DailyMissionTarget);
}

void DailyMissionBase::ApplySettings(const DailyMissionSettings& settings) {
    _missionSettings = &settings;
}

void DailyMissionBase::StartMission(int target) {
    _currentValue = 0;
    _targetValue = target;
    _isCompleted = false;
}

void DailyMissionBase::AddValue(int value) {
    // Added as long long, since the sum of two ints may not fit in an int.
    if (!_isCompleted) SetCurrentValue(Saturate(static_cast<long long>(_currentValue) + value));
}

void DailyMissionBase::SkipMission() {
    // Set first, so that SetCurrentValue reports the progress but not a completion.
    _isCompleted = true;
    SetCurrentValue(_targetValue);
}

void DailyMissionBase::ClaimRewardMission() {
    const auto keptAlive = weak_from_this().lock();  // The manager drops it from inside the event.
    _missionSettings->Reward->Collect();
    OnRewardClaimed.Raise(*this);
}

}  // namespace knockabout

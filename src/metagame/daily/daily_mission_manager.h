#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/date_time.h"
#include "framework/core/singletons/scene_singleton.h"
#include "framework/core/values/ordered_dictionary.h"
#include "metagame/daily/daily_mission_base.h"

namespace knockabout {

/// Draws a few missions at the first start of each day, saves their progress, and replaces each one that is claimed.
class DailyMissionManager : public SceneSingleton<DailyMissionManager>, public IDataSaver {
public:
    /// By type, in the order they were drawn.
    using Missions = OrderedDictionary<std::shared_ptr<DailyMissionBase>>;

    static constexpr std::string_view LastActiveDateKey = "last_active_daily_mission_date";
    static constexpr std::string_view LastActiveMissionsKey = "last_active_daily_missions";

    static void Describe(Fields<DailyMissionManager>& fields);
    void Validate() const override;

    Event<> OnAnyMissionCompleted;
    /// For the mission that takes a claimed one's place.
    Event<DailyMissionBase&> OnNewMissionAdded;

    const Missions& ActiveMissions() const { return _activeMissions; }
    DateTime LastActiveDailyMissionDate() const;
    /// As they were saved, without their settings.
    Missions LastActiveMissions() const;

    void Initialize() override;
    /// Loads today's missions, or draws them if today has none yet.
    void StartMissions();
    void LoadData() override { StartMissions(); }
    void SaveData() override { SaveMissions(); }
    /// Ignored for a type that is not active.
    void AddValueToMission(std::string_view type, int additionalValue);
    /// None, and an error, for a type that has no settings.
    DailyMissionBase* ActivateMission(const std::string& type);
    void ReloadMissions();
    /// Draws again if what was saved no longer fits the settings.
    void LoadMissions();
    void SaveMissions();
    void ApplySettingsToMissions();
    /// However often it is called, the manager hears each mission once.
    void SubscribeOnMissions();
    void UnSubscribeFromMission();
    std::string PrintActiveMissions() const;

    virtual void ActiveMissionOnRewardClaimed(DailyMissionBase& claimedMission);
    void ActiveMissionOnCompleted() { OnAnyMissionCompleted.Raise(); }

private:
    const DailyMissionSettings* FindSettings(std::string_view type) const;
    std::vector<std::string> InactiveTypes() const;

    int _dailyMissionsCount = 0;
    std::vector<Ref<DailyMissionSettings>> _availableMissionsSettings;

    Missions _activeMissions;
};

}  // namespace knockabout

/*
 * Keeps the day's missions in a map by type, and keeps the save in step with it. StartMissions
 * either loads the saved set or draws a new one, then subscribes to its missions. From then on
 * their events drive the manager: progress saves the set, completion is passed on, and a claim
 * swaps the mission for one of another type. Missions are saved without their settings, which have
 * to be applied after loading.
 */
#include "metagame/daily/daily_mission_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/storage/save_store.h"
#include "framework/core/utils/list_utills.h"
#include "metagame/daily/daily_mission_settings.h"

namespace knockabout {
namespace {

using SavedMissions = OrderedDictionary<DailyMissionBase>;

}  // namespace

void DailyMissionManager::Describe(Fields<DailyMissionManager>& fields) {
    fields.Add("dailyMissionsCount", &DailyMissionManager::_dailyMissionsCount).AtLeast(1);  // Active at once.
    fields.Add("availableMissionsSettings", &DailyMissionManager::_availableMissionsSettings).Required();
}

void DailyMissionManager::Validate() const {
    for (const auto& settings : _availableMissionsSettings) {
        // Each entry also counts itself, so 1 is the normal result. Types must be unique because
        // they are the keys of the active missions.
        if (std::ranges::count(_availableMissionsSettings, settings->DailyMissionType,
                               [](const auto& other) { return other->DailyMissionType; }) > 1) {
            RefuseField("availableMissionsSettings", "lists the type " + settings->DailyMissionType + " twice");
        }
    }
    // With 3 active missions and 3 types, a claim would find no inactive type to draw. A fourth
    // type leaves one.
    if (std::ssize(_availableMissionsSettings) <= _dailyMissionsCount) {
        RefuseField("availableMissionsSettings", "needs more types than dailyMissionsCount, to replace a claimed one");
    }
}

DateTime DailyMissionManager::LastActiveDailyMissionDate() const {
    return App().Saves().Load<DateTime>(LastActiveDateKey);
}

DailyMissionManager::Missions DailyMissionManager::LastActiveMissions() const {
    Missions missions;
    for (const auto& [type, mission] : App().Saves().Load<SavedMissions>(LastActiveMissionsKey)) {
        // MissionSettings, ToString and ClaimRewardMission need settings, so these missions are
        // not ready for them until ApplySettings is called.
        missions.emplace(type, std::make_shared<DailyMissionBase>(mission));
    }
    return missions;
}

void DailyMissionManager::Initialize() {
    SceneSingleton::Initialize();
    StartMissions();
}

void DailyMissionManager::StartMissions() {
    // Has to come before the map is replaced, since only missions still in it can be unsubscribed.
    UnSubscribeFromMission();
    const DateTime now = App().GetDevice().Now();
    const DateTime last = LastActiveDailyMissionDate();
    // Both tests are needed. From 23:00 to 01:00 is only two hours, but the day of the year
    // differs; the same date a year later has the same day of the year, but is far more than one
    // day away.
    if ((now - last).Days() <= 1 && now.DayOfYear() == last.DayOfYear()) {
        // Loading comes first because it may draw a new set, and it leaves only types that have
        // settings, which the next call relies on.
        LoadMissions();
        ApplySettingsToMissions();
    } else {
        // Stored with the new draw, so that another start on the same day loads these missions
        // instead of drawing again.
        App().Saves().Save(LastActiveDateKey, now);
        ReloadMissions();
    }
    SubscribeOnMissions();
}

void DailyMissionManager::AddValueToMission(std::string_view type, int additionalValue) {
    const auto found = _activeMissions.find(type);
    if (found == _activeMissions.end()) return;
    const auto mission = found->second;  // A listener may claim it the moment it is completed.
    mission->AddValue(additionalValue);
}

DailyMissionBase* DailyMissionManager::ActivateMission(const std::string& type) {
    const DailyMissionSettings* settings = FindSettings(type);
    if (!settings) {
        Log::Error("There is no daily mission of the type {}", type);
        return nullptr;
    }
    const auto mission = std::make_shared<DailyMissionBase>();
    mission->ApplySettings(*settings);
    mission->StartMission(App().Random().Range(settings->MinValue, settings->MaxValue));
    // If the type is already active, its old mission and the progress on it give way to the new
    // one.
    _activeMissions.erase(type);
    _activeMissions.emplace(type, mission);
    // Subscribes the whole set again, which also takes in the new mission.
    SubscribeOnMissions();
    return mission.get();
}

void DailyMissionManager::ReloadMissions() {
    // Emptied first, so that every type counts as inactive and can be drawn.
    _activeMissions.clear();
    std::vector<std::string> types = InactiveTypes();
    ListUtills::Shuffle(types);
    // Taking the first few of a shuffled list draws at random without repeating a type.
    for (const std::string& type : ListUtills::GetFirstNElements(types, _dailyMissionsCount)) ActivateMission(type);
    // StartMission raises no progress event, so nothing else would save the new set.
    SaveMissions();
}

void DailyMissionManager::LoadMissions() {
    _activeMissions = LastActiveMissions();
    // A type without settings would leave ApplySettingsToMissions with nothing to apply, and
    // progress is a division by the target.
    const bool areAllPlayable = std::ranges::all_of(_activeMissions, [&](const auto& entry) {
        return FindSettings(entry.first) && entry.second->TargetValue() > 0;
    });
    // One misfit redraws the whole set. If the count goes from 3 to 4, the three saved missions
    // and their progress are dropped as well.
    if (std::ssize(_activeMissions) != _dailyMissionsCount || !areAllPlayable) ReloadMissions();
}

void DailyMissionManager::SaveMissions() {
    SavedMissions saved;
    for (const auto& [type, mission] : _activeMissions) saved.emplace(type, *mission);
    App().Saves().Save(LastActiveMissionsKey, saved);
}

void DailyMissionManager::ApplySettingsToMissions() {
    // Each active type must have settings, because the result of the search is not checked here.
    for (const auto& [type, mission] : _activeMissions) mission->ApplySettings(*FindSettings(type));
}

void DailyMissionManager::SubscribeOnMissions() {
    UnSubscribeFromMission();
    for (const auto& [type, mission] : _activeMissions) {
        mission->OnCompleted.Add(this, &DailyMissionManager::ActiveMissionOnCompleted);
        mission->OnRewardClaimed.Add(this, &DailyMissionManager::ActiveMissionOnRewardClaimed);
        mission->OnMissionProgressChanged.Add(this, &DailyMissionManager::SaveMissions);
    }
}

void DailyMissionManager::UnSubscribeFromMission() {
    for (const auto& [type, mission] : _activeMissions) {
        mission->OnCompleted.RemoveAll(this);
        mission->OnRewardClaimed.RemoveAll(this);
        mission->OnMissionProgressChanged.RemoveAll(this);
    }
}

std::string DailyMissionManager::PrintActiveMissions() const {
    std::string text = "ActiveMissions:\n";
    for (const auto& [type, mission] : _activeMissions) {
        text += type + ": " + mission->ToString() + "\n==================\n";
    }
    return text;
}

void DailyMissionManager::ActiveMissionOnRewardClaimed(DailyMissionBase& claimedMission) {
    // Listed before the claimed one goes, so that the player never gets the same mission again at once.
    const std::vector<std::string> candidates = InactiveTypes();
    // With A, B and C active out of A to D, only D is a candidate. It takes A's place, and A can
    // be drawn again at the next claim. ClaimRewardMission holds the mission, so it outlives this
    // erase.
    _activeMissions.erase(claimedMission.MissionSettings().DailyMissionType);
    // The candidates come from the settings list itself, so ActivateMission finds settings for the
    // chosen one and the result can be dereferenced.
    if (!candidates.empty()) OnNewMissionAdded.Raise(*ActivateMission(ListUtills::GetRandomElement(candidates)));
    // Saved even when nothing replaced the mission, or the claimed one would come back at the next
    // load.
    SaveMissions();
}

const DailyMissionSettings* DailyMissionManager::FindSettings(std::string_view type) const {
    for (const auto& settings : _availableMissionsSettings) {
        if (settings->DailyMissionType == type) return settings;
    }
    return nullptr;
}

std::vector<std::string> DailyMissionManager::InactiveTypes() const {
    std::vector<std::string> types;
    for (const auto& settings : _availableMissionsSettings) {
        if (!_activeMissions.contains(settings->DailyMissionType)) types.push_back(settings->DailyMissionType);
    }
    return types;
}

}  // namespace knockabout

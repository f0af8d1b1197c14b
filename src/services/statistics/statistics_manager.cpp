/*
 * Keeps the player's counters, last level, last ad, name and level results in the save store.
 * Level results live in _levelsProgress and are written back as a whole map, while the other saved
 * values are read from the store at each call. LoadData must therefore run before
 * SaveLevelProgress, which would otherwise replace the saved map with one holding just the new
 * level. When no results are stored yet, LoadData rebuilds them from the current location and
 * level.
 */
#include "services/statistics/statistics_manager.h"

#include "engine/application.h"
#include "engine/storage/save_store.h"
#include "framework/core/singletons/saved_value.h"
#include "framework/core/states/game_container.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/texts_settings.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level_catalogue.h"

namespace knockabout {
namespace {

// These strings address data in players' saves, so changing one makes the stored value read as its
// default.
constexpr std::string_view CompletedLevelsCountKey = "completed_levels_count";
constexpr std::string_view CompletedBonusLevelsCountKey = "completed_bonus_levels_count";
constexpr std::string_view StartedLevelsCountKey = "started_levels_count";
constexpr std::string_view BattlesCountKey = "battles_count";
constexpr std::string_view CurrentLocationIndexKey = "current_location_index";
constexpr std::string_view CurrentLocationLevelIndexKey = "current_location_level_index";
constexpr std::string_view OpenedGettingSkinsScreenCountKey = "opened_getting_skins_screen_count";
constexpr std::string_view LastStartedLevelInfoKey = "last_started_level_info";
constexpr std::string_view LastAdTypeKey = "last_ad_type";
constexpr std::string_view LastAdPlacementKey = "last_ad_placement";
constexpr std::string_view LastLevelAnalyticsInfoKey = "current_Level_Analytics_Info";
constexpr std::string_view PlayerNameKey = "player_name";
constexpr std::string_view LevelsProgressKey = "common_levels_progress";

// The counters and indexes share this reading: 0 when nothing is stored, with 0 and CounterLimit
// as the bounds.
int LoadCounter(std::string_view key) {
    return LoadSaved(DefaultSaveFile, key, 0, 0, StatisticsManager::CounterLimit);
}

}  // namespace

void StatisticsManager::LoadData() {
    _levelsProgress = App().Saves().Load<LevelsProgress>(LevelsProgressKey);
    // Without a levels manager there is no catalogue to rebuild from; the map stays empty and a
    // later LoadData can try again.
    if (_levelsProgress.empty() && CommonLevelsManager::HasInstance()) MigrateLevelsProgress();
}

int StatisticsManager::FullCompletedLevelsCount() const {
    return CompletedLevelsCount() + CompletedBonusLevelsCount();
}

int StatisticsManager::CompletedLevelsCount() const {
    return LoadCounter(CompletedLevelsCountKey);
}

void StatisticsManager::SetCompletedLevelsCount(int count) {
    App().Saves().Save(CompletedLevelsCountKey, count);
}

int StatisticsManager::CompletedBonusLevelsCount() const {
    return LoadCounter(CompletedBonusLevelsCountKey);
}

void StatisticsManager::SetCompletedBonusLevelsCount(int count) {
    App().Saves().Save(CompletedBonusLevelsCountKey, count);
}

int StatisticsManager::StartedLevelsCount() const {
    return LoadCounter(StartedLevelsCountKey);
}

void StatisticsManager::SetStartedLevelsCount(int count) {
    App().Saves().Save(StartedLevelsCountKey, count);
}

int StatisticsManager::BattlesCount() const {
    return LoadCounter(BattlesCountKey);
}

void StatisticsManager::SetBattlesCount(int count) {
    App().Saves().Save(BattlesCountKey, count);
}

int StatisticsManager::CurrentLocationIndex() const {
    return LoadCounter(CurrentLocationIndexKey);
}

void StatisticsManager::SetCurrentLocationIndex(int index) {
    App().Saves().Save(CurrentLocationIndexKey, index);
}

// Counts the levels already passed in the current location, as MigrateLevelsProgress reads it: 3
// means that levels 0 to 2 are done.
int StatisticsManager::CurrentLocationLevelIndex() const {
    return LoadCounter(CurrentLocationLevelIndexKey);
}

void StatisticsManager::SetCurrentLocationLevelIndex(int index) {
    App().Saves().Save(CurrentLocationLevelIndexKey, index);
}

int StatisticsManager::OpenedGettingSkinsScreenCount() const {
    return LoadCounter(OpenedGettingSkinsScreenCountKey);
}

void StatisticsManager::SetOpenedGettingSkinsScreenCount(int count) {
    App().Saves().Save(OpenedGettingSkinsScreenCountKey, count);
}

LastCommonLevelSavedProgressInfo StatisticsManager::LastStartedLevelInfo() const {
    // The Empty default has a Time of -1, which tells "no level left running" apart from Start, a
    // level at 0 seconds.
    return App().Saves().Load(LastStartedLevelInfoKey, LastCommonLevelSavedProgressInfo::Empty);
}

void StatisticsManager::SetLastStartedLevelInfo(const LastCommonLevelSavedProgressInfo& info) {
    App().Saves().Save(LastStartedLevelInfoKey, info);
}

AdType StatisticsManager::LastAdType() const {
    return App().Saves().Load(LastAdTypeKey, AdType::None);
}

void StatisticsManager::SetLastAdType(AdType type) {
    App().Saves().Save(LastAdTypeKey, type);
}

std::string StatisticsManager::LastAdPlacement() const {
    return App().Saves().Load(LastAdPlacementKey, "");
}

void StatisticsManager::SetLastAdPlacement(const std::string& placement) {
    App().Saves().Save(LastAdPlacementKey, placement);
}

CurrentLevelAnalyticsInfo StatisticsManager::LastLevelAnalyticsInfo() const {
    return App().Saves().Load(LastLevelAnalyticsInfoKey, CurrentLevelAnalyticsInfo());
}

void StatisticsManager::SetLastLevelAnalyticsInfo(const CurrentLevelAnalyticsInfo& info) {
    App().Saves().Save(LastLevelAnalyticsInfoKey, info);
}

std::string StatisticsManager::PlayerName() const {
    // The default name is localized at each call and not saved, so it can follow a change of
    // language until a name is set.
    return App().Saves().Load(PlayerNameKey, Localized(GameContainer::Instance().GetTextsSettings().PlayerDefaultName));
}

void StatisticsManager::SetPlayerName(const std::string& name) {
    App().Saves().Save(PlayerNameKey, name);
    // Raised after the save, so listeners that call PlayerName get the new name. Setting the same
    // name again raises it too.
    OnPlayerNameChanged.Raise();
}

void StatisticsManager::SaveLevelProgress(const std::string& levelName, const CommonLevelSaveInfo& progress) {
    const CommonLevelSaveInfo stored = ProgressForLevel(levelName);
    // Only a completed result is protected: one completed at 1 survives a replay that ends at 0.6,
    // while an uncompleted 0.7 gives way to 0.4.
    if (stored.IsCompleted && stored.Progress >= progress.Progress) return;
    _levelsProgress[levelName] = progress;
    App().Saves().Save(LevelsProgressKey, _levelsProgress);
}

CommonLevelSaveInfo StatisticsManager::ProgressForLevel(const std::string& levelName) const {
    const auto found = _levelsProgress.find(levelName);
    return found == _levelsProgress.end() ? CommonLevelSaveInfo::Empty : found->second;
}

// Marks as completed the levels that lie before the player's current place. At location 2, level
// 3, that is every level of locations 0 and 1, and levels 0 to 2 of location 2.
void StatisticsManager::MigrateLevelsProgress() {
    const CommonLocationsSettings& catalogue = CommonLevelsManager::Instance().CurrentLocationsSettings();
    const int currentIndex = CurrentLocationIndex();
    // Later laps of the main locations would only mark the same levels again.
    const auto oneLap = std::ssize(catalogue.TutorialLocationInfos()) + std::ssize(catalogue.LocationInfos());
    // With 2 tutorial and 5 main locations, oneLap is 7, so a player at location 9 gets locations
    // 0 to 6 in full.
    for (int index = 0; index <= currentIndex && index < oneLap; ++index) {
        const std::vector<CommonLevelInfo>& levels = catalogue.LocationByIndex(index).LevelInfos;
        for (int level = 0; level < std::ssize(levels); ++level) {
            if (index == currentIndex && level >= CurrentLocationLevelIndex()) break;
            SaveLevelProgress(levels[level].Name, CommonLevelSaveInfo::CompletedDefault);
        }
    }
    App().Saves().Save(LevelsProgressKey, _levelsProgress);
}

}  // namespace knockabout

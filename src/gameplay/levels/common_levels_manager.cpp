/*
 * Takes a level through its life: CreateLevel completes the request, removes the old level and
 * makes the new one, StartLevel counts and announces the start, and the level's own event brings
 * the result back. One analytics record, filled on creation and completed on the decision, feeds
 * both the start and the finish report. The statistics manager holds the counters and the record
 * of a running level that SaveData writes. StartLevel and RestartLevel work on the current level,
 * so CreateLevel has to come first.
 */
#include "gameplay/levels/common_levels_manager.h"

#include <limits>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/text/text_format.h"
#include "engine/text/unicode.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/levels/level_catalogue.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/level_parameters.h"
#include "services/statistics/statistics_manager.h"

namespace knockabout {
namespace {

namespace Keys = AnalyticsKeys::Levels;

/// A saved counter may hold anything, so it stops at the top instead of overflowing.
int OneMore(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

// A part whose flag is missing keeps what the environment had before.
void ApplyEnvironment(const CommonLocationInfo& location, CommonLevelCreateConfig config) {
    using enum CommonLevelCreateConfig;
    Environment& environment = App().Rendering().GetEnvironment();
    if (HasFlag(config, ApplyLocationSkybox)) environment.Skybox = location.SkyboxMaterial;
    if (HasFlag(config, ApplyLocationEnvironmentColor)) environment.Ambient = location.EnvironmentColor;
    if (HasFlag(config, ApplyLocationFog)) RendererUtils::ApplyFog(location.FogConfiguration);
}

void SendAtOnce(const std::string& eventName, const AnalyticsParameters& data) {
    AnalyticsManager::Instance().SendEvent(eventName, data, AnalyticsType::CustomEvents);
    AnalyticsManager::Instance().ForceSendAllEvents();
}

}  // namespace

void CommonLevelsManager::Describe(Fields<CommonLevelsManager>& fields) {
    fields.Add("currentLocationsSettings", &CommonLevelsManager::_currentLocationsSettings).Required();
    fields.Add("useAnotherCounterForBonusLevel", &CommonLevelsManager::_useAnotherCounterForBonusLevel);
}

void CommonLevelsManager::SetCameraColor(Color color) {
    Ref(_currentLevel->GetCameraController())->CurrentCamera().SetBackgroundColor(color);
}

void CommonLevelsManager::Initialize() {
    DataSaverBase::Initialize();
    AnalyticsManager::Instance().DummyCall();
}

void CommonLevelsManager::SaveData() {
    // Play time counts from the level's start, so in other states there is nothing to record, and
    // the earlier record stays.
    if (!_currentLevel || _currentLevel->CurrentState() != CommonLevelState::Started) return;
    _currentLevelProgressInfo = {WholePlayTime(), _currentLevel->Progress()};
    StatisticsManager::Instance().SetLastStartedLevelInfo(_currentLevelProgressInfo);
}

void CommonLevelsManager::CreateLevel(CommonCreateLevelInfo createLevelInfo) {
    // The location is settled first, because a missing level is taken from it.
    if (!createLevelInfo.LocationInfo) createLevelInfo.LocationInfo = &_currentLocationsSettings->CurrentLocation();
    if (!createLevelInfo.LevelInfo) createLevelInfo.LevelInfo = &createLevelInfo.LocationInfo->CurrentLevel();
    if (HasFlag(createLevelInfo.Config, CommonLevelCreateConfig::DestroyOldLevel)) DestroyCurrentLevel();
    // The environment and InitializeLevel flags are read in there, so they do nothing without
    // CreateNewLevel. Destroying comes first, as this overwrites the pointer to the old level.
    if (HasFlag(createLevelInfo.Config, CommonLevelCreateConfig::CreateNewLevel)) CreateNewLevel(createLevelInfo);
    ReportLeftLevel();
}

void CommonLevelsManager::DestroyCurrentLevel() {
    if (!_currentLevel) return;
    DisposeCurrentLevel();
    // The pointer is cleared as the object goes. The catalogue entry stays set, and
    // ReportLeftLevel relies on it.
    Destroy(&std::exchange(_currentLevel, nullptr)->Owner());
    _currentLevelInfo->Dispose();
}

void CommonLevelsManager::RestartLevel() {
    // This play is reported below as a reload. CreateLevel ends in ReportLeftLevel, which would
    // report it a second time as left if the record were still there.
    StatisticsManager::Instance().SetLastStartedLevelInfo(LastCommonLevelSavedProgressInfo::Empty);
    _currentLevelAnalytics.PlayTime = WholePlayTime();
    _currentLevelAnalytics.Result = Keys::Values::Reload;
    InvokeFinishEvent(_currentLevelAnalytics);
    // The time and the report above need the old level, which this call destroys. The new one
    // still has to be started.
    CreateLevel();
}

void CommonLevelsManager::StartLevel() {
    _currentLevelProgressInfo = LastCommonLevelSavedProgressInfo::Start;
    StatisticsManager& statistics = StatisticsManager::Instance();
    // The record took its number on creation as this counter plus one. With 4 levels started it
    // says 5, and the counter now catches up.
    statistics.SetStartedLevelsCount(OneMore(statistics.StartedLevelsCount()));

    AnalyticsParameters data;
    AddLevelParameters(data, _currentLevelAnalytics);
    EditStartEventData(data);
    SendAtOnce(Keys::LevelStart, data);
    _currentLevel->StartLevel();
}

void CommonLevelsManager::CreateNewLevel(const CommonCreateLevelInfo& createLevelInfo) {
    ApplyEnvironment(*createLevelInfo.LocationInfo, createLevelInfo.Config);
    _currentLevelInfo = createLevelInfo.LevelInfo;
    _currentLocationInfo = createLevelInfo.LocationInfo;

    const CommonLevel* levelTemplate = _currentLevelInfo->LevelTemplate();
    _currentLevel = &Instantiate(*levelTemplate);
    _currentLevel->OnLevelDecided.Add(this, &CommonLevelsManager::CurrentLevelOnOnLevelDecided);
    _currentLevel->OnLevelFinished.Add(this, &CommonLevelsManager::CurrentLevelOnOnLevelFinished);
    if (HasFlag(createLevelInfo.Config, CommonLevelCreateConfig::InitializeLevel)) _currentLevel->Initialize();

    // Comes after the assignments above, since the description reads the new level and both
    // catalogue entries.
    _currentLevelAnalytics = DescribeNewLevel(*levelTemplate);
    StatisticsManager::Instance().SetLastLevelAnalyticsInfo(_currentLevelAnalytics);
}

void CommonLevelsManager::DisposeCurrentLevel() {
    // The handlers are still attached while the level disposes of itself.
    _currentLevel->Dispose();
    _currentLevel->OnLevelDecided.Remove(this, &CommonLevelsManager::CurrentLevelOnOnLevelDecided);
    _currentLevel->OnLevelFinished.Remove(this, &CommonLevelsManager::CurrentLevelOnOnLevelFinished);
}

void CommonLevelsManager::CurrentLevelOnOnLevelDecided(const CommonLevelFinishInfo& info) {
    StatisticsManager& statistics = StatisticsManager::Instance();
    // With an old record still in place, the next CreateLevel would report a level as left.
    statistics.SetLastStartedLevelInfo(LastCommonLevelSavedProgressInfo::Empty);

    _currentLevelAnalytics.IsWin = info.IsWin;
    _currentLevelAnalytics.Progress = _currentLevel->Progress();
    _currentLevelAnalytics.PlayTime = WholePlayTime();
    _currentLevelAnalytics.Result = info.IsWin ? Keys::Values::Win : Keys::Values::Lose;
    InvokeFinishEvent(_currentLevelAnalytics);
    _completeLevelTime = _currentLevelAnalytics.PlayTime;
    // A loss leaves the counters and the place in the location as they are.
    if (!info.IsWin) return;

    if (_useAnotherCounterForBonusLevel && _currentLevel->IsBonusLevel()) {
        statistics.SetCompletedBonusLevelsCount(OneMore(statistics.CompletedBonusLevelsCount()));
    } else {
        // Bonus wins land here too unless they have their own counter.
        statistics.SetCompletedLevelsCount(OneMore(statistics.CompletedLevelsCount()));
    }
    // A negative saved index counts as 0, so a win from -1 leads to 1.
    statistics.SetCurrentLocationLevelIndex(OneMore(std::max(statistics.CurrentLocationLevelIndex(), 0)));
}

CurrentLevelAnalyticsInfo CommonLevelsManager::DescribeNewLevel(const CommonLevel& levelTemplate) const {
    const StatisticsManager& statistics = StatisticsManager::Instance();
    const CommonLocationsSettings& catalogue = *_currentLocationsSettings;
    const int tutorialCount = catalogue.TutorialLevelsCount();
    // Tutorial wins don't count towards a loop, and the maximum keeps the result from going below
    // zero. With 2 tutorials among 12 levels, 11 wins give 9 / 10 = 0 and loop 1, while 12 wins
    // give 10 / 10 = 1 and loop 2.
    const int mainWins = std::max(statistics.FullCompletedLevelsCount(), tutorialCount) - tutorialCount;
    return {
        .LevelNumber = catalogue.LevelNumber(*_currentLocationInfo, *_currentLevelInfo),
        .LevelName = ToLower(levelTemplate.Owner().Name()),
        .LevelCount = OneMore(statistics.StartedLevelsCount()),
        .LevelDiff = _currentLevel->LevelDifficulty(),
        .LevelLoop = OneMore(mainWins / (catalogue.LevelsCount() - tutorialCount)),
        .LevelType = ToLower(_currentLevel->LevelType()),
        .LevelGameMode = _currentLevel->LevelGameMode(),
    };
}

void CommonLevelsManager::ReportLeftLevel() {
    StatisticsManager& statistics = StatisticsManager::Instance();
    const LastCommonLevelSavedProgressInfo left = statistics.LastStartedLevelInfo();
    // A negative time means no record. Zero is a real one, because play time is cut to whole
    // seconds.
    if (left.Time < 0 || !_currentLevelInfo) return;
    statistics.SetLastStartedLevelInfo(LastCommonLevelSavedProgressInfo::Empty);

    CurrentLevelAnalyticsInfo record = _currentLevelAnalytics;
    // The record was numbered for the level just created, one past the started count. If 5 levels
    // were started it says 6, and the one that was left was number 5. The change is made on a
    // copy, so the new level keeps its 6.
    --record.LevelCount;
    record.IsWin = false;
    record.Progress = left.Progress;
    record.PlayTime = left.Time;
    record.Result = Keys::Values::Leave;
    InvokeFinishEvent(record);
}

void CommonLevelsManager::InvokeFinishEvent(const CurrentLevelAnalyticsInfo& record) {
    StatisticsManager::Instance().SaveLevelProgress(
        _currentLevelInfo->Name, {record.Progress, record.IsWin, static_cast<float>(record.PlayTime)});

    AnalyticsParameters data;
    AddLevelParameters(data, record);
    // Progress is a fraction and is reported as a percentage: 0.5 becomes 50.
    data.emplace_back(Keys::Parameters::Progress, FormatText("{0:N0}", record.Progress * 100));
    data.emplace_back(Keys::Parameters::Time, record.PlayTime);
    data.emplace_back(Keys::Parameters::Result, record.Result);
    // Runs last, so a subclass can see and change all the parameters before they are sent.
    EditFinishEventData(data);
    SendAtOnce(Keys::LevelFinish, data);
}

}  // namespace knockabout

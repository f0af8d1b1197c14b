/*
 * Looks everything up afresh on each call, so no answer outlives the level it came from. The
 * camera, spawn root and centre point are null when there is no level manager or no level, and
 * callers must expect that. `MainCamera` goes through `GetCameraController` and so shares its menu
 * rule. Analytics fall back to the last level's record instead.
 */
#include "gameplay/flow/local_game_container.h"

#include "framework/core/states/game_state_manager.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/levels/common_levels_manager.h"
#include "services/statistics/statistics_manager.h"

namespace knockabout {
namespace {

CommonLevel* CurrentLevel() {
    return CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance().CurrentLevel() : nullptr;
}

}  // namespace

Camera* LocalGameContainer::MainCamera() const {
    const CameraController* rig = GetCameraController();
    return rig ? &rig->CurrentCamera() : nullptr;
}

SceneObject* LocalGameContainer::DefaultSpawnObjectsRoot() const {
    return CurrentLevel() ? CurrentLevel()->SpawnObjectsRoot() : nullptr;
}

SceneObject* LocalGameContainer::PlayableGameCenterPoint() const {
    return CurrentLevel() ? CurrentLevel()->PlayableGameCenterPoint() : nullptr;
}

CameraController* LocalGameContainer::GetCameraController() const {
    if (GameStateManager::Instance().GetGameState() == GameState::Menu) return nullptr;
    return CurrentLevel() ? CurrentLevel()->GetCameraController() : nullptr;
}

CurrentLevelAnalyticsInfo LocalGameContainer::GetCurrentLevelAnalyticsInfo() const {
    if (!CurrentLevel()) return StatisticsManager::Instance().LastLevelAnalyticsInfo();
    // A level was found above, so the manager is known to exist.
    return CommonLevelsManager::Instance().CurrentLevelAnalytics();
}

}  // namespace knockabout

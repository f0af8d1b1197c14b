/*
 * Carries a level through its states and raises an event at each step. The result is settled by
 * DecideLevel and closed by FinishLevel, which share one finish info.
 */
#include "gameplay/levels/common_level.h"

#include <utility>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/time/game_time.h"
#include "framework/core/pools/child_template_entity.h"
#include "gameplay/camera/camera_controller.h"

namespace knockabout {

void CommonLevel::Describe(Fields<CommonLevel>& fields) {
    fields.Add("levelType", &CommonLevel::_levelType);
    fields.Add("levelDifficulty", &CommonLevel::_levelDifficulty);
    fields.Add("levelGameMode", &CommonLevel::_levelGameMode);
    fields.Add("tutorialType", &CommonLevel::_tutorialType);
    fields.Add("cameraController", &CommonLevel::_cameraController);
    fields.Add("spawnObjectsRoot", &CommonLevel::_spawnObjectsRoot);
    fields.Add("commonChildTemplateInfos", &CommonLevel::_commonChildTemplateInfos);
}

void CommonLevel::SetCurrentState(CommonLevelState state) {
    // The new state is already stored when the handlers run, and setting the same state again
    // raises nothing.
    if (std::exchange(_currentState, state) != state) OnLevelStateChanged.Raise(state);
}

CommonLevelFinishInfo& CommonLevel::FinishInfo() {
    // Made on first use, because DefaultFinishInfo is virtual. Later calls return the same object,
    // so edits to it last.
    if (!_finishInfo) _finishInfo = DefaultFinishInfo();
    return *_finishInfo;
}

float CommonLevel::PlayTime() const {
    return static_cast<float>(App().Time().Now() - _timeStart);
}

SceneObject* CommonLevel::PlayableGameCenterPoint() const {
    return _cameraController ? &_cameraController->Owner() : nullptr;
}

void CommonLevel::Initialize() {
    // The children are in place before the handlers hear of the Initialized state.
    LoadTemplatesToLevel();
    SetCurrentState(CommonLevelState::Initialized);
    if (_cameraController) _cameraController->Initialize();
}

void CommonLevel::Dispose() {
    SetCurrentState(CommonLevelState::Disposed);
    OnLevelDisposed.Raise();
    if (_cameraController) _cameraController->Dispose();
}

void CommonLevel::StartLevel() {
    SetCurrentState(CommonLevelState::Started);
    _timeStart = App().Time().Now();
}

void CommonLevel::DecideLevel(bool isWin) {
    // The flag is set before the event goes out, so a handler that calls back in here returns at
    // once.
    if (std::exchange(_isDecided, true)) return;
    FinishInfo().IsWin = isWin;
    // Set before the event, since a handler may read Progress().
    _defaultProgress = isWin ? 1 : 0;
    OnLevelDecided.Raise(FinishInfo());
}

void CommonLevel::FinishLevel(bool isWin) {
    if (_currentState == CommonLevelState::Finished) return;
    // After an earlier decision this changes nothing: a level decided as won still finishes as
    // won, even if isWin is false here.
    DecideLevel(isWin);
    OnLevelFinished.Raise(FinishInfo());
    SetCurrentState(CommonLevelState::Finished);
}

void CommonLevel::LoadTemplatesToLevel() {
    if (std::exchange(_isTemplatesLoaded, true)) return;
    for (const auto& info : _commonChildTemplateInfos) {
        // One without a parent would outlive the level.
        if (info) Instantiate(*info->Template, info->Parent ? info->Parent.Get() : &Owner()).Load(*info);
    }
}

}  // namespace knockabout

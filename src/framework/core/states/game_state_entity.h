#pragma once

#include <optional>
#include <string>

#include "framework/core/singletons/scene_singleton.h"
#include "framework/core/states/game_state_manager.h"
#include "framework/core/time/delay_manager.h"

namespace knockabout {

/// What a state entity does to the camera rig. Without a rig, as in the menu, nothing happens.
namespace StateEntityCamera {

/// An empty type or point is left as it is. The target that `point` replaces is stored in `prevPoint`, which stays
/// empty when there was no rig to take it from.
void Apply(const std::string& type, SceneObject* point, std::optional<Ref<SceneObject>>& prevPoint);
/// Gives the rig back the target that `Apply` took from it, if it took one, and forgets it.
void Restore(std::optional<Ref<SceneObject>>& prevPoint);

}  // namespace StateEntityCamera

/// A part of the scene that is there in one game state only. It starts hidden, shows in the late phase of the frame in
/// which its state begins, and hides at once when that ends.
template <class T>
class GameStateEntity : public SceneSingleton<T> {
public:
    static void Describe(Fields<GameStateEntity>& fields) {
        fields.Add("stateObject", &GameStateEntity::_stateObject);
        fields.Add("gameState", &GameStateEntity::_gameState);
        fields.Add("cameraPoint", &GameStateEntity::_cameraPoint);
        fields.Add("cameraType", &GameStateEntity::_cameraType);
    }

    bool IsActive() const { return _isActive; }

    void Initialize() override {
        SceneSingleton<T>::Initialize();
        GameStateManager::Instance().OnGameStateChanged.Add(this, &GameStateEntity::OnGameStateChanged);
        SwitchActivity(false, true);
    }

    virtual void Show() {
        SwitchActivity(true, false);
        StateEntityCamera::Apply(_cameraType, _cameraPoint, _prevCameraPoint);
    }

    virtual void Hide() {
        SwitchActivity(false, false);
        StateEntityCamera::Restore(_prevCameraPoint);
    }

    virtual void SwitchActivity(bool isActive, bool /*isInitialize*/) {
        _isActive = isActive;
        if (_stateObject) _stateObject->SetActive(isActive);
    }

protected:
    Ref<SceneObject> _stateObject;
    GameState _gameState = GameState::None;
    Ref<SceneObject> _cameraPoint;
    std::string _cameraType;

private:
    void OnGameStateChanged(GameState state) {
        if (state != _gameState) {
            if (_isActive) Hide();
        } else if (!_isActive) {
            // The state may have moved on again before the late phase, and another change may have queued a show.
            DelayManager::Instance().ExecuteBeforeLatePhase(this, [this] {
                if (!_isActive && GameStateManager::Instance().GetGameState() == _gameState) Show();
            });
        }
    }

    bool _isActive = false;
    std::optional<Ref<SceneObject>> _prevCameraPoint;
};

}  // namespace knockabout

#pragma once

#include "gameplay/characters/character_implementation.h"

namespace knockabout {

class PlayerInputController;

/// What a level says about the player: nothing, so far.
struct PlayerLevelInfo {
    static void Describe(Fields<PlayerLevelInfo>&) {}
};

/// The player's brain: the drag input, under the saved player name.
class PlayerImplementation final : public CharacterImplementation {
public:
    static void Describe(Fields<PlayerImplementation>& fields);
    void FillDefaults() override;

    void Initialize() override;
    void Dispose() override;

    SceneObject* CameraTarget() const { return _cameraTarget; }

private:
    void ShowName();

    Ref<SceneObject> _cameraTarget;
    Ref<PlayerInputController> _playerInputController;
};

}  // namespace knockabout

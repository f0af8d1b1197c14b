#pragma once

#include "framework/core/states/game_container.h"

namespace knockabout {

/// Answers the container's questions from the current level. In the menu there is no camera rig, although the next
/// level has already been made.
class LocalGameContainer final : public GameContainer {
public:
    Camera* MainCamera() const override;
    SceneObject* DefaultSpawnObjectsRoot() const override;
    SceneObject* PlayableGameCenterPoint() const override;
    CameraController* GetCameraController() const override;
    CurrentLevelAnalyticsInfo GetCurrentLevelAnalyticsInfo() const override;
};

}  // namespace knockabout

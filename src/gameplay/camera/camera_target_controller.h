#pragma once

#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

class Level;

/// The point that a fight's camera follows. It keeps between the fighters, and backs the camera off as they part.
class CameraTargetController final : public Component, public IFullInititable {
public:
    static void Describe(Fields<CameraTargetController>& fields);
    void FillDefaults() override;

    /// The level's fighters must be there.
    void Initialize() override;
    void Dispose() override { _isFollowing = false; }

    /// How far the camera is backed off, in metres.
    float Offset() const { return _offset; }
    void SetOffset(float offset);
    float TargetOffset() const { return (_distance - _minDistance) * _cameraPositionOffset; }

    void OnFrame() override;

private:
    void Follow(float step, float factor);

    Ref<Level> _level;
    float _minDistance = 2;
    float _cameraPositionOffset = 0.1f;
    float _cameraPositionSpeed = 1;
    float _startMovementDuration = 1;
    float _forwardSpeed = 0;

    bool _isFollowing = false;
    float _time = 0;
    float _distance = 0;
    float _offset = 0;
    Vector3 _currentForward{0};
};

}  // namespace knockabout

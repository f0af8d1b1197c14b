#pragma once

#include "engine/scene/component.h"

namespace knockabout {

/// Lets an antenna, an ear or a tail swing after whatever carries it, by turning its object about its own origin. It
/// is only for the eye and pushes nothing. Put one below another for a chain.
class SpringBone final : public Component {
public:
    static void Describe(Fields<SpringBone>& fields);

    /// Whether it ignores the time scale.
    void SetRealTime(bool isRealTime) { _isRealTime = isRealTime; }

    void Validate() const override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    Vector3 _tip{0, 0.2f, 0};
    float _stiffness = 150;
    float _damping = 6;
    float _gravity = 0;
    float _maxAngle = 45;

    Quaternion _restRotation = NoRotation;
    Vector3 _tipPosition{0};
    Vector3 _tipVelocity{0};
    Vector3 _lastRestTip{0};
    bool _isPlaced = false;
    bool _isRealTime = false;
};

}  // namespace knockabout

#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace knockabout {

/// For a while after `Interpolate`, makes its object and those below lag behind abrupt changes of pose.
class TransformInterpolator final : public Component {
public:
    static void Describe(Fields<TransformInterpolator>& fields);

    /// Lists its object, and the active ones below it if so set, as the targets.
    void Refresh();
    void Interpolate() { Interpolate(_defaultInterpolateTime); }
    /// For that many seconds of game time.
    void Interpolate(float minTime);
    void Disable() { SetEnabled(false); }

    void OnCreate() override { Disable(); }
    void OnLateFrame() override;

private:
    struct Pose {
        Ref<SceneObject> Target;
        Vector3 Position;
        Quaternion Rotation;
    };

    float _defaultInterpolateTime = 1;
    bool _shouldInterpolateChildTransforms = true;
    float _interpolatePositionFactor = 1;
    float _interpolateRotationFactor = 1;
    std::vector<Ref<SceneObject>> _targetTransforms;

    std::vector<Pose> _poses;
    float _time = 0;
};

}  // namespace knockabout

/*
 * Smooths sudden pose changes by keeping its own copy of each target's local pose and moving that
 * copy part of the way to the current one every late frame. Interpolate takes the starting poses
 * from the target list, so the list must be filled by content or Refresh beforehand. The component
 * is enabled just while the countdown runs.
 */
#include "framework/components/transform_interpolator.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/time/game_time.h"

namespace knockabout {

void TransformInterpolator::Describe(Fields<TransformInterpolator>& fields) {
    using Self = TransformInterpolator;
    fields.Add("defaultInterpolateTime", &Self::_defaultInterpolateTime);  // Seconds.
    fields.Add("shouldInterpolateChildTransforms", &Self::_shouldInterpolateChildTransforms);
    // The part of the gap that is closed each frame.
    fields.Add("interpolatePositionFactor", &Self::_interpolatePositionFactor).Between(0, 1);
    fields.Add("interpolateRotationFactor", &Self::_interpolateRotationFactor).Between(0, 1);
    fields.Add("targetTransforms", &Self::_targetTransforms);
}

void TransformInterpolator::Refresh() {
    const std::vector<SceneObject*> targets =
        _shouldInterpolateChildTransforms ? Owner().Tree() : std::vector{&Owner()};
    _targetTransforms.assign(targets.begin(), targets.end());
}

void TransformInterpolator::Interpolate(float minTime) {
    _time = minTime;
    SetEnabled(true);
    _poses.clear();
    for (SceneObject* target : _targetTransforms) {
        if (target) _poses.push_back({target, target->LocalPosition(), target->LocalRotation()});
    }
}

void TransformInterpolator::OnLateFrame() {
    _time -= App().Time().Delta();
    for (auto& [target, position, rotation] : _poses) {
        if (!target) continue;
        // The remembered pose, not the target's, is the start of each step. With factor 0.25 and a
        // target put at 8 every frame, a pose at 0 goes to 2, then 3.5; factor 1 follows without
        // lag.
        position = Lerp(position, target->LocalPosition(), _interpolatePositionFactor);
        rotation = Slerp(rotation, target->LocalRotation(), _interpolateRotationFactor);
        target->SetLocalPosition(position);
        target->SetLocalRotation(rotation);
    }
    if (_time < 0) Disable();
}

}  // namespace knockabout

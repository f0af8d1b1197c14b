#pragma once

#include "engine/scene/component.h"

namespace knockabout {

/// Makes its object ride on another without being its child. The weight blends from where it was authored (0) to the
/// source (1), late in the frame, after the animators.
class ParentConstraint final : public Component {
public:
    static void Describe(Fields<ParentConstraint>& fields);

    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }
    bool IsConstraintActive() const { return _constraintActive; }
    /// Switching it off puts the object back where it was authored.
    void SetConstraintActive(bool isActive);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    void Rest();

    Ref<SceneObject> _source;
    Vector3 _positionOffset{0};
    Quaternion _rotationOffset = NoRotation;
    float _weight = 1;
    bool _constraintActive = true;

    Vector3 _restPosition{0};
    Quaternion _restRotation = NoRotation;
    bool _hasMoved = false;
};

}  // namespace knockabout

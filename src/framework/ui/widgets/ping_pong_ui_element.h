#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "framework/core/utils/vector_utills.h"

namespace knockabout {

class RectTransform;

/// Sweeps a marker along a track from its start to its end, over and over.
class PingPongUiElement final : public Component {
public:
    static void Describe(Fields<PingPongUiElement>& fields);

    void StartMoving();
    void StopMoving() { _tweener.Kill(); }
    /// How far along it is, from 0 to 1.
    float Progress() const;

private:
    Ref<RectTransform> _target;
    Ref<RectTransform> _rootRect;
    float _sizeOffset = 0;
    float _duration = 1;
    Curve _curve;
    VectorAxis _axis = VectorAxis::X;

    Tween _tweener;
};

}  // namespace knockabout

#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "engine/ui/pointer/pointer_events.h"

namespace knockabout {

class Selectable;

/// Squashes a button's face under the finger and lets it spring back. The face is a child, so that the button's own
/// scale stays free for other animations and its touch area does not shrink.
class ButtonSquash final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Fields<ButtonSquash>& fields);
    void FillDefaults() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

private:
    void ScaleTo(Vector2 scale, float duration, const Curve& curve);

    Ref<Selectable> _button;
    Ref<SceneObject> _face;
    Vector2 _pressedScale{1};
    float _pressDuration = 0;
    float _releaseDuration = 0;
    Curve _releaseCurve;

    Tween _tween;
};

}  // namespace knockabout

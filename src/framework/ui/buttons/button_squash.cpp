/*
 * Runs one scale tween at a time on the face: towards the pressed scale on touch, back to full
 * size on release. Both run in real time, so slowed or paused game time does not hold them up.
 */
#include "framework/ui/buttons/button_squash.h"

#include "engine/fields/fields.h"
#include "engine/ui/controls/selectable.h"
#include "framework/ui/ui_tweens.h"

namespace knockabout {

void ButtonSquash::Describe(Fields<ButtonSquash>& fields) {
    fields.Add("button", &ButtonSquash::_button).Required();
    fields.Add("face", &ButtonSquash::_face).Required();
    fields.Add("pressedScale", &ButtonSquash::_pressedScale);
    // Real seconds.
    fields.Add("pressDuration", &ButtonSquash::_pressDuration).AtLeast(0);
    fields.Add("releaseDuration", &ButtonSquash::_releaseDuration).AtLeast(0);
    fields.Add("releaseCurve", &ButtonSquash::_releaseCurve);
}

void ButtonSquash::FillDefaults() {
    if (!_button) _button = GetComponent<Selectable>();
}

void ButtonSquash::OnPointerDown(const PointerEvent& /*event*/) {
    if (_button->AcceptsInput()) ScaleTo(_pressedScale, _pressDuration, Ease::OutQuad);
}

// Does not ask whether the button accepts input, so one that was switched off during the press
// still springs back.
void ButtonSquash::OnPointerUp(const PointerEvent& /*event*/) {
    // The quickest tap still springs back from the full squash.
    _tween.Complete();
    ScaleTo(Vector2(1), _releaseDuration, _releaseCurve);
}

void ButtonSquash::OnDisable() {
    // Killed before the reset, or a running tween could write its own scale over it.
    _tween.Kill();
    _face->SetLocalScale(Vector3(1));
}

void ButtonSquash::ScaleTo(Vector2 scale, float duration, const Curve& curve) {
    // Two tweens on the same face would fight over its scale.
    _tween.Kill();
    _tween = TweenScale(*_face, {scale, 1}, duration).SetEase(curve).SetRealTime();
}

}  // namespace knockabout

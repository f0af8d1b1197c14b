#include "framework/ui/elements/tween_scale_screen_control_element.h"

#include "engine/fields/fields.h"
#include "framework/core/time/delay_manager.h"
#include "framework/ui/ui_tweens.h"

namespace knockabout {

void TweenScaleScreenControlElement::Describe(Fields<TweenScaleScreenControlElement>& fields) {
    fields.Inherit<ScreenControlElementBase>();
    // Real seconds. The additional delay stands in for awaited elements that did not have to be waited for.
    fields.Add("delay", &TweenScaleScreenControlElement::_delay).AtLeast(0);
    fields.Add("additionalShowDelay", &TweenScaleScreenControlElement::_additionalShowDelay).AtLeast(0);
    fields.Add("startValue", &TweenScaleScreenControlElement::_startValue);
    fields.Add("endValue", &TweenScaleScreenControlElement::_endValue);
    fields.Add("showCurve", &TweenScaleScreenControlElement::_showCurve);
    fields.Add("showDuration", &TweenScaleScreenControlElement::_showDuration).AtLeast(0);  // Seconds.
    fields.Add("shouldIgnoreTimeScale", &TweenScaleScreenControlElement::_shouldIgnoreTimeScale);
}

void TweenScaleScreenControlElement::Show() {
    _isPlaying = true;
    ScreenControlElementBase::Show();
    Owner().SetLocalScale(Vector3(_startValue));
    const float delay = _delay + (IsSkipWaitElements() ? _additionalShowDelay : 0);
    _pendingGrow.Stop();
    _pendingGrow = DelayManager::Instance().ExecuteInTimeUnscaled(this, delay, [this] { Grow(); });
}

void TweenScaleScreenControlElement::Hide() {
    ScreenControlElementBase::Hide();
    // A start still to come would report it shown behind a hidden screen, and those that wait for it would not wait
    // at the next show.
    _pendingGrow.Stop();
    StopTweener();
}

void TweenScaleScreenControlElement::Grow() {
    StopTweener();
    _tweener = TweenScale(Owner(), Vector3(_endValue), _showDuration)
                   .SetEase(_showCurve)
                   .SetRealTime(_shouldIgnoreTimeScale)
                   .OnComplete([this] {
                       _isPlaying = false;
                       TryInvokeShowEvent();
                   });
}

}  // namespace knockabout

/*
 * Delays the base element's showing and hiding and fires the matching animator trigger on the way.
 * Show and Hide each cancel what is pending before they schedule their own work, so the latest
 * call wins. The base's Show and Hide run at the end of the waits, not when the caller asks.
 */
#include "framework/ui/elements/animated_screen_control_element.h"

#include "engine/animation/animator.h"
#include "engine/fields/fields.h"
#include "framework/animation/animator_utills.h"
#include "framework/core/time/delay_manager.h"

namespace knockabout {

void AnimatedScreenControlElement::Describe(Fields<AnimatedScreenControlElement>& fields) {
    fields.Inherit<ScreenControlElementBase>();
    fields.Add("animator", &AnimatedScreenControlElement::_animator).Required();
    // Real seconds. The additional delay stands in for awaited elements that did not have to be waited for.
    fields.Add("showDelay", &AnimatedScreenControlElement::_showDelay).AtLeast(0);
    fields.Add("additionalShowDelay", &AnimatedScreenControlElement::_additionalShowDelay).AtLeast(0);
    fields.Add("hideStartDelay", &AnimatedScreenControlElement::_hideStartDelay).AtLeast(0);
    fields.Add("hideDuration", &AnimatedScreenControlElement::_hideDuration).AtLeast(0);
}

void AnimatedScreenControlElement::FillDefaults() {
    ScreenControlElementBase::FillDefaults();
    if (!_animator) _animator = GetComponent<Animator>();
}

void AnimatedScreenControlElement::TryShow() {
    // A hide that ended during the wait would end the wait with it, and the element would never appear.
    if (_hideRoutine.IsRunning()) {
        StopDelays();
        // Stopping the delays also drops the base Hide they would have run, so it is made up for
        // here before the new wait begins.
        ScreenControlElementBase::Hide();
    }
    ScreenControlElementBase::TryShow();
}

void AnimatedScreenControlElement::Show() {
    StopDelays();
    // With a show delay of 0.2 and an additional one of 0.3, an element that skips waiting appears
    // after 0.5 seconds, any other after 0.2.
    const float delay = _showDelay + (IsSkipWaitElements() ? _additionalShowDelay : 0);
    _showRoutine = DelayManager::Instance().ExecuteInTimeUnscaled(this, delay, [this] {
        FinishShow();
        ScreenControlElementBase::Show();
    });
}

void AnimatedScreenControlElement::Hide() {
    StopDelays();
    _hideRoutine = DelayManager::Instance().ExecuteInTimeUnscaled(this, _hideStartDelay, [this] {
        _animator->SetTrigger(AnimatorUtills::AnimatorConstants::HideKey);
        // The second delay takes over the same handle, so StopDelays and the check in TryShow
        // cover both stages of a hide. With a start delay of 0.1 and a duration of 0.5, the base
        // Hide runs after 0.6 seconds.
        _hideRoutine = DelayManager::Instance().ExecuteInTimeUnscaled(this, _hideDuration,
                                                                      [this] { ScreenControlElementBase::Hide(); });
    });
}

void AnimatedScreenControlElement::FinishShow() {
    _animator->SetTrigger(AnimatorUtills::AnimatorConstants::ShowKey);
}

void AnimatedScreenControlElement::StopDelays() {
    _showRoutine.Stop();
    _hideRoutine.Stop();
}

}  // namespace knockabout

/*
 * Fades a canvas group in or out in two steps that share one tween handle: a delay, then the fade
 * that its completion starts. Show begins the sequence when automatic control is on, and
 * StopTweeners ends whichever step is running.
 */
#include "framework/ui/elements/delayed_show_ui_element.h"

#include "engine/fields/fields.h"
#include "engine/ui/canvas_group.h"

namespace knockabout {

void DelayedShowUiElement::Describe(Fields<DelayedShowUiElement>& fields) {
    fields.Add("isAutomaticControl", &DelayedShowUiElement::_isAutomaticControl);
    fields.Add("delayToShowButton", &DelayedShowUiElement::_delayToShowButton).AtLeast(0);
    fields.Add("durationToShowButton", &DelayedShowUiElement::_durationToShowButton).AtLeast(0);
    fields.Add("canvasGroup", &DelayedShowUiElement::_canvasGroup).Required();
}

void DelayedShowUiElement::FillDefaults() {
    if (!_canvasGroup) _canvasGroup = GetComponent<CanvasGroup>();
}

void DelayedShowUiElement::Show() {
    if (!_isAutomaticControl) return;
    // ShowElement leaves an earlier sequence running, and both would write the same alpha.
    StopTweeners();
    ShowElement();
}

void DelayedShowUiElement::ChangeVisibility(bool isVisible, float delay, float duration) {
    _canvasGroup->SetInteractable(!isVisible);
    _canvasGroup->SetAlpha(isVisible ? 0 : 1);
    _showTweener = StartTween(this, delay, {}).SetRealTime().OnComplete([this, isVisible, duration] {
        _canvasGroup->SetInteractable(isVisible);
        // One formula serves both ways: 0 fades to 1, and 1 to 0. It counts on the alpha still
        // being what was set before the delay.
        const float from = _canvasGroup->Alpha();
        _showTweener = StartTween(this, from, 1 - from, duration, [this](float alpha) {
                           _canvasGroup->SetAlpha(alpha);
                       }).SetRealTime();
    });
}

}  // namespace knockabout

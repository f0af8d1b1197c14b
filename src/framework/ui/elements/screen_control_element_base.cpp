/*
 * Puts the elements of a screen in order by their shown events. TryShow turns the element
 * invisible, subscribes to the awaited ones still to come and counts them; each report lowers the
 * count, and at zero Show runs. Show makes it visible and raises OnShown if CanShown agrees, which
 * moves on the elements that wait for this one. Hide clears the shown mark and the subscriptions.
 */
#include "framework/ui/elements/screen_control_element_base.h"

#include "engine/fields/fields.h"
#include "engine/ui/canvas_group.h"

namespace knockabout {

void ScreenControlElementBase::Describe(Fields<ScreenControlElementBase>& fields) {
    fields.Add("canvasGroup", &ScreenControlElementBase::_canvasGroup).Required();
    fields.Add("waitElements", &ScreenControlElementBase::_waitElements);
}

void ScreenControlElementBase::FillDefaults() {
    if (!_canvasGroup) _canvasGroup = GetComponent<CanvasGroup>();
}

void ScreenControlElementBase::TryShow() {
    ForceSwitchAvailability(false);
    // Drops what an earlier turn left, or a repeated TryShow would count and subscribe twice.
    StopWaiting();
    for (const auto& element : _waitElements) {
        if (element->IsShowed() || !element->CanShow()) continue;
        ++_waitTargetCount;
        element->OnShown.Add(this, &ScreenControlElementBase::OnAwaitedShown);
    }
    _isSkipWaitElements = _waitTargetCount == 0 && !_waitElements.empty();
    TryFinishStartShow();
}

void ScreenControlElementBase::Show() {
    if (!CanShow()) return;
    ForceSwitchAvailability(true);
    TryInvokeShowEvent();
}

void ScreenControlElementBase::Hide() {
    _isShowed = false;
    ForceSwitchAvailability(false);
    StopWaiting();
}

void ScreenControlElementBase::ForceSwitchAvailability(bool isActive) {
    _canvasGroup->SetInteractable(isActive);
    _canvasGroup->SetAlpha(isActive ? 1 : 0);
}

void ScreenControlElementBase::TryInvokeShowEvent() {
    if (!CanShown()) return;
    // Set before the event, so that a listener which asks IsShowed gets the new answer.
    _isShowed = true;
    OnShown.RaiseAndClear(*this);
}

void ScreenControlElementBase::TryFinishStartShow() {
    if (_waitTargetCount == 0) Show();
}

void ScreenControlElementBase::OnAwaitedShown(ScreenControlElementBase& element) {
    element.OnShown.Remove(this, &ScreenControlElementBase::OnAwaitedShown);
    // With two awaited elements the count runs 2, 1, 0, and the second report starts the show.
    if (--_waitTargetCount == 0) Show();
}

void ScreenControlElementBase::StopWaiting() {
    _waitTargetCount = 0;
    for (const auto& element : _waitElements) element->OnShown.Remove(this, &ScreenControlElementBase::OnAwaitedShown);
}

}  // namespace knockabout

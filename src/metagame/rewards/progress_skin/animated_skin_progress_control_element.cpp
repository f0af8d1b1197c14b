/*
 * Makes a sequence of screen elements wait for a skin bar. Once shown, the element adds a step; if
 * that completes the target, CanShown stays false until the fill has ended, the delay has passed
 * and ShowProgress has called back.
 */
#include "metagame/rewards/progress_skin/animated_skin_progress_control_element.h"

#include "engine/fields/fields.h"
#include "framework/core/time/delay_manager.h"
#include "metagame/rewards/progress_skin/progress_skin_ui_controller.h"

namespace knockabout {

void AnimatedSkinProgressControlElement::Describe(Fields<AnimatedSkinProgressControlElement>& fields) {
    using Self = AnimatedSkinProgressControlElement;
    fields.Inherit<AnimatedScreenControlElement>();
    fields.Add("skinUiController", &Self::_skinUiController).Required();
    fields.Add("delayToShowScreen", &Self::_delayToShowScreen).AtLeast(0);  // Real seconds to admire the full bar.
}

void AnimatedSkinProgressControlElement::FinishShow() {
    AnimatedScreenControlElement::FinishShow();
    if (_skinUiController->IsCollected()) return;
    _skinUiController->AddProgress();
    if (!_skinUiController->IsTargetCompleted()) return;
    _isWaitSkin = true;
    _skinUiController->OnCompleteFilling.Add(this, &AnimatedSkinProgressControlElement::OfferSkin);
}

void AnimatedSkinProgressControlElement::OfferSkin() {
    // The bar can complete a fill more than once, so a pending offer is replaced, not doubled.
    _offerRoutine.Stop();
    _offerRoutine = DelayManager::Instance().ExecuteInTimeUnscaled(this, _delayToShowScreen, [this] {
        _skinUiController->ShowProgress([this] {
            // Cleared before the event is tried, because CanShown reads it.
            _isWaitSkin = false;
            TryInvokeShowEvent();
        });
    });
}

void AnimatedSkinProgressControlElement::Hide() {
    AnimatedScreenControlElement::Hide();
    // Leaves nothing behind that could block the next showing or open the offer after this one.
    _isWaitSkin = false;
    _offerRoutine.Stop();
    _skinUiController->OnCompleteFilling.RemoveAll(this);
}

}  // namespace knockabout

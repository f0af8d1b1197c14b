/*
 * Drives a stepped display whose count lives in the subclass, while `_lastProgressValue` holds the
 * steps already settled. `RefreshProgress` passes the new share to `ApplyNextValue`, which calls
 * back at once in the base and after a delay and a fill in the bar. That callback, `Arrive`, pays
 * the marks in between, raises `OnProgressReached` when complete and may reset. `Create` must run
 * before the first refresh, or steps counted earlier would be paid as new.
 */
#include "framework/ui/widgets/progress_controller.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/ui/image.h"
#include "framework/core/time/delay_manager.h"
#include "framework/ui/ui_tweens.h"

namespace knockabout {

void ProgressRewardElementBase::Describe(Fields<ProgressRewardElementBase>& fields) {
    fields.Add("completeSwitcher", &ProgressRewardElementBase::_completeSwitcher);
}

void ProgressRewardElementBase::Complete(bool shouldGetReward) {
    SetCompleted();
    if (shouldGetReward) GetReward();
}

void ProgressController::Describe(Fields<ProgressController>& fields) {
    fields.Add("progressRewardElementBases", &ProgressController::_progressRewardElementBases).Required();
    fields.Add("shouldResetProgressAfterComplete", &ProgressController::_shouldResetProgressAfterComplete);
    fields.Add("shouldRefreshProgressAfterComplete", &ProgressController::_shouldRefreshProgressAfterComplete);
    fields.Add("shouldUseFakeProgress", &ProgressController::_shouldUseFakeProgress);
}

bool ProgressController::IsProgressCompleted() const {
    // With four marks, fake progress is complete at 3 steps and real progress at 4.
    return _shouldUseFakeProgress ? IsLastStepGiven(CurrentProgress()) : CurrentProgress() >= StepCount();
}

void ProgressController::Create() {
    if (IsProgressCompleted() && _shouldResetProgressAfterComplete) SetCurrentProgress(0);
    _lastProgressValue = CurrentProgress();
    RefreshMarks();
}

void ProgressController::RefreshProgress() {
    const int steps = CurrentProgress();
    RefreshMarks();
    // A count outside the marks moves and pays nothing; it would also index past them in `Arrive`.
    if (steps < 0 || steps > StepCount()) return;
    ApplyNextValue(static_cast<float>(steps) / static_cast<float>(StepCount()), [this, steps] { Arrive(steps); });
}

void ProgressController::ResetProgress() {
    // Cleared before the refresh below, which draws the marks from this value and pays from it.
    _lastProgressValue = 0;
    SetCurrentProgress(0);
    // A bar that is complete at no steps would reset itself for ever.
    if (_shouldRefreshProgressAfterComplete && !IsProgressCompleted()) RefreshProgress();
}

void ProgressController::ForceResetProgress() {
    ResetProgress();
    RefreshMarks();
}

void ProgressController::RefreshMarks() {
    ApplyProgress(_lastProgressValue);
    for (int i = 0; i < StepCount(); ++i)
        _progressRewardElementBases[i]->SwitchCompletion(i < _lastProgressValue || IsLastStepGiven(_lastProgressValue));
}

void ProgressController::Arrive(int steps) {
    // Going from 1 to 3 steps pays the marks at indices 1 and 2. A lower count pays none.
    for (int i = std::max(_lastProgressValue, 0); i < steps; ++i) _progressRewardElementBases[i]->Complete(true);
    // Must precede the reset below, which sets it to 0.
    _lastProgressValue = steps;
    // With four marks and fake progress, arriving at 3 also completes the mark at index 3, without
    // its reward.
    if (IsLastStepGiven(steps)) _progressRewardElementBases[steps]->Complete(false);
    if (!IsProgressCompleted()) return;
    OnProgressReached.Raise();
    if (_shouldResetProgressAfterComplete) ResetProgress();
}

void ProgressBarController::Describe(Fields<ProgressBarController>& fields) {
    fields.Inherit<ProgressController>();
    fields.Add("resultProgress", &ProgressBarController::_resultProgress).Required();
    // Game seconds.
    fields.Add("fillDelay", &ProgressBarController::_fillDelay).AtLeast(0);
    fields.Add("fillDuration", &ProgressBarController::_fillDuration).AtLeast(0);
}

void ProgressBarController::ApplyNextValue(float nextProgressValue, Callback applyCallback) {
    // A newer call replaces a waiting delay or a running fill. The replaced steps stay unpaid
    // until the new arrival, because `_lastProgressValue` moves on only there.
    _currentDelayRoutine.Stop();
    _currentTween.Kill();
    _currentDelayRoutine = DelayManager::Instance().ExecuteInTime(this, _fillDelay, [=, this] {
        _currentTween = TweenFill(*_resultProgress, nextProgressValue, _fillDuration).OnComplete(applyCallback);
    });
}

void ProgressBarController::ApplyProgress(float value) {
    _resultProgress->SetFillAmount(value / static_cast<float>(StepCount()));
}

}  // namespace knockabout

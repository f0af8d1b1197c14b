/*
 * Draws a progression as a bar with a level text and animates its changes. Initialize takes the
 * controller, Show subscribes and draws the present value at once, and each later change goes
 * through RefreshValue to Animate. One Animate call fills or drains the bar within a single level;
 * its completion starts the next until the end value is reached. The shown value is updated on
 * every tween step, so a change that arrives midway continues from what is on the screen.
 */
#include "gameplay/screens/progression/progression_ui_controller.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/text/text_format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/screens/progression/progression_controller.h"

namespace knockabout {
namespace {

/// Carries the shown value over the end of a level.
constexpr float LevelStep = 0.1f;

}  // namespace

void CommonProgressionUiController::Describe(Fields<CommonProgressionUiController>& fields) {
    using Self = CommonProgressionUiController;
    // Real seconds, for a whole change however many levels it crosses.
    fields.Add("changeFillDuration", &Self::_changeFillDuration).AtLeast(0);
    fields.Add("changeFillDelay", &Self::_changeFillDelay).AtLeast(0);
    fields.Add("defaultLevelTextFormat", &Self::_defaultLevelTextFormat);
    fields.Add("maxLevelTextFormat", &Self::_maxLevelTextFormat);
    fields.Add("progressionText", &Self::_progressionText).Required();
    fields.Add("currentFillBar", &Self::_currentFillBar).Required();
    fields.Add("fallingFillBar", &Self::_fallingFillBar).Required();
    fields.Add("maxLevelSwitcher", &Self::_maxLevelSwitcher);
    // Whether the last level counts as the maximum from its start, rather than when it is full.
    fields.Add("isFillableMaxLevel", &Self::_isFillableMaxLevel);
}

void CommonProgressionUiController::Initialize(const ScreenBaseShowInfo& info) {
    // A show info that brings no progression leaves the earlier controller in place.
    if (const auto* source = info.As<IProgressionScreenShowInfo>())
        _progressionController = &source->ProgressionController();
}

void CommonProgressionUiController::Show() {
    if (!_progressionController) return;
    // Registered under this object, which is what lets Hide remove a lambda by owner.
    _progressionController->OnProgressChanged.Add(this, [this](float value) { RefreshValue(value, true); });
    RefreshValue(_progressionController->CurrentValue(), false);
}

void CommonProgressionUiController::Hide() {
    // The tween calls back into this object, so it is stopped before the screen goes. The value
    // may be left midway; the next Show draws afresh without animation.
    StopAll();
    if (_progressionController) _progressionController->OnProgressChanged.RemoveAll(this);
}

void CommonProgressionUiController::RefreshValue(float newValue, bool isAnimate) {
    StopAll();
    const CommonProgressionController& progression = *_progressionController;
    const float low = std::min(newValue, _currentValue);
    const float high = std::max(newValue, _currentValue);
    // Nearly equal values also take the direct way, which keeps the division by the number of bars
    // below from meeting zero.
    if (!isAnimate || Approximately(low, high)) {
        // Set before RefreshForLevel, which reads it to tell whether the maximum is reached.
        _currentValue = newValue;
        RefreshForLevel(progression.LevelForValue(newValue));
        _currentFillBar->SetFillAmount(progression.RatioForValue(newValue));
        _fallingFillBar->SetFillAmount(progression.RatioForValue(newValue));
        return;
    }
    // Counts the change in bars, whichever way it goes. With level ends 100 and 250, going from 50
    // to 175 is 0.5 - 0.5 + 1 = 1 bar.
    const int levelsCrossed = progression.LevelForValue(high) - progression.LevelForValue(low);
    const float bars =
        progression.RatioForValue(high) - progression.RatioForValue(low) + static_cast<float>(levelsCrossed);
    // If that one bar is to take 2 seconds, each half bar takes 1 second, so the speed stays even
    // across levels of different width.
    _durationPerFullAmount = _changeFillDuration / bars;
    Animate(_currentValue, newValue, _changeFillDelay);
}

void CommonProgressionUiController::StopAll() {
    _changeFillTweener.Kill();
}

void CommonProgressionUiController::RefreshForLevel(int level) {
    const bool isFull = _isFillableMaxLevel
                            ? _progressionController->CurrentLevel() == _progressionController->MaxLevel()
                            : _progressionController->IsMaxValue(_currentValue);
    _maxLevelSwitcher.SwitchActivity(isFull);
    // Levels count from 0 but are shown from 1.
    _progressionText->SetText(FormatText(isFull ? _maxLevelTextFormat : _defaultLevelTextFormat, level + 1));
}

void CommonProgressionUiController::Animate(float start, float end, float delay) {
    const CommonProgressionController& progression = *_progressionController;
    const bool isIncreasing = end > start;
    const int level = progression.LevelForValue(start);
    const bool isLastStep = level == progression.LevelForValue(end);
    const float startAmount = progression.RatioForValue(start);
    // Short of the last step, the bar runs to the edge of its level: 1 when rising, 0 when
    // falling.
    const float endAmount = isLastStep ? progression.RatioForValue(end) : static_cast<float>(isIncreasing);

    // On a rise the current bar creeps up to the falling bar, which has jumped ahead. On a drop
    // the current bar jumps down and the falling bar drains after it.
    const Ref<Image> movingBar = isIncreasing ? _currentFillBar : _fallingFillBar;
    (isIncreasing ? _fallingFillBar : _currentFillBar)->SetFillAmount(endAmount);
    movingBar->SetFillAmount(startAmount);
    RefreshForLevel(level);
    // At the start of a drop the shown value may still be the maximum, which RefreshForLevel would
    // have marked as full.
    if (!isIncreasing) _maxLevelSwitcher.SwitchActivity(false);

    const auto fill = [this, movingBar, bounds = progression.MinMaxForLevel(level)](float amount) {
        movingBar->SetFillAmount(amount);
        _currentValue = bounds.ValueByRatio(amount);
    };
    // Captures by copy, because it runs long after this call has returned.
    const auto goOn = [=, this] {
        if (!_progressionController) return;
        // Ends with a direct refresh, so that the value is exactly the end value and both bars
        // agree.
        if (isLastStep) return RefreshValue(end, false);
        // The step is vital on a drop: the lower edge of level 1, say 100, still counts as level
        // 1, so without going to 99.9 the same level would be drained again without end. The
        // limits keep the step from passing the end value. The delay is spent before the first
        // level only.
        Animate(isIncreasing ? std::min(_currentValue + LevelStep, end) : std::max(_currentValue - LevelStep, end), end,
                0);
    };
    const float duration = _durationPerFullAmount * std::abs(endAmount - startAmount);
    _changeFillTweener =
        StartTween(this, startAmount, endAmount, duration, fill).SetRealTime().SetDelay(delay).OnComplete(goOn);
}

}  // namespace knockabout

#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "framework/core/values/objects_switcher.h"

namespace knockabout {

class Image;

/// One step's mark on a stepped bar.
class ProgressRewardElementBase : public Component {
public:
    static void Describe(Fields<ProgressRewardElementBase>& fields);

    void Complete(bool shouldGetReward);
    void UnComplete() { SwitchCompletion(false); }
    void SwitchCompletion(bool isCompleted) { _completeSwitcher.SwitchActivity(isCompleted); }
    void SetCompleted() { SwitchCompletion(true); }
    void SetUncompleted() { SwitchCompletion(false); }
    /// Shows both looks.
    void ResetCompleted() { _completeSwitcher.SwitchFullActivity(true); }

protected:
    virtual void GetReward() {}

private:
    ObjectsSwitcher _completeSwitcher;
};

/// Progress in whole steps, each with a mark that pays when it is reached. The subclass keeps the count.
class ProgressController : public Component {
public:
    static void Describe(Fields<ProgressController>& fields);

    Event<> OnProgressReached;

    virtual int CurrentProgress() const = 0;
    virtual void SetCurrentProgress(int steps) = 0;
    /// With fake progress the last step is given away.
    bool IsProgressCompleted() const;

    /// Shows the count as it stands, paying nothing.
    void Create();
    /// Moves on to the current count and pays the marks on the way.
    void RefreshProgress();
    void ResetProgress();
    void ForceResetProgress();
    void ApplyProgress(int value) { ApplyProgress(static_cast<float>(value)); }

protected:
    int StepCount() const { return static_cast<int>(_progressRewardElementBases.size()); }
    /// Moves the display to a share from 0 to 1, and then calls back.
    virtual void ApplyNextValue(float /*nextProgressValue*/, Callback applyCallback) { Invoke(applyCallback); }
    /// Puts the display at a number of steps.
    virtual void ApplyProgress(float /*value*/) {}

private:
    bool IsLastStepGiven(int steps) const { return _shouldUseFakeProgress && steps == StepCount() - 1; }
    void RefreshMarks();
    void Arrive(int steps);

    std::vector<Ref<ProgressRewardElementBase>> _progressRewardElementBases;
    bool _shouldResetProgressAfterComplete = false;
    bool _shouldRefreshProgressAfterComplete = false;
    bool _shouldUseFakeProgress = false;

    int _lastProgressValue = 0;
};

/// Stepped progress that is shown by a filling bar.
class ProgressBarController : public ProgressController {
public:
    static void Describe(Fields<ProgressBarController>& fields);

    using ProgressController::ApplyProgress;

protected:
    void ApplyNextValue(float nextProgressValue, Callback applyCallback) override;
    void ApplyProgress(float value) override;

private:
    Ref<Image> _resultProgress;
    float _fillDelay = 0;
    float _fillDuration = 0;

    Tween _currentTween;
    RoutineHandle _currentDelayRoutine;
};

}  // namespace knockabout

#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "framework/core/values/min_max.h"
#include "framework/ui/screens/screen_component.h"
#include "gameplay/levels/finish/successful_action_settings.h"

namespace knockabout {

class RectTransform;

/// A timing meter: a marker that sweeps to and fro, in real time, until the player stops it.
class SuccessfulActionUiController : public Component, public IScreenComponent {
public:
    static void Describe(Fields<SuccessfulActionUiController>& fields);

    void Show() override;
    void Hide() override { StopRunTweener(); }

    /// Halts the marker and tells which zone it stands in.
    SuccessfulActionInfo Stop();
    void StopRunTweener() { _runTweener.Kill(); }
    SuccessfulActionInfo CurrentAction() const;
    float CurrentResult() const { return CurrentAction().ResultValue; }

    /// From 0 at one end to 1 at the other.
    virtual float CurrentRatio() const = 0;
    virtual float CurrentValue() const = 0;
    virtual void SetCurrentValue(float value) = 0;
    virtual void ApplyRatio(float ratio) = 0;

protected:
    Ref<RectTransform> _movingTransform;

private:
    void Run();

    Ref<SuccessfulActionSettings> _settings;
    float _runSpeed = 1;
    Ease _runEase = Ease::Linear;
    float _startRatio = 0.75f;
    bool _useRatioForResult = true;
    Tween _runTweener;
};

/// A marker that slides along a bar.
class AnchoredPositionSuccessfulActionUiController final : public SuccessfulActionUiController {
public:
    static void Describe(Fields<AnchoredPositionSuccessfulActionUiController>& fields);

    void Create() override;
    float CurrentRatio() const override { return _rootRectSize > 0 ? CurrentValue() / _rootRectSize : 0; }
    float CurrentValue() const override;
    void SetCurrentValue(float value) override;
    void ApplyRatio(float ratio) override { SetCurrentValue(_rootRectSize * ratio); }

private:
    Ref<RectTransform> _arrowRootRect;
    float _rootRectSize = 0;
};

/// A needle that swings over a dial.
class RotationSuccessfulActionUiController final : public SuccessfulActionUiController {
public:
    static void Describe(Fields<RotationSuccessfulActionUiController>& fields);

    float CurrentRatio() const override { return _angles.RatioByValue(CurrentValue()); }
    float CurrentValue() const override;
    void SetCurrentValue(float value) override;
    void ApplyRatio(float ratio) override { SetCurrentValue(_angles.ValueByRatio(ratio)); }

private:
    MinMaxFloat _angles;
};

}  // namespace knockabout

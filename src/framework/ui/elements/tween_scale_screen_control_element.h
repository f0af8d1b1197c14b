/*
 * Grows an element from its start scale to its end scale once a delay has passed. Show raises
 * `_isPlaying`, so CanShown holds back the report until the tween completes and clears it; Hide
 * stops both the pending start and the tween.
 */
#pragma once

#include "engine/time/tween.h"
#include "framework/ui/elements/screen_control_element_base.h"

namespace knockabout {

/// A control element that grows into place, and reports itself shown only once it has.
class TweenScaleScreenControlElement : public ScreenControlElementBase {
public:
    static void Describe(Fields<TweenScaleScreenControlElement>& fields);

    const Curve& ShowCurve() const { return _showCurve; }
    void SetShowCurve(Curve curve) { _showCurve = std::move(curve); }

    bool CanShown() const override { return CanShow() && !_isPlaying; }
    void Show() override;
    void Hide() override;
    void StopTweener() { _tweener.Kill(); }

private:
    void Grow();

    float _delay = 0;
    float _additionalShowDelay = 0;
    float _startValue = 0;
    float _endValue = 1;
    Curve _showCurve = Ease::OutBack;
    float _showDuration = 0.25f;
    bool _shouldIgnoreTimeScale = true;

    RoutineHandle _pendingGrow;
    Tween _tweener;
    // Raised before the base Show, which would otherwise report the element shown before it grows.
    bool _isPlaying = false;
};

}  // namespace knockabout

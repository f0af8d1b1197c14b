#pragma once

#include "framework/ui/elements/screen_control_element_base.h"

namespace knockabout {

class Animator;

/// A control element that comes and goes by its animator's "Show" and "Hide" triggers, after delays in real time.
class AnimatedScreenControlElement : public ScreenControlElementBase {
public:
    static void Describe(Fields<AnimatedScreenControlElement>& fields);
    void FillDefaults() override;

    void TryShow() override;
    void Show() override;
    void Hide() override;

protected:
    /// The moment it appears, just before it reports.
    virtual void FinishShow();

private:
    void StopDelays();

    float _showDelay = 0;
    float _additionalShowDelay = 0;
    Ref<Animator> _animator;
    float _hideStartDelay = 0;
    float _hideDuration = 0;

    RoutineHandle _showRoutine;
    RoutineHandle _hideRoutine;
};

}  // namespace knockabout

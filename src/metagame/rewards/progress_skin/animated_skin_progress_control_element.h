#pragma once

#include "framework/ui/elements/animated_screen_control_element.h"

namespace knockabout {

class ProgressSkinUiController;

/// Adds the win's step to the skin's bar as it appears. When that step fills the bar it holds back the elements that
/// wait for it, and has the skin offered instead.
class AnimatedSkinProgressControlElement final : public AnimatedScreenControlElement {
public:
    static void Describe(Fields<AnimatedSkinProgressControlElement>& fields);

    bool CanShown() const override { return CanShow() && !_isWaitSkin; }
    void Hide() override;

protected:
    void FinishShow() override;

private:
    void OfferSkin();

    Ref<ProgressSkinUiController> _skinUiController;
    float _delayToShowScreen = 0;

    bool _isWaitSkin = false;
    RoutineHandle _offerRoutine;
};

}  // namespace knockabout

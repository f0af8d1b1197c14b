#pragma once

#include "framework/ui/screens/screen_base.h"

namespace knockabout {

class Button;

/// What the win and lose screens share: the way back to the menu.
class FinishScreenBase : public ScreenBase {
public:
    static void Describe(Fields<FinishScreenBase>& fields);

    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;

    /// Goes on after the screen's delay; only once for each showing, however often it is called.
    void Finish();

protected:
    virtual void GoNext();
    virtual void OnNextButtonClicked() { Finish(); }

private:
    Ref<Button> _nextButton;
    float _delayToHide = 0;
    bool _isFinishing = false;
    RoutineHandle _pendingGoNext;
};

}  // namespace knockabout

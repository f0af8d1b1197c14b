#pragma once

#include "framework/ui/screens/screen_base.h"

namespace knockabout {

class Button;

/// The sample of one feature, with a way back to the samples' menu.
class MonetizationBaseScreen : public ScreenBase {
public:
    static void Describe(Fields<MonetizationBaseScreen>& fields);

    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;
    void OnCloseButtonClicked();

private:
    Ref<Button> _closeButton;
};

}  // namespace knockabout

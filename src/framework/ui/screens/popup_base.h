#pragma once

#include "framework/ui/screens/screen_base.h"

namespace knockabout {

class Button;

/// A screen that is shown above the current one, and can be closed by buttons of its own.
class PopupBase : public ScreenBase {
public:
    static void Describe(Fields<PopupBase>& fields);

    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;
    void ClosePopup();

protected:
    virtual void CloseButtonClicked();

private:
    std::vector<Ref<Button>> _closeButtons;
};

/// Covers the screen and swallows every touch.
class UiBlocker final : public PopupBase {};

}  // namespace knockabout

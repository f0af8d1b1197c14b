#pragma once

#include "engine/scene/component.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

class Button;

/// Turns the taps of a button into `Click`, but only while its screen is shown. One that is made after its screen has
/// to be taken through `Show` and `Hide` by its maker.
class ButtonBase : public Component, public IScreenComponent {
public:
    static void Describe(Fields<ButtonBase>& fields);
    void FillDefaults() override;

    Button& GetButton() const { return *_button; }

    void Show() override;
    void Hide() override;
    virtual void Click() {}

private:
    Ref<Button> _button;
};

}  // namespace knockabout

#include "framework/ui/buttons/button_base.h"

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"

namespace knockabout {

void ButtonBase::Describe(Fields<ButtonBase>& fields) {
    fields.Add("button", &ButtonBase::_button).Required();
}

void ButtonBase::FillDefaults() {
    if (!_button) _button = GetComponent<Button>();
}

void ButtonBase::Show() {
    // Both its screen and its maker may show it; a tap still counts once.
    _button->OnClick.Remove(this, &ButtonBase::Click);
    _button->OnClick.Add(this, &ButtonBase::Click);
}

void ButtonBase::Hide() {
    _button->OnClick.Remove(this, &ButtonBase::Click);
}

}  // namespace knockabout

/*
 * Ties a button to a switchable element so that taps run a callback and the look follows a query.
 * Initialize supplies both functions, Show draws the present state and starts listening for taps,
 * and Hide stops listening. Every redraw ends in the virtual Refresh(bool), which lets the
 * captioned variant add its text to the same path.
 */
#include "framework/ui/switchable/switchable_ui_image.h"

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "framework/ui/switchable/switchable_ui_elements.h"

namespace knockabout {

void SwitchableUiImage::Describe(Fields<SwitchableUiImage>& fields) {
    fields.Add("button", &SwitchableUiImage::_button).Required();
    fields.Add("switchableUiElement", &SwitchableUiImage::_switchableUiElement).Required();
}

void SwitchableUiImage::FillDefaults() {
    if (!_button) _button = GetComponent<Button>();
    if (!_switchableUiElement) _switchableUiElement = GetComponent<SwitchableUiElementBase>();
}

void SwitchableUiImage::Initialize(Callback clickCallback, IsActive activeDelegate) {
    // Replaces both functions but does not redraw; the new query first shows at the next Refresh.
    _clickCallback = std::move(clickCallback);
    _activeDelegate = std::move(activeDelegate);
}

void SwitchableUiImage::Show() {
    Refresh();
    // A toggle of a dependency screen is shown by that screen and by the one that holds it; a tap still flips it once.
    _button->OnClick.Remove(this, &SwitchableUiImage::OnClicked);
    _button->OnClick.Add(this, &SwitchableUiImage::OnClicked);
}

void SwitchableUiImage::Hide() {
    _button->OnClick.Remove(this, &SwitchableUiImage::OnClicked);
}

void SwitchableUiImage::Refresh() {
    // Without a query the look stays as it was. With one, the call goes to the override, so
    // captions change too.
    if (_activeDelegate) Refresh(_activeDelegate());
}

void SwitchableUiImage::Refresh(bool isActive) {
    _switchableUiElement->SwitchActivity(isActive);
}

void SwitchableUiImage::OnClicked() {
    // A copy, since the callback may bind the toggle anew.
    Invoke(Callback(_clickCallback));
    // Asked after the callback, because that is what may change the answer: if the query gave
    // false and the callback flips the setting, this draws true.
    Refresh();
}

void SwitchableUiButton::Describe(Fields<SwitchableUiButton>& fields) {
    fields.Inherit<SwitchableUiImage>();
    fields.Add("text", &SwitchableUiButton::_text).Required();
    fields.Add("enabledText", &SwitchableUiButton::_enabledText);
    fields.Add("disabledText", &SwitchableUiButton::_disabledText);
    fields.Add("enabledColor", &SwitchableUiButton::_enabledColor);
    fields.Add("disabledColor", &SwitchableUiButton::_disabledColor);
}

void SwitchableUiButton::Refresh(bool isActive) {
    SwitchableUiImage::Refresh(isActive);
    // Written after the base has switched its element, so if that element drives the same text,
    // the caption and colour set here win.
    _text->SetText(isActive ? _enabledText : _disabledText);
    _text->SetColor(isActive ? _enabledColor : _disabledColor);
}

}  // namespace knockabout

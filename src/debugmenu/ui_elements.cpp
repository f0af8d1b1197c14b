/*
 * Implements the on-screen side of the debug menu's rows. Values cross to the elements as text: an
 * element writes its start value with SetValue and, on OnApplied, reads Value() and converts it to
 * its own type. The event comes from the apply button where there is one, and a toggle also raises
 * it on each change. Create() hooks up these controls, and MarketingManager calls it on a fresh
 * copy before binding it to an element.
 */
#include "debugmenu/ui_elements.h"

#include <cctype>

#include "debugmenu/value_text.h"
#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"

namespace knockabout::Marketing {
namespace {

/// "Ads disabling (FALSE = ENABLED)" gives "AdsDisabling".
std::string NameFor(std::string_view label) {
    std::string name;
    bool startsWord = true;
    // Without a bracket find() gives npos and the whole label is used. The letters are unsigned
    // because toupper is undefined for negative values.
    for (const unsigned char letter : label.substr(0, label.find('('))) {
        // Only the first letter of a word is raised and the others stay as they are, so "FPS
        // counter" gives "FPSCounter".
        if (letter != ' ') name += static_cast<char>(startsWord ? std::toupper(letter) : letter);
        startsWord = letter == ' ';
    }
    return name;
}

}  // namespace

void UiElementBase::Describe(Fields<UiElementBase>& fields) {
    fields.Add("label", &UiElementBase::_label).Required();
    // Optional, so each use of the button checks for null first.
    fields.Add("applyButton", &UiElementBase::_applyButton);
}

// The names follow from the label, so changing a label renames the objects too: "Max fps" names
// the control "MaxFps" and its button "MaxFps.Apply".
void UiElementBase::SetLabel(const std::string& label) {
    _label->SetText(label);
    Control().SetName(NameFor(label));
    if (_applyButton) _applyButton->Owner().SetName(NameFor(label) + ".Apply");
}

void UiElementBase::Create() {
    if (_applyButton) _applyButton->OnClick.Add(this, [this] { OnApplied.Raise(); });
}

void ToggleUiElement::Describe(Fields<ToggleUiElement>& fields) {
    fields.Inherit<UiElementBase>();
    fields.Add("toggle", &ToggleUiElement::_toggle).Required();
}

std::string ToggleUiElement::Value() const {
    return ToText(_toggle->IsOn());
}

void ToggleUiElement::SetValue(const std::string& value) {
    _toggle->SetIsOn(FromText<bool>(value));
    // Raised here directly, so the start value reaches the callback even when the toggle already
    // stands at it.
    OnApplied.Raise();
}

void ToggleUiElement::Create() {
    UiElementBase::Create();
    _toggle->OnValueChanged.Add(this, [this](bool) { OnApplied.Raise(); });
}

SceneObject& ToggleUiElement::Control() const {
    return _toggle->Owner();
}

void FieldUiElement::Describe(Fields<FieldUiElement>& fields) {
    fields.Inherit<UiElementBase>();
    fields.Add("text", &FieldUiElement::_text).Required();
}

std::string FieldUiElement::Value() const {
    return _text->GetText();
}

// Unlike the toggle, this raises nothing: a start value is only shown until the apply button is
// pressed.
void FieldUiElement::SetValue(const std::string& value) {
    _text->SetText(value);
}

SceneObject& FieldUiElement::Control() const {
    return _text->Owner();
}

void EnumUiElement::Describe(Fields<EnumUiElement>& fields) {
    fields.Inherit<UiElementBase>();
    fields.Add("dropdown", &EnumUiElement::_dropdown).Required();
}

// The text, not the index, is handed on; the level row uses it as the key of its table and the
// skin rows as an id.
std::string EnumUiElement::Value() const {
    return _dropdown->SelectedText();
}

void EnumUiElement::SetValues(const std::vector<std::string>& values) {
    _dropdown->AddOptions(values);
}

SceneObject& EnumUiElement::Control() const {
    return _dropdown->Owner();
}

}  // namespace knockabout::Marketing

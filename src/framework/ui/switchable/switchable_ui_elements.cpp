/*
 * Gives images, texts, buttons, animators and groups of these a common on/off switch,
 * SwitchActivity. Each element holds a reference to the control it drives and a setting or pair of
 * values that decides what the switch changes. No element remembers which way it was last
 * switched; the caller passes the state every time. A group hands the call on to its entries, so
 * nested groups pass it further down.
 */
#include "framework/ui/switchable/switchable_ui_elements.h"

#include "engine/animation/animator.h"
#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace knockabout {

void SwitchableUiImageElement::Describe(Fields<SwitchableUiImageElement>& fields) {
    fields.Add("image", &SwitchableUiImageElement::_image).Required();
    fields.Add("type", &SwitchableUiImageElement::_type);
    fields.Add("enableColor", &SwitchableUiImageElement::_enableColor);
    fields.Add("disableColor", &SwitchableUiImageElement::_disableColor);
    fields.Add("enableSprite", &SwitchableUiImageElement::_enableSprite);
    fields.Add("disableSprite", &SwitchableUiImageElement::_disableSprite);
}

void SwitchableUiImageElement::FillDefaults() {
    // A reference that is already set is kept; only an empty one is filled.
    if (!_image) _image = GetComponent<Image>();
}

// Only stores the pair and leaves the image as it is. The sprites matter only if the type includes
// Sprite, since SwitchActivity skips them otherwise.
void SwitchableUiImageElement::SetupCustomSprites(Sprite* enableSprite, Sprite* disableSprite) {
    _enableSprite = enableSprite;
    _disableSprite = disableSprite;
}

void SwitchableUiImageElement::SwitchActivity(bool isActive) {
    // The flags are tested separately, so both may apply: a type of 3 is Color (1) plus Sprite (2)
    // and changes both, while None (0) leaves the image untouched.
    if (HasFlag(_type, SwitchableImageType::Color)) _image->SetColor(isActive ? _enableColor : _disableColor);
    if (HasFlag(_type, SwitchableImageType::Sprite)) _image->SetSprite(isActive ? _enableSprite : _disableSprite);
}

void SwitchableUiTextElement::Describe(Fields<SwitchableUiTextElement>& fields) {
    fields.Add("text", &SwitchableUiTextElement::_text).Required();
    fields.Add("type", &SwitchableUiTextElement::_type);
    fields.Add("enableColor", &SwitchableUiTextElement::_enableColor);
    fields.Add("disableColor", &SwitchableUiTextElement::_disableColor);
    fields.Add("enableText", &SwitchableUiTextElement::_enableText);
    fields.Add("disableText", &SwitchableUiTextElement::_disableText);
}

void SwitchableUiTextElement::FillDefaults() {
    if (!_text) _text = GetComponent<Text>();
}

void SwitchableUiTextElement::SwitchActivity(bool isActive) {
    if (HasFlag(_type, SwitchableTextType::Color)) _text->SetColor(isActive ? _enableColor : _disableColor);
    // Only the chosen flags write to the text, so with Color alone the words set elsewhere survive
    // a switch.
    if (HasFlag(_type, SwitchableTextType::Text)) _text->SetText(isActive ? _enableText : _disableText);
}

void SwitchableUiButtonElement::Describe(Fields<SwitchableUiButtonElement>& fields) {
    fields.Add("button", &SwitchableUiButtonElement::_button).Required();
    fields.Add("switchType", &SwitchableUiButtonElement::_switchType);
}

void SwitchableUiButtonElement::FillDefaults() {
    if (!_button) _button = GetComponent<Button>();
}

void SwitchableUiButtonElement::SwitchActivity(bool isActive) {
    // Exactly one aspect of the button is switched. Activity reaches furthest, as it turns off the
    // button's whole object and with it whatever else sits there; None ignores the call.
    switch (_switchType) {
        case SwitchType::None: break;
        case SwitchType::Enabling: _button->SetEnabled(isActive); break;
        case SwitchType::Interactable: _button->SetInteractable(isActive); break;
        case SwitchType::Activity: _button->Owner().SetActive(isActive); break;
    }
}

void SwitchableUiAnimator::Describe(Fields<SwitchableUiAnimator>& fields) {
    fields.Add("animator", &SwitchableUiAnimator::_animator).Required();
}

void SwitchableUiAnimator::FillDefaults() {
    if (!_animator) _animator = GetComponent<Animator>();
}

void SwitchableUiAnimator::SwitchActivity(bool isActive) {
    _animator->SetEnabled(isActive);
    // Ends here when switched off, and also when switched on while the object is inactive, so the
    // restart below is only for an animator that can run.
    if (!_animator->IsActiveAndEnabled()) return;
    _animator->Restart();
    // A step of zero length adds no time, so the animator still stands at its beginning after it.
    _animator->Advance(0);
}

void SwitchableUiGroupElement::Describe(Fields<SwitchableUiGroupElement>& fields) {
    fields.Add("switchableUiElements", &SwitchableUiGroupElement::_switchableUiElements);
}

void SwitchableUiGroupElement::Validate() const {
    for (const auto& element : _switchableUiElements) {
        // SwitchActivity calls every entry, so a group listed in itself would call itself without
        // end.
        if (element.Get() == this) RefuseField("switchableUiElements", "a group cannot hold itself");
    }
}

void SwitchableUiGroupElement::SwitchActivity(bool isActive) {
    // Entries are switched in list order, so when two drive the same control the later one has the
    // last word. An empty list does nothing.
    for (const auto& element : _switchableUiElements) element->SwitchActivity(isActive);
}

}  // namespace knockabout

/*
 * Plays one toast line from appearance to hiding. `Show` sets the text and look, switches the
 * animator's object on and starts `Linger`, which times the hide animation and reports the end
 * through `OnShowed`.
 */
#include "framework/ui/toasts/toast_ui_element.h"

#include "engine/animation/animator.h"
#include "engine/fields/fields.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"

namespace knockabout {

void ToastUiElement::Describe(Fields<ToastUiElement>& fields) {
    fields.Add("animator", &ToastUiElement::_animator).Required();
    fields.Add("text", &ToastUiElement::_text).Required();
    fields.Add("rectTransform", &ToastUiElement::_rectTransform).Required();
}

void ToastUiElement::FillDefaults() {
    if (!_rectTransform) _rectTransform = GetComponent<RectTransform>();
}

ToastExtendedTextInfo ToastUiElement::Current() const {
    // A fractional font size loses its fraction: 24.5 is kept as 24.
    return {_text->GetColor(), static_cast<int>(_text->FontSize())};
}

void ToastUiElement::Show(const TextualToastInfo& info, const ToastExtendedTextInfo& textInfo) {
    _text->SetText(Localized(info.Text));
    ApplyTextInfo(textInfo);
    _animator->Owner().SetActive(true);
    StartRoutine(Linger(info.DelayToHide, info.HideDuration));
}

void ToastUiElement::ApplyRect(const RectTransform& rect) {
    Owner().SetLocalScale(rect.Owner().LocalScale());
    _rectTransform->SetAnchorMin(rect.AnchorMin());
    _rectTransform->SetAnchorMax(rect.AnchorMax());
    _rectTransform->SetSizeDelta(rect.SizeDelta());
}

void ToastUiElement::ApplyTextInfo(const ToastExtendedTextInfo& textInfo) {
    _text->SetColor(textInfo.TextColor);
    _text->SetFontSize(static_cast<float>(textInfo.FontSize));
}

Routine ToastUiElement::Linger(float delayToHide, float hideDuration) {
    // With a delay of 2 and a hide duration of 0.5, the trigger is set at 2 seconds and the object
    // goes off at 2.5, even if the hide animation is longer.
    co_await RealSeconds{delayToHide};
    _animator->SetTrigger(HideTriggerName);
    co_await RealSeconds{hideDuration};
    _animator->Owner().SetActive(false);
    // Raised last, because the popup's handler returns this line to the pool and may start the
    // next toast at once.
    OnShowed.Raise(*this);
}

}  // namespace knockabout

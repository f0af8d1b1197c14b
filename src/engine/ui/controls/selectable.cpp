/*
 * Turns pointer events into a pressed look and, on a click, a call of the derived control's
 * OnTapped. The focus is held by the pointer router, so HasFocus asks there instead of keeping a
 * flag.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer/pointer_router.h"

namespace knockabout {

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::_isInteractable);
    fields.Add("pressedTint", &Selectable::_pressedTint);
    fields.Add("disabledTint", &Selectable::_disabledTint);
}

bool Selectable::AcceptsInput() const {
    if (!_isInteractable || !IsActiveAndEnabled()) return false;
    // Starts at the control's own object; a disabled group has no say.
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return true;
}

Color Selectable::Tint() const {
    // Groups are not asked, so one that blocks input leaves this tint alone.
    if (!_isInteractable) return _disabledTint;
    return _isPressed ? _pressedTint : Color{};
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _isPressed = AcceptsInput();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _isPressed = false;
}

void Selectable::OnPointerClick(const PointerEvent&) {
    // Asked again, as the answer may have changed since the press.
    if (AcceptsInput()) OnTapped();
}

void Selectable::OnDisable() {
    _isPressed = false;
    SetHasFocus(false);
}

bool Selectable::HasFocus() const {
    return App().Ui().Pointer().Focus() == this;
}

void Selectable::SetHasFocus(bool hasFocus) {
    // The comparison keeps a control without the focus from clearing that of another.
    if (hasFocus != HasFocus()) App().Ui().Pointer().SetFocus(hasFocus ? this : nullptr);
}

}  // namespace knockabout

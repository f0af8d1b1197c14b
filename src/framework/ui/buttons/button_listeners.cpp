/*
 * Forwards touches, taps and animation events, either as keys on the event bus or as events that
 * other code subscribes to. The keys come from content, so sender and receiver share no more than
 * a string.
 */
#include "framework/ui/buttons/button_listeners.h"

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/core/events/events_manager.h"

namespace knockabout {

// This is raised whether or not a finger is down, so a subscriber must accept an up without a down
// before it.
void ButtonListener::OnFocus(bool hasFocus) {
    if (!hasFocus) EventPointerUp.Raise();
}

void ButtonClickListener::Describe(Fields<ButtonClickListener>& fields) {
    fields.Add("key", &ButtonClickListener::_key).Required();
    fields.Add("button", &ButtonClickListener::_button).Required();
}

void ButtonClickListener::FillDefaults() {
    if (!_button) _button = GetComponent<Button>();
}

void ButtonClickListener::OnEnable() {
    // The handler is a lambda, which cannot be named again for removal. It is registered under
    // this object so that RemoveAll can find it.
    _button->OnClick.Add(this, [this] { EventsManager::Instance().Send(_key); });
}

void ButtonClickListener::OnDisable() {
    if (_button) _button->OnClick.RemoveAll(this);
}

void ButtonPointerListener::Describe(Fields<ButtonPointerListener>& fields) {
    fields.Add("downKey", &ButtonPointerListener::_downKey).Required();
    fields.Add("upKey", &ButtonPointerListener::_upKey).Required();
}

void ButtonPointerListener::OnPointerDown(const PointerEvent& /*event*/) {
    EventsManager::Instance().Send(_downKey);
}

void ButtonPointerListener::OnPointerUp(const PointerEvent& /*event*/) {
    EventsManager::Instance().Send(_upKey);
}

void ButtonAnimatorEventsHandler::OnAnimationEvent(std::string_view name) {
    if (name == "OnUp") OnUp();
}

}  // namespace knockabout

/*
 * Holds an on/off state and shows one of two optional objects to match. SetIsOn does this before
 * it raises the event, so listeners find the new state in place.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/fields/fields.h"

namespace knockabout {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("isOn", &Toggle::_isOn);
    fields.Add("onObject", &Toggle::_onObject);
    fields.Add("offObject", &Toggle::_offObject);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    SetIsOnSilently(isOn);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetIsOnSilently(bool isOn) {
    _isOn = isOn;
    if (_onObject) _onObject->SetActive(isOn);
    if (_offObject) _offObject->SetActive(!isOn);
}

}  // namespace knockabout

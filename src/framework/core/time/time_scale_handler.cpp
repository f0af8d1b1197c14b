/*
 * Reacts to immediate changes of the time scale: a stop switches the activity off, and the return
 * to the default scale switches it on again. The version for bodies notes whether the body was
 * kinematic, makes it so during the stop and puts the old value back afterwards. The events are
 * heard only while the component is enabled.
 */
#include "framework/core/time/time_scale_handler.h"

#include <utility>

#include "engine/fields/fields.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/time/time_manager.h"

namespace knockabout {

void TimeScaleHandler::OnEnable() {
    TimeManager::Instance().OnDefaultTimeScaleSet.Add(this, &TimeScaleHandler::DefaultTimeScaleSet);
    TimeManager::Instance().OnZeroTimeScaleSet.Add(this, &TimeScaleHandler::ZeroTimeScaleSet);
}

void TimeScaleHandler::OnDisable() {
    TimeManager::Instance().OnDefaultTimeScaleSet.Remove(this, &TimeScaleHandler::DefaultTimeScaleSet);
    TimeManager::Instance().OnZeroTimeScaleSet.Remove(this, &TimeScaleHandler::ZeroTimeScaleSet);
}

void TimeScaleHandler::DefaultTimeScaleSet() {
    // Clears the flag while testing it, so a default scale that follows no stop, or is set twice,
    // switches nothing.
    if (std::exchange(_wasZero, false)) SwitchActivity(true);
}

void TimeScaleHandler::ZeroTimeScaleSet() {
    _wasZero = true;
    SwitchActivity(false);
}

void BodyTimeScaleHandler::Describe(Fields<BodyTimeScaleHandler>& fields) {
    fields.Add("body", &BodyTimeScaleHandler::_body);
}

void BodyTimeScaleHandler::FillDefaults() {
    // A body that is already assigned is kept.
    if (!_body) _body = GetComponent<Rigidbody>();
}

void BodyTimeScaleHandler::ZeroTimeScaleSet() {
    // A second stop in a row would find the body as the first one left it, and it would never move again.
    if (_body && !_wasZero) _prevValue = _body->IsKinematic();
    // The base sets `_wasZero`, so it must come after the test above; called first, it would keep
    // the previous value from ever being saved.
    TimeScaleHandler::ZeroTimeScaleSet();
}

void BodyTimeScaleHandler::SwitchActivity(bool isActive) {
    // A body that was kinematic before the stop stays so afterwards.
    if (_body) _body->SetIsKinematic(isActive ? _prevValue : true);
}

}  // namespace knockabout

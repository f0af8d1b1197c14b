/*
 * Turns pointer events from a set of buttons into scale tweens on one object. The base class
 * subscribes to the listeners while enabled and forwards each event to a virtual handler; the
 * scale component overrides press and release, so a click changes nothing by itself. Press tweens
 * to the down scale and release to the up scale, with both read from a shared asset or from local
 * fields. A single stored tween is shared by all of this, and each new scaling kills it first.
 */
#include "framework/components/dynamic_scale_component.h"

#include "engine/fields/fields.h"
#include "framework/ui/buttons/button_listeners.h"

namespace knockabout {

void DynamicComponentBase::Describe(Fields<DynamicComponentBase>& fields) {
    fields.Add("buttonListeners", &DynamicComponentBase::_buttonListeners).Required();  // Its object's if left out.
}

void DynamicComponentBase::FillDefaults() {
    // A list that content has filled is kept as it is; the object's own listener is added just
    // when the list is empty.
    if (_buttonListeners.empty()) _buttonListeners.emplace_back(GetComponent<ButtonListener>());
}

void DynamicComponentBase::OnEnable() {
    for (ButtonListener* listener : _buttonListeners) {
        if (!listener) continue;
        listener->EventPointerDown.Add(this, &DynamicComponentBase::OnPointerDown);
        listener->EventPointerClick.Add(this, &DynamicComponentBase::OnPointerClick);
        listener->EventPointerUp.Add(this, &DynamicComponentBase::OnPointerUp);
    }
}

void DynamicComponentBase::OnDisable() {
    for (ButtonListener* listener : _buttonListeners) {
        // Entries may be null here, so both this loop and the one in OnEnable skip them. Removal
        // goes by subscriber, which takes off what OnEnable added.
        if (!listener) continue;
        listener->EventPointerDown.RemoveAll(this);
        listener->EventPointerClick.RemoveAll(this);
        listener->EventPointerUp.RemoveAll(this);
    }
}

void DynamicVectorInfo::Describe(Fields<DynamicVectorInfo>& fields) {
    fields.Add("duration", &DynamicVectorInfo::Duration).AtLeast(0);  // Real seconds.
    fields.Add("targetVector", &DynamicVectorInfo::TargetVector);
    fields.Add("curve", &DynamicVectorInfo::Curve);
}

void VectorDynamicsSettings::Describe(Fields<VectorDynamicsSettings>& fields) {
    fields.Add("downDynamicVectorInfo", &VectorDynamicsSettings::DownDynamicVectorInfo);
    fields.Add("upDynamicVectorInfo", &VectorDynamicsSettings::UpDynamicVectorInfo);
}

void DynamicScaleComponent::Describe(Fields<DynamicScaleComponent>& fields) {
    using Self = DynamicScaleComponent;
    fields.Inherit<DynamicComponentBase>();
    fields.Add("targetTransform", &Self::_targetTransform);  // Its own object if left out.
    fields.Add("shouldUseScriptableSettings", &Self::_shouldUseScriptableSettings);
    fields.Add("scaleScriptableSettings", &Self::_scaleScriptableSettings);
    fields.Add("downScaleLocalSettings", &Self::_downScaleLocalSettings);
    fields.Add("upScaleLocalSettings", &Self::_upScaleLocalSettings);
}

void DynamicScaleComponent::FillDefaults() {
    DynamicComponentBase::FillDefaults();
    if (!_targetTransform) _targetTransform = &Owner();
}

void DynamicScaleComponent::Validate() const {
    // UpVectorInfo and DownVectorInfo dereference the shared asset without a check and rely on
    // this rule. With the flag off, the asset may stay unset.
    if (_shouldUseScriptableSettings && !_scaleScriptableSettings)
        RefuseField("scaleScriptableSettings", "must be set");
}

const DynamicVectorInfo& DynamicScaleComponent::UpVectorInfo() const {
    return _shouldUseScriptableSettings ? _scaleScriptableSettings->UpDynamicVectorInfo : _upScaleLocalSettings;
}

const DynamicVectorInfo& DynamicScaleComponent::DownVectorInfo() const {
    return _shouldUseScriptableSettings ? _scaleScriptableSettings->DownDynamicVectorInfo : _downScaleLocalSettings;
}

void DynamicScaleComponent::OnEnable() {
    DynamicComponentBase::OnEnable();
    // The object starts at its released scale at once, with no tween, whatever scale it was given
    // in the scene.
    _targetTransform->SetLocalScale(UpVectorInfo().TargetVector);
}

void DynamicScaleComponent::OnDisable() {
    DynamicComponentBase::OnDisable();
    // The tween must end before the scale is reset, or its next step would overwrite the resting
    // scale. A button disabled while held therefore comes back unsquashed.
    StopScaling();
    if (_targetTransform) _targetTransform->SetLocalScale(UpVectorInfo().TargetVector);
}

void DynamicScaleComponent::ScaleTo(const DynamicVectorInfo& info) {
    StopScaling();
    SceneObject* target = &*_targetTransform;
    // Starts from the present scale, not from the other end, so a quick release does not jump:
    // with down 0.9 and up 1, letting go at 0.95 runs from 0.95 to 1, still over the full
    // duration.
    _scaleChange = StartTween(target, target->LocalScale(), info.TargetVector, info.Duration,
                              [target](Vector3 scale) { target->SetLocalScale(scale); })
                       .SetEase(info.Curve)
                       .SetRealTime();
}

}  // namespace knockabout

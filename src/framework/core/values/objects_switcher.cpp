/*
 * Shows one group of objects while hiding the other, and remembers the last state to skip repeated
 * switches.
 */
#include "framework/core/values/objects_switcher.h"

#include "engine/fields/fields.h"

namespace knockabout {

void ObjectsSwitcher::Describe(Fields<ObjectsSwitcher>& fields) {
    fields.Add("enabledObjects", &ObjectsSwitcher::_enabledObjects);
    fields.Add("disabledObjects", &ObjectsSwitcher::_disabledObjects);
}

void ObjectsSwitcher::Switch(bool isEnabled, const std::vector<Ref<SceneObject>>& objects) {
    for (SceneObject* object : objects) {
        if (object) object->SetActive(isEnabled);
    }
}

void ObjectsSwitcher::SwitchActivity(bool isEnabled, bool isForce) {
    // Before the first switch the state is empty, which equals neither value, so that call goes
    // through.
    if (!isForce && _isActive == isEnabled) return;
    _isActive = isEnabled;
    Switch(isEnabled, _enabledObjects);
    Switch(!isEnabled, _disabledObjects);
}

void ObjectsSwitcher::SwitchFullActivity(bool isEnabled) {
    // With both groups alike, neither state holds; forgetting it makes the next SwitchActivity do
    // its work.
    _isActive.reset();
    Switch(isEnabled, _enabledObjects);
    Switch(isEnabled, _disabledObjects);
}

}  // namespace knockabout

#pragma once

#include "engine/ui/controls/selectable.h"

namespace knockabout {

/// A switch that a tap flips.
class Toggle final : public Selectable {
public:
    static void Describe(Fields<Toggle>& fields);

    /// On every change, by a tap or by code.
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnSilently(bool isOn);

    void OnEnable() override { SetIsOnSilently(_isOn); }

private:
    void OnTapped() override { SetIsOn(!_isOn); }

    bool _isOn = false;
    Ref<SceneObject> _onObject;
    Ref<SceneObject> _offObject;
};

}  // namespace knockabout

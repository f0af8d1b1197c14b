#pragma once

#include "engine/scene/component.h"

namespace knockabout {

class Rigidbody;

/// A base for things that must be put to sleep while time stands still.
class TimeScaleHandler : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void DefaultTimeScaleSet();
    virtual void ZeroTimeScaleSet();
    virtual void SwitchActivity(bool /*isActive*/) {}

    bool _wasZero = false;
};

/// Makes a body kinematic for that while.
class BodyTimeScaleHandler final : public TimeScaleHandler {
public:
    static void Describe(Fields<BodyTimeScaleHandler>& fields);
    void FillDefaults() override;

private:
    void ZeroTimeScaleSet() override;
    void SwitchActivity(bool isActive) override;

    Ref<Rigidbody> _body;
    bool _prevValue = false;
};

}  // namespace knockabout

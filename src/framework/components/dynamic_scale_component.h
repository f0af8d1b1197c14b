#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace knockabout {

class ButtonListener;

/// Reacts to the touches of some buttons while it is enabled.
class DynamicComponentBase : public Component {
public:
    static void Describe(Fields<DynamicComponentBase>& fields);
    void FillDefaults() override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnPointerUp() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerClick() {}

private:
    std::vector<Ref<ButtonListener>> _buttonListeners;
};

/// A scale and the way to it.
struct DynamicVectorInfo {
    static void Describe(Fields<DynamicVectorInfo>& fields);

    float Duration = 0;
    Vector3 TargetVector{1};
    knockabout::Curve Curve;
};

/// A squash that many buttons share.
class VectorDynamicsSettings final : public Asset {
public:
    static void Describe(Fields<VectorDynamicsSettings>& fields);

    DynamicVectorInfo DownDynamicVectorInfo;
    DynamicVectorInfo UpDynamicVectorInfo;
};

/// Squashes an object while a button is held, whatever the time scale.
class DynamicScaleComponent final : public DynamicComponentBase {
public:
    static void Describe(Fields<DynamicScaleComponent>& fields);
    void FillDefaults() override;
    void Validate() const override;

    const DynamicVectorInfo& UpVectorInfo() const;
    const DynamicVectorInfo& DownVectorInfo() const;
    void StopScaling() { _scaleChange.Kill(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointerUp() override { ScaleTo(UpVectorInfo()); }
    void OnPointerDown() override { ScaleTo(DownVectorInfo()); }
    void ScaleTo(const DynamicVectorInfo& info);

    Ref<SceneObject> _targetTransform;
    bool _shouldUseScriptableSettings = false;
    Ref<VectorDynamicsSettings> _scaleScriptableSettings;
    DynamicVectorInfo _downScaleLocalSettings;
    DynamicVectorInfo _upScaleLocalSettings;
    Tween _scaleChange;
};

}  // namespace knockabout

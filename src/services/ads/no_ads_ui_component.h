#pragma once

#include "engine/scene/component.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

/// Shows a part of its screen only while advertisements are on.
class NoAdsUiComponent final : public Component, public IScreenComponent {
public:
    static void Describe(Fields<NoAdsUiComponent>& fields);

    void Show() override;
    void Hide() override;

private:
    void Refresh(bool isAdsDisabled) { _rootObject->SetActive(!isAdsDisabled); }

    Ref<SceneObject> _rootObject;
};

}  // namespace knockabout

#pragma once

#include "engine/scene/component.h"
#include "framework/core/values/objects_switcher.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

/// The badge that says there is something new behind a button.
class SkinNotificationUiElement final : public Component, public IScreenComponent {
public:
    static void Describe(Fields<SkinNotificationUiElement>& fields);

    void SetActiveNotification(bool isActive) { _notificationSwitcher.SwitchActivity(isActive); }

private:
    ObjectsSwitcher _notificationSwitcher;
};

}  // namespace knockabout

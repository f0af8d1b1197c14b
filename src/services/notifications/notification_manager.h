#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "services/notifications/notification_registrar.h"

namespace knockabout {

/// Schedules local notifications by category. It runs in a scene that holds one.
class NotificationManager final : public Component {
public:
    static void Describe(Fields<NotificationManager>& fields);

    /// The first manager created, while it lasts.
    static NotificationManager* I();

    PushEvent AppLaunchFromPushDetected;
    PushEvent RuntimePushDetected;

    void RegisterNotification(const std::string& categoryId, const NotificationTimeInfo& timeInfo);
    void ClearPushCategoryData(const std::string& categoryId) { _notificationRegistrar->ResetCategory(categoryId); }
    void CheckAppLaunchFromPush() { _notificationRegistrar->CheckAppLaunchFromPush(); }

    void OnCreate() override;
    void OnDestroy() override;
    void OnFocus(bool hasFocus) override { _notificationRegistrar->OnAppFocusChanged(hasFocus); }

private:
    NotificationDataProvider _dataProvider;
    std::unique_ptr<INotificationRegistrar> _notificationRegistrar = std::make_unique<MockNotificationRegistrar>();
};

}  // namespace knockabout

#pragma once

#include <string>

#include "engine/core/event.h"
#include "services/notifications/notification_data.h"

namespace knockabout {

/// Raised with a notification's category and data.
using PushEvent = Event<const std::string&, const std::string&>;

/// A device's notification service.
class INotificationRegistrar {
public:
    virtual ~INotificationRegistrar() = default;

    PushEvent AppLaunchFromPushDetected;
    PushEvent RuntimePushDetected;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void RegisterNotification(const NotificationInfo& info, const NotificationTimeInfo& timeInfo) = 0;
    virtual void ResetCategory(const std::string& categoryId) = 0;
    virtual void OnAppFocusChanged(bool focus) = 0;
    virtual void CheckAppLaunchFromPush() = 0;
};

/// Stands in where there is no such service: it schedules nothing, and says so.
class MockNotificationRegistrar final : public INotificationRegistrar {
public:
    /// Raises each event once, empty, so that listeners can be tried out.
    void Initialize() override;
    void Dispose() override {}
    void RegisterNotification(const NotificationInfo& info, const NotificationTimeInfo& timeInfo) override;
    void ResetCategory(const std::string&) override {}
    void OnAppFocusChanged(bool) override {}
    void CheckAppLaunchFromPush() override {}
};

}  // namespace knockabout

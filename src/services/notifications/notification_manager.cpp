/*
 * Connects a scene component to the registrar that takes the notifications: a category id is
 * resolved to a record by the data provider and handed on, and push events travel back through the
 * manager's own events.
 */
#include "services/notifications/notification_manager.h"

#include "engine/application.h"
#include "engine/fields/fields.h"

namespace knockabout {

void NotificationManager::Describe(Fields<NotificationManager>& fields) {
    fields.Add("dataProvider", &NotificationManager::_dataProvider);
}

NotificationManager* NotificationManager::I() {
    return App().Local<Ref<NotificationManager>>();
}

void NotificationManager::RegisterNotification(const std::string& categoryId, const NotificationTimeInfo& timeInfo) {
    _notificationRegistrar->RegisterNotification(_dataProvider.GetNotificationInfo(categoryId), timeInfo);
}

void NotificationManager::OnCreate() {
    // A later manager leaves the first one in place but still sets itself up below.
    if (!I()) App().Local<Ref<NotificationManager>>() = this;
    _dataProvider.Initialize();

    const auto forwardTo = [](PushEvent& target) {
        return [&target](const std::string& categoryId, const std::string& data) { target.Raise(categoryId, data); };
    };
    // Listeners go on before Initialize, since the mock registrar raises both events inside it.
    _notificationRegistrar->AppLaunchFromPushDetected.Add(this, forwardTo(AppLaunchFromPushDetected));
    _notificationRegistrar->RuntimePushDetected.Add(this, forwardTo(RuntimePushDetected));
    _notificationRegistrar->Initialize();
}

void NotificationManager::OnDestroy() {
    _notificationRegistrar->AppLaunchFromPushDetected.RemoveAll(this);
    _notificationRegistrar->RuntimePushDetected.RemoveAll(this);
    _notificationRegistrar->Dispose();
}

}  // namespace knockabout

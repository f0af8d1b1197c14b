/*
 * Logs an error for each registration and raises both push events with empty strings in
 * Initialize, so listeners must be added before that call.
 */
#include "services/notifications/notification_registrar.h"

#include "engine/core/log.h"

namespace knockabout {

void MockNotificationRegistrar::Initialize() {
    AppLaunchFromPushDetected.Raise("", "");
    RuntimePushDetected.Raise("", "");
}

void MockNotificationRegistrar::RegisterNotification(const NotificationInfo&, const NotificationTimeInfo&) {
    Log::Error("NOTIFICATIONS WORK ONLY ON IOS AND ANDROID");
}

}  // namespace knockabout

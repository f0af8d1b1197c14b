#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/device/date_time.h"

namespace knockabout {

/// What a notification says, and how it looks.
struct NotificationInfo {
    static void Describe(Fields<NotificationInfo>& fields);

    std::string NotificationId;
    std::string Title;
    std::string Subtitle;
    std::string Body;
    std::string CategoryIdentifier;
    std::string Data;
    bool ShowBadge = false;
    std::string ChannelName;
    std::string ChannelDescription;
    std::string LargeIconId;
    std::string SmallIconId;
};

/// When a notification shows, and how often: at least once.
struct NotificationTimeInfo {
    NotificationTimeInfo(DateTime fireDate, int timesToShowCount, TimeSpan repeatInterval)
        : FireDate(fireDate), RepeatInterval(repeatInterval), TimesToShowCount(std::max(timesToShowCount, 1)) {}

    DateTime FireDate;
    TimeSpan RepeatInterval;
    int TimesToShowCount;
};

/// One category of notifications, as content.
class NotificationData final : public Asset, public NotificationInfo {
public:
    static void Describe(Fields<NotificationData>& fields);

    NotificationInfo GetInfo() const { return *this; }
};

/// Finds a category's notification.
class NotificationDataProvider {
public:
    static void Describe(Fields<NotificationDataProvider>& fields);

    void Initialize();

    const std::vector<NotificationInfo>& LocalCategoriesInfo() const { return _localCategoriesInfo; }
    /// An empty record, and a warning, for an unknown category.
    NotificationInfo GetNotificationInfo(const std::string& categoryId) const;

private:
    std::vector<Ref<NotificationData>> _localCategories;
    std::vector<NotificationInfo> _localCategoriesInfo;
};

}  // namespace knockabout

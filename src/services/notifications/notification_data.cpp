/*
 * Turns the notification categories set up as content into plain records and looks them up by
 * category. Initialize copies each asset's NotificationInfo part into a second list, and lookups
 * read just that list, so they find nothing until Initialize has run.
 */
#include "services/notifications/notification_data.h"

#include "engine/core/log.h"
#include "engine/fields/fields.h"

namespace knockabout {

void NotificationInfo::Describe(Fields<NotificationInfo>& fields) {
    fields.Add("notificationId", &NotificationInfo::NotificationId);
    fields.Add("title", &NotificationInfo::Title);
    fields.Add("subtitle", &NotificationInfo::Subtitle);
    fields.Add("body", &NotificationInfo::Body);
    fields.Add("categoryIdentifier", &NotificationInfo::CategoryIdentifier);
    fields.Add("data", &NotificationInfo::Data);
    fields.Add("showBadge", &NotificationInfo::ShowBadge);
    fields.Add("channelName", &NotificationInfo::ChannelName);
    fields.Add("channelDescription", &NotificationInfo::ChannelDescription);
    fields.Add("largeIconId", &NotificationInfo::LargeIconId);
    fields.Add("smallIconId", &NotificationInfo::SmallIconId);
}

void NotificationData::Describe(Fields<NotificationData>& fields) {
    fields.Inherit<NotificationInfo>();
}

void NotificationDataProvider::Describe(Fields<NotificationDataProvider>& fields) {
    fields.Add("localCategories", &NotificationDataProvider::_localCategories);
}

void NotificationDataProvider::Initialize() {
    // Clearing first lets a repeated call rebuild the list instead of doubling it.
    _localCategoriesInfo.clear();
    for (const Ref<NotificationData>& category : _localCategories) _localCategoriesInfo.push_back(category->GetInfo());
}

NotificationInfo NotificationDataProvider::GetNotificationInfo(const std::string& categoryId) const {
    // The search compares the exact CategoryIdentifier, and the first match wins when two
    // categories share one.
    const auto found = std::ranges::find(_localCategoriesInfo, categoryId, &NotificationInfo::CategoryIdentifier);
    if (found != _localCategoriesInfo.end()) return *found;
    Log::Warning("Trying to find category: {} that doesn't exist in config", categoryId);
    // Callers get a record with empty strings and ShowBadge false, not an error they could test
    // for.
    return {};
}

}  // namespace knockabout

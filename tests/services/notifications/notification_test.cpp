/*
 * Checks which launch, messages and errors the notification manager gives where notifications are
 * not supported.
 */
#include <gmock/gmock.h>

#include "services/notifications/notification_manager.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::ElementsAre;

TEST(Notifications, ThePlaceholderAnnouncesAnEmptyLaunchAndSchedulesNothing) {
    TestWorld world;
    // Spawned inactive, so that the listener is in place before activation announces the launch.
    auto& manager = world.Spawn<NotificationManager>(
        "{active: false, NotificationManager: {dataProvider: {localCategories: [{categoryIdentifier: daily}]}}}");
    std::vector<std::string> launches;
    manager.AppLaunchFromPushDetected.Add(
        [&](const std::string& id, const std::string& data) { launches.push_back(id + data); });
    manager.Owner().SetActive(true);
    world.Spawn("NotificationManager: {}");
    // The manager spawned second does not replace the first.
    EXPECT_EQ(NotificationManager::I(), &manager);
    EXPECT_THAT(launches, ElementsAre(""));

    const NotificationTimeInfo time(DateTime(), -2, TimeSpan());
    // A count of -2 is raised to 1.
    EXPECT_EQ(time.TimesToShowCount, 1);
    manager.RegisterNotification("daily", time);
    manager.RegisterNotification("weekly", time);
    EXPECT_THAT(world.TakeMessages(), ElementsAre("Trying to find category: weekly that doesn't exist in config"));
    // Both calls report the error, but only the unknown category is logged.
    EXPECT_EQ(world.TakeErrors(), std::vector<std::string>(2, "NOTIFICATIONS WORK ONLY ON IOS AND ANDROID"));
}

}  // namespace

}  // namespace knockabout

/*
 * Checks how changes reach those who depend on them: events sent over the bus, network
 * reachability turned into a yes or no, and device memory turned into a quality tier. The listener
 * type counts what it hears and can run a reaction, which lets a test alter the subscriptions in
 * the middle of a send.
 */
#include <gtest/gtest.h>

#include "framework/core/device/device_specific_settings.h"
#include "framework/core/device/network_manager.h"
#include "framework/core/events/events_manager.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

struct Listener final : Object, IEventHandler {
    void OnEvent(const std::string&, const EventParameters&) override {
        // The count goes up before the reaction runs. Most listeners here have no reaction, so
        // Invoke is also given empty callbacks.
        ++Heard;
        Invoke(Reaction);
    }

    int Heard = 0;
    Callback Reaction;
};

TEST(EventBus, ASendReachesThoseWhoWereSubscribedWhenItBegan) {
    TestWorld world;
    EventsManager& bus = EventsManager::Instance();
    Listener first, dropped, late, once;
    first.Reaction = [&] {
        bus.Unsubscribe("Gong", &first);
        bus.Unsubscribe("Gong", &dropped);
        bus.Subscribe("Gong", &late);
    };
    bus.Subscribe("Gong", &first);
    bus.Subscribe("Gong", &dropped);
    bus.Subscribe("Gong", &once, true);
    // The listener dies at the end of this statement while its subscription remains, so each send
    // must pass over subscribers that no longer exist.
    bus.Subscribe("Gong", std::make_unique<Listener>().get());

    bus.Send("Other");
    bus.Send("Gong");
    // The running send keeps to its original list: dropped is still reached, and late has to wait
    // for the next one.
    EXPECT_EQ(std::tuple(first.Heard, dropped.Heard, once.Heard, late.Heard), std::tuple(1, 1, 1, 0));
    bus.Send("Gong");
    EXPECT_EQ(std::tuple(first.Heard, dropped.Heard, once.Heard, late.Heard), std::tuple(1, 1, 1, 1));
}

TEST(Network, EveryChangeOfConnectionIsAnnouncedOnce) {
    using enum NetworkReachability;
    TestWorld world;
    std::vector<bool> heard;
    NetworkManager::Instance().OnNetworkReachabilityChanged.Add(
        [&](bool isReachable) { heard.push_back(isReachable); });
    for (const auto reachability : {LocalNetwork, CarrierData, NotReachable}) {
        App().GetDevice().SetReachability(reachability);
        world.Run(2.5f);
    }
    // Going from the local network to carrier data changes the kind of connection but not whether
    // there is one, so three settings give two announcements.
    EXPECT_EQ(heard, (std::vector{true, false}));
    EXPECT_FALSE(NetworkManager::Instance().HasNetwork());
}

TEST(DeviceTiers, APhoneTakesTheFirstTierAboveItsMemory) {
    TestWorld world;
    // A tier applies only below its limit: 2048 megabytes already pass the first limit of 2048 and
    // land in tier 1. Memory above all limits, such as 16000, gets the last tier.
    for (const auto& [megabytes, tier] : {std::pair{1000, 0}, {2048, 1}, {3000, 1}, {16000, 2}}) {
        App().GetDevice().SetMemoryMegabytes(megabytes);
        auto& tiers = world.Make<DeviceSpecificSettingsStorage>(R"(
type: DeviceSpecificSettingsStorage
qualityInfos: [{maxSystemMemory: 2048}, {maxSystemMemory: 4096}, {maxSystemMemory: 8192}])");
        EXPECT_EQ(tiers.QualityIndex(), tier) << megabytes;
    }
    EXPECT_NE(world.Refusal("{type: DeviceSpecificSettingsStorage, qualityInfos: []}", ".asset"), "");
}

}  // namespace
}  // namespace knockabout

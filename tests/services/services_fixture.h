#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/input/input_state.h"
#include "engine/ui/ui_system.h"
#include "services/analytics/analytics_manager.h"
#include "support/sent_events.h"
#include "support/test_world.h"

namespace knockabout {

/// The game's services on their real settings, with a finger and a look at the analytics file.
class ServicesFixture : public testing::Test {
protected:
    static std::vector<TouchTarget> Targets(std::string_view name) {
        std::vector<TouchTarget> targets = App().Ui().TouchTargets();
        std::erase_if(targets,
                      [name](const TouchTarget& target) { return !target.Receiver->Name().starts_with(name); });
        return targets;
    }

    static bool CanTap(std::string_view name) { return !Targets(name).empty(); }

    /// Taps one of the targets whose names begin so.
    void Tap(std::string_view name, std::size_t index = 0) {
        const Vector2 point = Targets(name).at(index).ScreenPoint;
        App().Input().Press(0, point);
        world.Step();
        App().Input().Release(0, point);
        world.Step(2);
    }

    /// The lines of the analytics file, after a flush.
    std::vector<std::string> EventLines() {
        AnalyticsManager::Instance().ForceSendAllEvents();
        return SentLines(world.DataFolder());
    }

    /// Each event's name and one of its parameters: "rate_us 5".
    std::vector<std::string> Events(const std::string& parameter = "result") {
        AnalyticsManager::Instance().ForceSendAllEvents();
        return SentEvents(world.DataFolder(), "", {parameter});
    }

    TestWorld world;
};

}  // namespace knockabout

#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/input/input_state.h"
#include "engine/text/json.h"
#include "engine/ui/ui_system.h"
#include "services/analytics/analytics_manager.h"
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
        std::ifstream file(world.DataFolder() / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    /// Each event's name and one of its parameters: "rate_us 5".
    std::vector<std::string> Events(std::string_view parameter = "result") {
        std::vector<std::string> events;
        for (const std::string& line : EventLines()) {
            const Json event = Json::Parse(line).value();
            const Json* value = event.Find("parameters")->Find(parameter);
            events.push_back(*event.Find("event")->As<std::string>() + " " + (value ? *value->As<std::string>() : "-"));
        }
        return events;
    }

    TestWorld world;
};

}  // namespace knockabout

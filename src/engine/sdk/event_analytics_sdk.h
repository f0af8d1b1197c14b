#pragma once

#include <string>

#include "engine/text/json.h"

namespace knockabout {

/// What the game needs from an event-analytics service.
class IEventAnalyticsSdk {
public:
    struct Configuration {
        std::string ApiKey;
        /// The buffer is sent by itself once it holds this many events.
        int MaxBufferedEvents = 20;
    };

    virtual ~IEventAnalyticsSdk() = default;

    virtual void Activate(const Configuration& configuration) = 0;
    virtual void ReportEvent(const std::string& name) = 0;
    virtual void ReportEvent(const std::string& name, const Json::Object& parameters) = 0;
    virtual void SendEventsBuffer() = 0;
};

}  // namespace knockabout

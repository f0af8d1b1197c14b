#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/sdk/event_analytics_sdk.h"

namespace knockabout {

/// An analytics service that is a file: one JSON object to a line. A full file is renamed to end in ".old", in place
/// of the one before it.
class LocalEventAnalytics final : public IEventAnalyticsSdk {
public:
    static constexpr std::uintmax_t MaxFileBytes = 1 << 20;

    explicit LocalEventAnalytics(std::filesystem::path file) : _file(std::move(file)) {}
    LocalEventAnalytics(const LocalEventAnalytics&) = delete;
    ~LocalEventAnalytics() override { SendEventsBuffer(); }

    void Activate(const Configuration& configuration) override { _capacity = configuration.MaxBufferedEvents; }
    void ReportEvent(const std::string& name) override { ReportEvent(name, {}); }
    void ReportEvent(const std::string& name, const Json::Object& parameters) override;
    void SendEventsBuffer() override;

private:
    std::filesystem::path _file;
    std::string _buffer;
    int _bufferedEvents = 0;
    int _capacity = Configuration().MaxBufferedEvents;
    bool _hasToldOfFile = false;
};

}  // namespace knockabout

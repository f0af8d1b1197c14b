/*
 * Splits the service in two: a scene singleton that holds the configuration, and a back end that
 * reports without knowing the key. The settings class creates the back end when it is first
 * needed.
 */
#pragma once

#include <string>

#include "framework/core/singletons/scene_singleton.h"
#include "services/analytics/analytics_implementation.h"

namespace knockabout {

/// Holds the event-analytics SDK's key and options, and starts it with them.
class EventsServiceActivator final : public SceneSingleton<EventsServiceActivator> {
public:
    static void Describe(Fields<EventsServiceActivator>& fields);

    void InitializeSdk() const;

private:
    std::string _apiKey;
    // Describe limits the configured value to the range from 1 to 1000.
    int _maxBufferedEvents = 20;
};

/// Reports events to the event-analytics SDK.
class EventsServiceAnalyticsImplementation final : public IAnalyticsImplementation {
public:
    // The bit is 2, so both CustomEvents and All reach this back end.
    AnalyticsType Type() const override { return AnalyticsType::EventsService; }
    void Initialize() override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void ForceSendAll() override;
    // Advertisement revenue is ignored here, even when the mask includes this type.
    void SendAdRevenue(const AnalyticsAdRevenueInfo&) override {}
};

class EventsServiceAnalyticsSettings final : public AnalyticsSettingsBase {
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() const override {
        return std::make_unique<EventsServiceAnalyticsImplementation>();
    }
};

}  // namespace knockabout

/*
 * Forwards events to the event-analytics SDK. Initialize activates the SDK through the activator,
 * which holds the key and buffer size; after that, reports and flushes go straight to the SDK.
 */
#include "services/analytics/events_service_analytics.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/sdk/event_analytics_sdk.h"
#include "engine/sdk/sdks.h"

namespace knockabout {

void EventsServiceActivator::Describe(Fields<EventsServiceActivator>& fields) {
    fields.Add("apiKey", &EventsServiceActivator::_apiKey);
    fields.Add("maxBufferedEvents", &EventsServiceActivator::_maxBufferedEvents).Between(1, 1000);
}

void EventsServiceActivator::InitializeSdk() const {
    App().GetSdks().EventAnalytics().Activate({.ApiKey = _apiKey, .MaxBufferedEvents = _maxBufferedEvents});
}

void EventsServiceAnalyticsImplementation::Initialize() {
    // The activator singleton must be available by the time AnalyticsManager initialises its back
    // ends.
    EventsServiceActivator::Instance().InitializeSdk();
}

void EventsServiceAnalyticsImplementation::SendEvent(const std::string& eventName) {
    App().GetSdks().EventAnalytics().ReportEvent(eventName);
}

void EventsServiceAnalyticsImplementation::SendEvent(const std::string& eventName,
                                                     const AnalyticsParameters& parameters) {
    App().GetSdks().EventAnalytics().ReportEvent(eventName, parameters);
}

// Reached through AnalyticsManager when the game loses focus, so events do not wait in the buffer.
void EventsServiceAnalyticsImplementation::ForceSendAll() {
    App().GetSdks().EventAnalytics().SendEventsBuffer();
}

}  // namespace knockabout

/*
 * Formats an advertisement's earnings for the log, and creates an analytics back end the first
 * time its settings are asked for it.
 */
#include "services/analytics/analytics_implementation.h"

#include <fmt/format.h>

namespace knockabout {

std::string AnalyticsAdRevenueInfo::ToString() const {
    return fmt::format(
        "<color=cyan>AdUnitIdentifier: {}</color>\n<color=cyan>Currency: {}</color>\n"
        "<color=cyan>NetworkName: {}</color>\n<color=cyan>Value: {}</color>\n"
        "<color=cyan>Placement: {}</color>\n<color=cyan>Location: {}</color>",
        AdUnitIdentifier, Currency, NetworkName, Value, Placement, Location);
}

// Later calls return the same object; the settings own it, so the reference must not outlive them.
IAnalyticsImplementation& AnalyticsSettingsBase::Implementation() {
    if (!_implementation) _implementation = NewImplementation();
    return *_implementation;
}

}  // namespace knockabout

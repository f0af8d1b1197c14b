#pragma once

#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/enums.h"
#include "engine/text/json.h"

namespace knockabout {

/// A back end receives a call when its own bit is in the call's mask.
enum class AnalyticsType {
    None = 0,
    Editor = 1,
    EventsService = 2,
    RevenueService = 4,
    AttributionService = 8,
    CustomEvents = EventsService | AttributionService,
    All = -1,
};

template <>
inline constexpr bool IsFlagSet<AnalyticsType> = true;

/// An event's parameters, in the order in which they are reported.
using AnalyticsParameters = Json::Object;

/// What one advertisement earned.
struct AnalyticsAdRevenueInfo {
    std::string AdUnitIdentifier;
    std::string Currency;
    std::string NetworkName;
    double Value = 0;
    std::string Location;
    std::string Placement;

    std::string ToString() const;
};

/// One destination of analytics events. It must not send an event from inside these calls.
class IAnalyticsImplementation {
public:
    virtual ~IAnalyticsImplementation() = default;

    virtual AnalyticsType Type() const = 0;
    virtual void Initialize() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    /// Flushes whatever is buffered.
    virtual void ForceSendAll() = 0;
    virtual void SendAdRevenue(const AnalyticsAdRevenueInfo& info) = 0;
};

/// The settings of a back end, which also make it and keep it.
class AnalyticsSettingsBase : public Asset {
public:
    IAnalyticsImplementation& Implementation();

protected:
    virtual std::unique_ptr<IAnalyticsImplementation> NewImplementation() const = 0;

private:
    std::unique_ptr<IAnalyticsImplementation> _implementation;
};

}  // namespace knockabout

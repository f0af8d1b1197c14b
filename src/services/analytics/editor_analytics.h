/*
 * Offers a back end that ends in the log, and the settings that create it. There is nothing to
 * start or to flush, so those calls are empty.
 */
#pragma once

#include "services/analytics/analytics_implementation.h"

namespace knockabout {

/// Writes events to the development log.
class EditorAnalyticsImplementation : public IAnalyticsImplementation {
public:
    // This bit is 1, so All reaches it but CustomEvents, 2 | 8, does not.
    AnalyticsType Type() const override { return AnalyticsType::Editor; }
    void Initialize() override {}
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void ForceSendAll() override {}
    void SendAdRevenue(const AnalyticsAdRevenueInfo& info) override;
};

class EditorAnalyticsSettings final : public AnalyticsSettingsBase {
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() const override {
        return std::make_unique<EditorAnalyticsImplementation>();
    }
};

}  // namespace knockabout

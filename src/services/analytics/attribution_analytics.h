#pragma once

#include <string>

#include "engine/sdk/attribution_sdk.h"
#include "framework/core/singletons/scene_singleton.h"
#include "services/analytics/analytics_implementation.h"

namespace knockabout {

/// How the attribution service knows this game.
class AttributionBootstrapData final : public Asset {
public:
    static void Describe(Fields<AttributionBootstrapData>& fields);

    std::string AttributionDevKey;
    std::string AppleAppID;
    std::string AndroidPackageName;
};

/// Starts the attribution SDK and passes on what it finds out.
class AttributionBootstrap final : public SceneSingleton<AttributionBootstrap>, public IConversionDataListener {
public:
    static void Describe(Fields<AttributionBootstrap>& fields);

    /// These can be listened to before the bootstrap exists.
    static Event<const Json::Object&>& OnConversionDataFetch();
    static Event<const std::string&>& OnDeepLinkFetch();

    void InitializeSdk();

    void OnConversionDataSuccess(const std::string& data) override;
    void OnConversionDataFail(const std::string&) override {}
    void OnAppOpenAttribution(const std::string& data) override { OnConversionDataSuccess(data); }
    void OnAppOpenAttributionFailure(const std::string&) override {}

private:
    void DeepLinkReceived(const DeepLinkResult& link);

    Ref<AttributionBootstrapData> _data;
};

/// Only starts the attribution SDK, which takes no events from the game.
class AttributionAnalyticsImplementation final : public IAnalyticsImplementation {
public:
    AnalyticsType Type() const override { return AnalyticsType::AttributionService; }
    void Initialize() override;
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const AnalyticsParameters&) override {}
    void ForceSendAll() override {}
    void SendAdRevenue(const AnalyticsAdRevenueInfo&) override {}
};

class AttributionAnalyticsSettings final : public AnalyticsSettingsBase {
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() const override {
        return std::make_unique<AttributionAnalyticsImplementation>();
    }
};

}  // namespace knockabout

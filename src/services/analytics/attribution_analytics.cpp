/*
 * Starts the attribution SDK and turns its callbacks into two events that the game can listen to.
 * The analytics back end's Initialize leads to the bootstrap's InitializeSdk, which passes the key
 * and registers the bootstrap as listener. The events belong to the application and not to the
 * bootstrap, so the static accessors need no instance.
 */
#include "services/analytics/attribution_analytics.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/sdk/sdks.h"

namespace knockabout {
namespace {

struct AttributionEvents {
    Event<const Json::Object&> ConversionData;
    Event<const std::string&> DeepLink;
};

}  // namespace

void AttributionBootstrapData::Describe(Fields<AttributionBootstrapData>& fields) {
    fields.Add("attributionDevKey", &AttributionBootstrapData::AttributionDevKey);
    fields.Add("appleAppID", &AttributionBootstrapData::AppleAppID);
    fields.Add("androidPackageName", &AttributionBootstrapData::AndroidPackageName);
}

void AttributionBootstrap::Describe(Fields<AttributionBootstrap>& fields) {
    fields.Add("data", &AttributionBootstrap::_data).Required();
}

Event<const Json::Object&>& AttributionBootstrap::OnConversionDataFetch() {
    return App().Local<AttributionEvents>().ConversionData;
}

Event<const std::string&>& AttributionBootstrap::OnDeepLinkFetch() {
    return App().Local<AttributionEvents>().DeepLink;
}

void AttributionBootstrap::InitializeSdk() {
    IAttributionSdk& sdk = App().GetSdks().Attribution();
    sdk.Initialize(_data->AttributionDevKey, this);
    // Subscribed before Start, so that a link found during the start is not missed.
    sdk.OnDeepLinkReceived.Add(this, &AttributionBootstrap::DeepLinkReceived);
    sdk.Start();
}

// App-open attribution data is forwarded here too, so listeners get both kinds through one event.
void AttributionBootstrap::OnConversionDataSuccess(const std::string& data) {
    OnConversionDataFetch().Raise(App().GetSdks().Attribution().ToDictionary(data));
}

void AttributionBootstrap::DeepLinkReceived(const DeepLinkResult& link) {
    // Any other status is dropped without telling the listeners.
    if (link.Status == DeepLinkStatus::Found) OnDeepLinkFetch().Raise(link.Value);
}

void AttributionAnalyticsImplementation::Initialize() {
    AttributionBootstrap::Instance().InitializeSdk();
}

}  // namespace knockabout

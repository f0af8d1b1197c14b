/*
 * Gives the listener one fixed result: Start only marks a report as due, and the next Advance
 * delivers it.
 */
#include "engine/sdk/local/local_attribution.h"

#include <utility>

namespace knockabout {

void LocalAttribution::Initialize(const std::string& /*developerKey*/, Ref<IConversionDataListener> listener) {
    _listener = listener;
}

Json::Object LocalAttribution::ToDictionary(const std::string& data) const {
    const Json parsed = Json::Parse(data).value_or(Json());
    const auto* members = parsed.As<Json::Object>();
    return members ? *members : Json::Object();
}

void LocalAttribution::Advance() {
    // The flag is cleared before the call, so a listener that calls Start again is answered on the
    // next Advance.
    if (std::exchange(_isReportDue, false) && _listener) _listener->OnConversionDataSuccess(R"({"source": "organic"})");
}

}  // namespace knockabout

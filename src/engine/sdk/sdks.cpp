/*
 * Owns the local services together and hands them out as interfaces, so callers depend on none of
 * the local types. Mediation, attribution and social callbacks wait for Advance; analytics has no
 * part in it, as it writes when its buffer fills, when told to, or on destruction.
 */
#include "engine/sdk/sdks.h"

#include "engine/core/log.h"
#include "engine/sdk/local/local_attribution.h"
#include "engine/sdk/local/local_event_analytics.h"
#include "engine/sdk/local/local_mediation.h"
#include "engine/sdk/local/local_social.h"

namespace knockabout {

struct Sdks::Services {
    LocalEventAnalytics EventAnalytics;
    LocalMediation Mediation{};
    LocalAttribution Attribution{};
    LocalSocial Social{};
};

Sdks::Sdks(const std::filesystem::path& dataFolder)
    : _services(new Services{LocalEventAnalytics(dataFolder / "analytics.jsonl")}) {}

// Defined here because the unique_ptr needs the complete Services to delete it.
Sdks::~Sdks() = default;

IMediationSdk& Sdks::Mediation() {
    return _services->Mediation;
}

IEventAnalyticsSdk& Sdks::EventAnalytics() {
    return _services->EventAnalytics;
}

IAttributionSdk& Sdks::Attribution() {
    return _services->Attribution;
}

ISocialSdk& Sdks::Social() {
    return _services->Social;
}

void Sdks::Advance(float realSeconds) {
    Log::Guard([&] { _services->Mediation.Advance(realSeconds); });
    Log::Guard([&] { _services->Attribution.Advance(); });
    Log::Guard([&] { _services->Social.Advance(); });
}

bool Sdks::IsCoveringGame() const {
    return _services->Mediation.IsCoveringGame();
}

}  // namespace knockabout

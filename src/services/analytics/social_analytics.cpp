/*
 * Activates the social SDK once in a run, initialising it first when necessary.
 */
#include "services/analytics/social_analytics.h"

#include <utility>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/sdk/sdks.h"
#include "engine/sdk/social_sdk.h"

namespace knockabout {
namespace {

struct SocialClaim {
    bool IsExsist = false;
};

void ReportActivation() {
    ISocialSdk& sdk = App().GetSdks().Social();
    // Checked again because this also runs as the callback of Initialize, which may have failed.
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
    } else {
        Log::Info("The social SDK failed to initialise");
    }
}

}  // namespace

void SocialAnalytics::OnCreate() {
    // The first object reads false and goes on; a second reads true and destroys its owner.
    if (std::exchange(App().Local<SocialClaim>().IsExsist, true)) return Destroy(&Owner());
    App().GetScene().KeepAcrossLoads(Owner());

    ISocialSdk& sdk = App().GetSdks().Social();
    if (sdk.IsInitialized()) {
        ReportActivation();
    } else {
        sdk.Initialize(ReportActivation);
    }
}

}  // namespace knockabout

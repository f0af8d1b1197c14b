/*
 * Carries the manager's requests to the mediation SDK and turns its events back into one answer
 * for each show. Initialize comes first: it keeps the settings, whose ad unit ids the other calls
 * pass on, and subscribes to the events. A show stores its callback in the Showing for its kind,
 * and the handlers that Follow adds take it out and run it.
 */
#include "services/ads/mediation_advertisement.h"

#include <utility>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/sdk/sdks.h"
#include "services/analytics/analytics_manager.h"

namespace knockabout {
namespace {

IMediationSdk& Sdk() {
    return App().GetSdks().Mediation();
}

}  // namespace

void MediationAdSettings::Describe(Fields<MediationAdSettings>& fields) {
    fields.Inherit<AdvertisementSettingsBase>();
    fields.Add("mediationSdkKey", &MediationAdSettings::MediationSdkKey);
    fields.Add("interstitialAdUnitId", &MediationAdSettings::InterstitialAdUnitId);
    fields.Add("rewardedAdUnitId", &MediationAdSettings::RewardedAdUnitId);
    fields.Add("bannerAdUnitId", &MediationAdSettings::BannerAdUnitId);  // Empty for no banner.
    fields.Add("bannerPosition", &MediationAdSettings::BannerPosition);
}

std::unique_ptr<AdvertisementImplemantationBase> MediationAdSettings::NewImplementation() const {
    return std::make_unique<MediationAdvertisement>();
}

bool MediationAdvertisement::IsVideoReady() const {
    return Sdk().IsRewardedAdReady(_mediationSettings->RewardedAdUnitId);
}

bool MediationAdvertisement::IsInterstitialReady() const {
    return Sdk().IsInterstitialReady(_mediationSettings->InterstitialAdUnitId);
}

void MediationAdvertisement::Initialize(const AdvertisementSettingsBase* settings, Callback callback) {
    // The settings must be MediationAdSettings, since the cast gives null for any other type. Only
    // the pointer is kept, so they must outlive this object.
    _mediationSettings = dynamic_cast<const MediationAdSettings*>(settings);
    IMediationSdk& sdk = Sdk();
    sdk.Initialize(_mediationSettings->MediationSdkKey);

    sdk.OnInitialized.Add(this, [this, callback = std::move(callback)] {
        Invoke(callback);
        if (_mediationSettings->UseDebug) Sdk().ShowMediationDebugger();
    });
    // The two kinds succeed at different moments: an interstitial as soon as it is displayed, a
    // video only when the reward is received.
    Follow(sdk.Interstitial, sdk.Interstitial.OnDisplayed, _interstitial);
    Follow(sdk.Rewarded, sdk.OnRewardReceived, _rewardedVideo);
    sdk.OnBannerRevenuePaid.Add(this, &MediationAdvertisement::RevenuePaid);
    sdk.OnMediumRectangleRevenuePaid.Add(this, &MediationAdvertisement::RevenuePaid);

    // The banner is created once; ShowBanner and HideBanner test the same id and do nothing when
    // it is empty.
    if (const std::string& banner = _mediationSettings->BannerAdUnitId; !banner.empty()) {
        sdk.CreateBanner(banner, _mediationSettings->BannerPosition);
        sdk.SetBannerBackgroundColor(banner, _mediationSettings->BannerBackgroundColor);
    }
}

void MediationAdvertisement::ShowVideo(AdCallback callback) {
    // Replacing the whole Showing also forgets the click on the previous video. It comes before
    // the SDK call, so the callback is in place for any event. A show must not begin while an
    // earlier one of its kind is unanswered, as that callback would be lost.
    _rewardedVideo = {.PendingCallback = std::move(callback)};
    Sdk().ShowRewardedAd(_mediationSettings->RewardedAdUnitId);
}

void MediationAdvertisement::ShowInterstitial(AdCallback callback) {
    _interstitial = {.PendingCallback = std::move(callback)};
    Sdk().ShowInterstitial(_mediationSettings->InterstitialAdUnitId);
}

void MediationAdvertisement::ShowBanner() {
    if (!_mediationSettings->BannerAdUnitId.empty()) Sdk().ShowBanner(_mediationSettings->BannerAdUnitId);
}

void MediationAdvertisement::HideBanner() {
    if (!_mediationSettings->BannerAdUnitId.empty()) Sdk().HideBanner(_mediationSettings->BannerAdUnitId);
}

void MediationAdvertisement::LoadVideo() {
    Sdk().LoadRewardedAd(_mediationSettings->RewardedAdUnitId);
}

void MediationAdvertisement::LoadInterstitial() {
    Sdk().LoadInterstitial(_mediationSettings->InterstitialAdUnitId);
}

// The first of success, failure or hiding gives the answer, and later ones find no callback. For a
// finished video, the reward gives true and the hiding that follows does nothing; for one closed
// early, the hiding gives false.
void MediationAdvertisement::Follow(FullScreenAdEvents& events, Event<const AdInfo&>& success, Showing& showing) {
    const auto deliver = [&showing](bool result) {
        // The callback is taken out before it runs, so if it starts another show, the new callback
        // is not wiped.
        return [&showing, result](const AdInfo&) { Invoke(std::exchange(showing.PendingCallback, nullptr), result); };
    };
    success.Add(this, deliver(true));
    events.OnDisplayFailed.Add(this, deliver(false));
    events.OnHidden.Add(this, deliver(false));
    events.OnClicked.Add(this, [&showing](const AdInfo&) { showing.IsClicked = true; });
    events.OnRevenuePaid.Add(this, &MediationAdvertisement::RevenuePaid);
}

void MediationAdvertisement::RevenuePaid(const AdInfo& ad) {
    // A negative revenue is not reported, but 0 is.
    if (ad.Revenue < 0) return;
    AnalyticsManager::Instance().SendAdRevenue({.AdUnitIdentifier = ad.AdUnitIdentifier,
                                                .Currency = "USD",
                                                .NetworkName = ad.NetworkName,
                                                .Value = ad.Revenue,
                                                .Location = Sdk().CountryCode(),
                                                .Placement = ad.Placement},
                                               AnalyticsType::RevenueService);
}

}  // namespace knockabout

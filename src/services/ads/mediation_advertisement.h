#pragma once

#include <string>

#include "engine/sdk/mediation_sdk.h"
#include "services/ads/advertisement_implementation.h"

namespace knockabout {

/// How the mediation service knows this game and its ad units.
class MediationAdSettings final : public AdvertisementSettingsBase {
public:
    static void Describe(Fields<MediationAdSettings>& fields);

    std::string MediationSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    knockabout::BannerPosition BannerPosition = knockabout::BannerPosition::Bottom;

private:
    std::unique_ptr<AdvertisementImplemantationBase> NewImplementation() const override;
};

/// The back end over the mediation SDK. The first event that settles a show is its answer: an interstitial succeeds
/// as soon as it is displayed, a video when its reward is granted.
class MediationAdvertisement final : public AdvertisementImplemantationBase {
public:
    bool IsVideoReady() const override;
    bool IsInterstitialReady() const override;
    bool IsBannerReady() const override { return true; }
    bool IsRewardedVideoClicked() const override { return _rewardedVideo.IsClicked; }
    bool IsInterstitialClicked() const override { return _interstitial.IsClicked; }
    bool IsBannerClicked() const override { return false; }

    /// `settings` must be `MediationAdSettings`.
    void Initialize(const AdvertisementSettingsBase* settings, Callback callback) override;
    void ShowVideo(AdCallback callback) override;
    void ShowInterstitial(AdCallback callback) override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoadVideo() override;
    void LoadInterstitial() override;
    void LoadBanner() override {}
    void OnAppPause(bool) override {}

private:
    /// The latest show of one kind.
    struct Showing {
        AdCallback PendingCallback;
        bool IsClicked = false;
    };

    void Follow(FullScreenAdEvents& events, Event<const AdInfo&>& success, Showing& showing);
    void RevenuePaid(const AdInfo& ad);

    Ref<const MediationAdSettings> _mediationSettings;
    Showing _rewardedVideo;
    Showing _interstitial;
};

}  // namespace knockabout

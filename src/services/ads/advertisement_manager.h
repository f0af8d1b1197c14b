#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/device/multi_platform_info.h"
#include "framework/core/singletons/scene_singleton.h"
#include "framework/core/time/timer.h"
#include "services/ads/ad_type.h"
#include "services/ads/advertisement_implementation.h"

namespace knockabout {

using MultiPlatformAdvertisementSettings = MultiPlatformInfo<Ref<AdvertisementSettingsBase>>;

/// The one way to an advertisement. It keeps them loading, decides when an interstitial may show, blocks input and
/// pauses sound while one runs, and reports it all. A callback may come seconds later: capture a `Ref`, not `this`,
/// if the caller can be destroyed.
class AdvertisementManager : public SceneSingleton<AdvertisementManager> {
public:
    static void Describe(Fields<AdvertisementManager>& fields);

    /// With the new value, once it is saved, even if it is the old one.
    Event<bool> OnAdsDisablingChanged;
    Event<> OnInitialized;

    void Initialize() override;

    AdvertisementImplemantationBase& CurrentAdvertisement() const { return *_currentAdvertisement; }
    virtual int CompletedLevelsCount() const;
    bool HasInternet() const;

    /// The saved no-ads switch. It stops interstitials and the banner, but not the videos that the player asks for.
    bool IsAdsDisabled() const;
    void SetIsAdsDisabled(bool isDisabled);
    /// No cool-down is running, and advertisements are on.
    bool CanShowAd() const;
    /// Starts the cool-down that follows every advertisement.
    void AddAdLocker() { AddAdLocker(_timeBetweenAds); }

    /// `showCallback` gets true only when the reward was earned.
    virtual void ShowVideo(AdCallback showCallback, const std::string& placement);
    /// `callback` gets whether an interstitial was started, however it then went.
    virtual void ShowInterstitial(const std::string& placement, AdCallback callback);
    /// False when advertisements are off.
    virtual bool ShowBanner(const std::string& placement);
    virtual void HideBanner();

    virtual void ShowNoVideo();
    virtual void ShowNoInternet();
    /// Between these two the advertisement is named in the saves, so that a run that ends there is reported.
    virtual void AdShowStarted(AdType type, const std::string& placement);
    virtual void AdShowed(AdType type, const std::string& placement, bool isSuccess, bool isClicked);

    void OnPause(bool isPaused) override;

private:
    void ReportAvailability(AdType type, const std::string& placement, bool isAvailable) const;
    void BeginFullScreenAd(AdType type, const std::string& placement);
    void EndFullScreenAd(AdType type, const std::string& placement, bool isSuccess);
    void AddAdLocker(float seconds);

    void TryLoadAll(bool force);
    void TryLoadInterstitial(bool force);
    void TryLoadVideo(bool force);
    void TryLoadBanner(bool force);

    MultiPlatformAdvertisementSettings _platformSettings;
    float _timeBetweenAds = 0;
    int _levelsCountToShowInters = 0;
    float _startAdLockDuration = 0;

    Ref<AdvertisementImplemantationBase> _currentAdvertisement;
    std::unique_ptr<AdvertisementImplemantationBase> _dummyAdvertisement;
    std::optional<UnscaledTimer> _adLockerTimer;
    std::optional<UnscaledTimer> _interstitialLoadTimer;
    std::optional<UnscaledTimer> _rewardedVideoLoadTimer;
    bool _isVideoAdNotAvailableEventSent = false;
};

}  // namespace knockabout

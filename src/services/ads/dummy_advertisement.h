/*
 * Answers every request at once without showing anything, so the manager needs no special case.
 */
#pragma once

#include "services/ads/advertisement_implementation.h"

namespace knockabout {

/// The back end of a game without advertising settings: nothing is ever ready.
class DummyAdvertisement final : public AdvertisementImplemantationBase {
public:
    bool IsVideoReady() const override { return false; }
    bool IsInterstitialReady() const override { return false; }
    bool IsBannerReady() const override { return false; }
    bool IsRewardedVideoClicked() const override { return false; }
    bool IsInterstitialClicked() const override { return false; }
    bool IsBannerClicked() const override { return false; }

    // The callback runs inside this call, so the caller must already have stored whatever it uses.
    void Initialize(const AdvertisementSettingsBase*, Callback callback) override { Invoke(callback); }
    // The manager checks IsVideoReady first and so does not get this far; a direct caller gets
    // true at once.
    void ShowVideo(AdCallback callback) override { Invoke(callback, true); }
    void ShowInterstitial(AdCallback callback) override { Invoke(callback, true); }
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadVideo() override {}
    void LoadInterstitial() override {}
    void LoadBanner() override {}
    void OnAppPause(bool) override {}
};

}  // namespace knockabout

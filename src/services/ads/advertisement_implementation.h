#pragma once

#include <functional>
#include <memory>

#include "engine/content/asset.h"
#include "engine/core/callback.h"
#include "engine/core/color.h"

namespace knockabout {

class AdvertisementSettingsBase;

/// Told once whether an advertisement worked out. It may be empty.
using AdCallback = std::function<void(bool)>;

/// A source of advertisements, as the `AdvertisementManager` sees it. It must answer every show exactly once: until
/// then input is blocked and all sound is paused.
class AdvertisementImplemantationBase : public Object {
public:
    virtual bool IsVideoReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsBannerReady() const = 0;
    /// Of the running advertisement, or the last one.
    virtual bool IsRewardedVideoClicked() const = 0;
    virtual bool IsInterstitialClicked() const = 0;
    virtual bool IsBannerClicked() const = 0;

    /// `callback` runs once the back end is ready.
    virtual void Initialize(const AdvertisementSettingsBase* settings, Callback callback) = 0;
    virtual void ShowVideo(AdCallback callback) = 0;
    virtual void ShowInterstitial(AdCallback callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadVideo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadBanner() = 0;
    virtual void OnAppPause(bool isPaused) = 0;
};

/// The settings of a back end, which also make it and keep it.
class AdvertisementSettingsBase : public Asset {
public:
    static void Describe(Fields<AdvertisementSettingsBase>& fields);

    AdvertisementImplemantationBase& Implementation();

    bool UseDebug = false;
    Color BannerBackgroundColor;

protected:
    virtual std::unique_ptr<AdvertisementImplemantationBase> NewImplementation() const = 0;

private:
    std::unique_ptr<AdvertisementImplemantationBase> _implementation;
};

}  // namespace knockabout

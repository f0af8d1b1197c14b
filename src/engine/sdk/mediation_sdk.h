#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"

namespace knockabout {

enum class BannerPosition { Top, Bottom };

/// What the SDK knows about one advertisement.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    /// US dollars; negative when the network could not tell.
    double Revenue = 0;
};

/// The life of a full-screen advertisement.
struct FullScreenAdEvents {
    Event<const AdInfo&> OnLoaded;
    Event<const AdInfo&> OnLoadFailed;
    Event<const AdInfo&> OnDisplayed;
    Event<const AdInfo&> OnDisplayFailed;
    Event<const AdInfo&> OnClicked;
    Event<const AdInfo&> OnHidden;
    Event<const AdInfo&> OnRevenuePaid;
};

/// What the game needs from an advertising mediator. Its events are raised on the main thread, and never from inside
/// the call that caused them.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    Event<> OnInitialized;
    FullScreenAdEvents Interstitial;
    FullScreenAdEvents Rewarded;
    Event<const AdInfo&> OnRewardReceived;
    Event<const AdInfo&> OnBannerRevenuePaid;
    Event<const AdInfo&> OnMediumRectangleRevenuePaid;

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual std::string CountryCode() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    /// A new banner is hidden.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
};

}  // namespace knockabout

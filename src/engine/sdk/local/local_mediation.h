#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/sdk/mediation_sdk.h"

namespace knockabout {

class PlaceholderAdBanner;
class PlaceholderAdCard;

/// A mediator whose only advertisements are placeholder cards. They load, count down and pay out as real ones do,
/// since skins and parts are unlocked through them.
class LocalMediation final : public IMediationSdk {
public:
    static constexpr float LoadSeconds = 0.5f;

    void Initialize(const std::string& sdkKey) override;
    std::string CountryCode() const override { return "ZZ"; }
    /// Writes the stand-in's state to the log.
    void ShowMediationDebugger() override;

    void LoadInterstitial(const std::string& adUnitId) override { Load(_interstitials, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override { return IsReady(_interstitials, adUnitId); }
    void ShowInterstitial(const std::string& adUnitId) override { Show(_interstitials, adUnitId); }

    void LoadRewardedAd(const std::string& adUnitId) override { Load(_rewardedAds, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override { return IsReady(_rewardedAds, adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId) override { Show(_rewardedAds, adUnitId); }

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    /// The ways in which a real network lets a game down.
    void SetFailsToLoad(bool fails) { _failsToLoad = fails; }
    void SetFailsToDisplay(bool fails) { _failsToDisplay = fails; }

    void Advance(float realSeconds);
    bool IsCoveringGame() const;

private:
    enum class AdState { Empty, Loading, Ready };

    /// The advertisements of one kind, by ad unit.
    struct Stock {
        FullScreenAdEvents& Events;
        std::map<std::string, AdState> Units;
    };

    struct Banner {
        BannerPosition Position = BannerPosition::Bottom;
        Color Background;
        Ref<PlaceholderAdBanner> Strip;
    };

    struct Task {
        float SecondsLeft;
        Callback Run;
    };

    static bool IsReady(const Stock& stock, const std::string& adUnitId);

    void Load(Stock& stock, const std::string& adUnitId);
    void Show(Stock& stock, const std::string& adUnitId);
    void Display(Stock& stock, const AdInfo& ad);
    void AdvanceCard(float realSeconds);
    void Later(float seconds, Callback task) { _tasks.push_back({seconds, std::move(task)}); }

    Stock _interstitials{Interstitial};
    Stock _rewardedAds{Rewarded};
    std::map<std::string, Banner> _banners;
    std::vector<Task> _tasks;
    bool _isInitialized = false;
    bool _failsToLoad = false;
    bool _failsToDisplay = false;

    Ref<PlaceholderAdCard> _card;
    AdInfo _shownAd;
    FullScreenAdEvents* _shownEvents = nullptr;
    bool _isRewardDue = false;
};

}  // namespace knockabout

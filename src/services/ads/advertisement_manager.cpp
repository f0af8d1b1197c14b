/*
 * Passes each request for an advertisement to one back end and keeps the game in order around it.
 * A full-screen show blocks input and reports availability, then either fails at once or saves the
 * type and placement, pauses the sound and waits for the back end. Its answer goes through
 * EndFullScreenAd, which undoes all that, before the caller hears of it. Two timers keep asking
 * for the next video and interstitial, and a third holds interstitials back. Initialize must run
 * before any show, as it picks the back end.
 */
#include "services/ads/advertisement_manager.h"

#include "engine/application.h"
#include "engine/storage/save_store.h"
#include "engine/text/unicode.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/device/network_manager.h"
#include "framework/core/states/game_container.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/toasts/toast_manager.h"
#include "services/ads/dummy_advertisement.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/level_parameters.h"
#include "services/statistics/statistics_manager.h"

namespace knockabout {
namespace {

namespace Keys = AnalyticsKeys::Ads;

constexpr std::string_view AdsDisabledKey = "is_ads_disabled";
constexpr float LoadPollSeconds = 5;

// Stops the old timer before replacing it, so each of the three slots has at most one running. The
// reference is good until the same slot is restarted, so callers add to OnComplete straight away.
UnscaledTimer& Restart(std::optional<UnscaledTimer>& timer, float seconds) {
    if (timer) timer->Stop();
    timer.emplace(seconds).Start();
    return *timer;
}

AnalyticsParameters AdParameters(AdType type, const std::string& placement, const char* result, bool hasInternet) {
    return {{Keys::Parameters::AdType, ToLower(EnumName(type))},
            {Keys::Parameters::Placement, placement},
            {Keys::Parameters::Result, result},
            {Keys::Parameters::Connection, hasInternet}};
}

void Report(const char* eventName, const AnalyticsParameters& parameters) {
    AnalyticsManager::Instance().SendEvent(eventName, parameters, AnalyticsType::CustomEvents);
}

// AdType::None with an empty placement clears the record.
void RememberRunningAd(AdType type, const std::string& placement) {
    StatisticsManager::Instance().SetLastAdType(type);
    StatisticsManager::Instance().SetLastAdPlacement(ToLower(placement));
}

}  // namespace

void AdvertisementManager::Describe(Fields<AdvertisementManager>& fields) {
    fields.Add("platformSettings", &AdvertisementManager::_platformSettings);
    // Real seconds without an interstitial: after any full-screen advertisement, and after the game starts.
    fields.Add("timeBetweenAds", &AdvertisementManager::_timeBetweenAds).AtLeast(0);
    fields.Add("startAdLockDuration", &AdvertisementManager::_startAdLockDuration).AtLeast(0);
    // Wins before the first interstitial.
    fields.Add("levelsCountToShowInters", &AdvertisementManager::_levelsCountToShowInters).AtLeast(0);
}

void AdvertisementManager::Initialize() {
    AdvertisementSettingsBase* settings = _platformSettings.Value();
    // A platform without settings gets the dummy, so the pointer is set either way.
    if (!settings) _dummyAdvertisement = std::make_unique<DummyAdvertisement>();
    _currentAdvertisement = settings ? &settings->Implementation() : _dummyAdvertisement.get();
    // The back end may answer inside this call, as the dummy does, so _currentAdvertisement has to
    // be set by now. A listener that joins OnInitialized later can miss it.
    _currentAdvertisement->Initialize(settings, [this] {
        OnInitialized.Raise();
        TryLoadAll(true);
    });
    if (_startAdLockDuration > 0) AddAdLocker(_startAdLockDuration);

    const StatisticsManager& statistics = StatisticsManager::Instance();
    // A type still saved here means that the last run ended between AdShowStarted and AdShowed. It
    // counts as neither watched nor clicked, so it is reported as canceled, and AdShowed clears
    // the record.
    if (const AdType interrupted = statistics.LastAdType(); interrupted != AdType::None) {
        AdShowed(interrupted, statistics.LastAdPlacement(), false, false);
    }
    // Does not wait for the next poll when the network returns, and asks for the banner too, which
    // has no poll.
    NetworkManager::Instance().OnNetworkReachabilityChanged.Add(this, [this](bool isReachable) {
        if (isReachable) TryLoadAll(true);
    });
}

int AdvertisementManager::CompletedLevelsCount() const {
    return StatisticsManager::Instance().FullCompletedLevelsCount();
}

bool AdvertisementManager::HasInternet() const {
    return NetworkManager::Instance().HasNetwork();
}

bool AdvertisementManager::IsAdsDisabled() const {
    return App().Saves().Load(AdsDisabledKey, false);
}

// Saved before the event is raised, so a listener that asks IsAdsDisabled gets the new value.
// Switching advertisements back on does not bring the banner back.
void AdvertisementManager::SetIsAdsDisabled(bool isDisabled) {
    App().Saves().Save(AdsDisabledKey, isDisabled);
    if (isDisabled) HideBanner();
    OnAdsDisablingChanged.Raise(isDisabled);
}

bool AdvertisementManager::CanShowAd() const {
    // Before the first lock there is no timer, which counts as unlocked. ShowVideo does not ask
    // this, so neither the lock nor the switch stops a video.
    return !(_adLockerTimer && _adLockerTimer->IsRunning()) && !IsAdsDisabled();
}

void AdvertisementManager::ShowVideo(AdCallback showCallback, const std::string& placement) {
    const bool isReady = _currentAdvertisement->IsVideoReady();
    // Tells of a missing video only once. With none ready, the first request sends NotAvailable
    // and shows a toast; the second just gets false, with no event, toast or load. Once a video is
    // ready, requests go the full way again.
    if (!isReady && _isVideoAdNotAvailableEventSent) return Invoke(showCallback, false);

    // From here each path must unblock input once: EndFullScreenAd does it for a shown video, the
    // end of this method for the rest.
    ScreensManager::Instance().BlockUi(*this);
    // A loaded video is not enough without a network, whereas an interstitial needs only to be
    // ready.
    const bool isAvailable = HasInternet() && isReady;
    ReportAvailability(AdType::Rewarded, placement, isAvailable);
    _isVideoAdNotAvailableEventSent = !isAvailable;

    if (isAvailable) {
        BeginFullScreenAd(AdType::Rewarded, placement);
        // The placement is copied because the answer may come long after this call returns. The
        // caller is told last, when sound and input are already back.
        _currentAdvertisement->ShowVideo([this, placement, showCallback = std::move(showCallback)](bool isSuccess) {
            EndFullScreenAd(AdType::Rewarded, placement, isSuccess);
            Invoke(showCallback, isSuccess);
        });
        return;
    }
    if (HasInternet()) {
        TryLoadVideo(false);
        ShowNoVideo();
    } else {
        ShowNoInternet();
    }
    ScreensManager::Instance().UnBlockUi(*this);
    Invoke(showCallback, false);
}

void AdvertisementManager::ShowInterstitial(const std::string& placement, AdCallback callback) {
    // Turned away before input is blocked or anything is reported. With _levelsCountToShowInters
    // at 3, a player with 2 completed levels gets false here; from 3 on, only the lock and the
    // switch count.
    if (CompletedLevelsCount() < _levelsCountToShowInters || !CanShowAd()) return Invoke(callback, false);

    ScreensManager::Instance().BlockUi(*this);
    const bool isReady = _currentAdvertisement->IsInterstitialReady();
    ReportAvailability(AdType::Interstitial, placement, isReady);

    if (isReady) {
        BeginFullScreenAd(AdType::Interstitial, placement);
        _currentAdvertisement->ShowInterstitial([this, placement, callback = std::move(callback)](bool isSuccess) {
            EndFullScreenAd(AdType::Interstitial, placement, isSuccess);
            Invoke(callback, true);
        });
        return;
    }
    TryLoadInterstitial(false);
    ScreensManager::Instance().UnBlockUi(*this);
    Invoke(callback, false);
}

bool AdvertisementManager::ShowBanner(const std::string& placement) {
    if (IsAdsDisabled()) return false;
    TryLoadBanner(false);
    // A banner has no end to wait for, so both reports go out together and no sound, input or lock
    // is touched. Readiness goes into the report only: the method returns true even if no banner
    // has loaded yet.
    AdShowStarted(AdType::Banner, placement);
    AdShowed(AdType::Banner, placement, _currentAdvertisement->IsBannerReady(),
             _currentAdvertisement->IsBannerClicked());
    _currentAdvertisement->ShowBanner();
    return true;
}

void AdvertisementManager::HideBanner() {
    _currentAdvertisement->HideBanner();
}

void AdvertisementManager::ShowNoVideo() {
    ToastManager::Instance().ShowNoVideo();
}

void AdvertisementManager::ShowNoInternet() {
    ToastManager::Instance().ShowNoNetwork();
}

void AdvertisementManager::AdShowStarted(AdType type, const std::string& placement) {
    RememberRunningAd(type, placement);
    // A phone may end the game behind the advertisement, and the next start must know of it.
    App().Saves().Flush();
    Report(Keys::VideoAdsStarted, AdParameters(type, placement, Keys::AdShowedResult::Start, HasInternet()));
}

void AdvertisementManager::AdShowed(AdType type, const std::string& placement, bool isSuccess, bool isClicked) {
    namespace Results = Keys::AdShowedResult;
    RememberRunningAd(AdType::None, "");
    // A click outranks the outcome: an advertisement that was clicked but not finished is Clicked,
    // and only one neither clicked nor successful is Canceled.
    const char* result = isClicked ? Results::Clicked : isSuccess ? Results::Watched : Results::Canceled;
    AnalyticsParameters parameters = AdParameters(type, placement, result, HasInternet());
    AddLevelParameters(parameters, GameContainer::Instance().GetCurrentLevelAnalyticsInfo());
    Report(Keys::VideoAdsWatch, parameters);
}

void AdvertisementManager::OnPause(bool isPaused) {
    // A pause can come before Initialize has picked a back end.
    if (_currentAdvertisement) _currentAdvertisement->OnAppPause(isPaused);
}

void AdvertisementManager::ReportAvailability(AdType type, const std::string& placement, bool isAvailable) const {
    const char* result = isAvailable ? Keys::AdTryShowResult::Success : Keys::AdTryShowResult::NotAvailable;
    Report(Keys::VideoAdsAvailable, AdParameters(type, placement, result, HasInternet()));
}

void AdvertisementManager::BeginFullScreenAd(AdType type, const std::string& placement) {
    AdShowStarted(type, placement);
    SoundManager::Instance().PauseAll();
}

// Runs for a failed show as well, so that one also starts the lock and asks for the next
// advertisement. A video starts the same lock, which keeps an interstitial from following it
// directly.
void AdvertisementManager::EndFullScreenAd(AdType type, const std::string& placement, bool isSuccess) {
    SoundManager::Instance().ResumeAll();
    const bool isVideo = type == AdType::Rewarded;
    AdShowed(
        type, placement, isSuccess,
        isVideo ? _currentAdvertisement->IsRewardedVideoClicked() : _currentAdvertisement->IsInterstitialClicked());
    AddAdLocker();
    if (isVideo) {
        TryLoadVideo(false);
    } else {
        TryLoadInterstitial(false);
    }
    ScreensManager::Instance().UnBlockUi(*this);
}

// Replaces a running lock instead of adding to it: with 50 seconds left, a new lock of 30 ends
// after 30.
void AdvertisementManager::AddAdLocker(float seconds) {
    Restart(_adLockerTimer, seconds);
}

void AdvertisementManager::TryLoadAll(bool force) {
    TryLoadInterstitial(force);
    TryLoadVideo(force);
    TryLoadBanner(force);
}

// Keeps itself going: 5 seconds after each call it looks again, and loads only if nothing is
// ready. A call from elsewhere restarts the wait and does not begin a second chain. With force it
// loads even when one is ready.
void AdvertisementManager::TryLoadInterstitial(bool force) {
    if (force || !_currentAdvertisement->IsInterstitialReady()) _currentAdvertisement->LoadInterstitial();
    Restart(_interstitialLoadTimer, LoadPollSeconds).OnComplete.Add([this] { TryLoadInterstitial(false); });
}

void AdvertisementManager::TryLoadVideo(bool force) {
    if (force || !_currentAdvertisement->IsVideoReady()) _currentAdvertisement->LoadVideo();
    Restart(_rewardedVideoLoadTimer, LoadPollSeconds).OnComplete.Add([this] { TryLoadVideo(false); });
}

// Sets no timer, so the banner is asked for only by TryLoadAll and ShowBanner.
void AdvertisementManager::TryLoadBanner(bool force) {
    if (force || !_currentAdvertisement->IsBannerReady()) _currentAdvertisement->LoadBanner();
}

}  // namespace knockabout

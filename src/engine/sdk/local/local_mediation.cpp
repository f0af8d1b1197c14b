/*
 * Plays an ad mediator with timed tasks and placeholder views. Requests queue their outcome
 * through Later, and Advance runs what is due, so no caller hears back inside its own call. A
 * full-screen ad is loaded until its unit is Ready; Show then empties the unit, and Display opens
 * the single card, which AdvanceCard moves until it is over. Interstitials and rewarded ads share
 * this path and differ in the Stock passed along.
 */
#include "engine/sdk/local/local_mediation.h"

#include <algorithm>
#include <utility>

#include "engine/application.h"
#include "engine/content/asset_library.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/sdk/local/placeholder_ad.h"

namespace knockabout {
namespace {

constexpr float StartUpSeconds = 0.2f;
/// Time in the background, which arrives as one long frame, is not time spent watching.
constexpr float LongestWatchedFrame = 0.25f;

AdInfo InfoFor(const std::string& adUnitId) {
    return {.AdUnitIdentifier = adUnitId, .NetworkName = "Placeholder"};
}

/// None when the template is missing or refused.
template <class T>
T* Spawn(std::string_view path) {
    T* copy = nullptr;
    Log::Guard([&] {
        if (const T* original = App().Assets().Load<T>(path)) copy = &Instantiate(*original);
    });
    if (copy) App().GetScene().KeepAcrossLoads(copy->Owner());
    return copy;
}

void Dismiss(Component* view) {
    if (!view) return;
    view->Owner().SetActive(false);
    Destroy(&view->Owner());
}

}  // namespace

void LocalMediation::Initialize(const std::string& /*sdkKey*/) {
    Later(StartUpSeconds, [this] {
        _isInitialized = true;
        OnInitialized.Raise();
    });
}

void LocalMediation::ShowMediationDebugger() {
    Log::Info("Placeholder mediation: {}, {} banner(s)", _isInitialized ? "initialised" : "not initialised",
              _banners.size());
    for (const Stock* stock : {&_interstitials, &_rewardedAds}) {
        for (const auto& [adUnitId, state] : stock->Units) Log::Info("  {}: {}", adUnitId, EnumName(state));
    }
}

void LocalMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    _banners[adUnitId].Position = position;
}

void LocalMediation::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    // The colour is only kept here and is applied when ShowBanner makes the strip, so it has to be
    // set before that.
    if (_banners.contains(adUnitId)) _banners[adUnitId].Background = color;
}

void LocalMediation::ShowBanner(const std::string& adUnitId) {
    // A unit that was never created is ignored. One already on screen is too, so repeated calls
    // make one strip and report revenue once.
    if (!_banners.contains(adUnitId) || _banners[adUnitId].Strip) return;
    Banner& banner = _banners[adUnitId];
    banner.Strip = Spawn<PlaceholderAdBanner>("Engine/PlaceholderBanner");
    if (!banner.Strip) return;
    banner.Strip->Place(banner.Position, banner.Background);
    Later(0, [this, adUnitId] { OnBannerRevenuePaid.Raise(InfoFor(adUnitId)); });
}

void LocalMediation::HideBanner(const std::string& adUnitId) {
    if (_banners.contains(adUnitId)) Dismiss(std::exchange(_banners[adUnitId].Strip, nullptr));
}

void LocalMediation::Advance(float realSeconds) {
    // After a frame of 60 seconds the card moves on by 0.25, while the tasks below are charged the
    // full 60.
    if (_card) AdvanceCard(std::min(realSeconds, LongestWatchedFrame));

    // The list is emptied before any task runs, so a task may call Later without disturbing this
    // loop. What it adds waits for the next Advance, even with a delay of 0.
    for (Task& task : std::exchange(_tasks, {})) {
        task.SecondsLeft -= realSeconds;
        if (task.SecondsLeft > 0) {
            _tasks.push_back(std::move(task));
        } else {
            Log::Guard(task.Run);
        }
    }
}

bool LocalMediation::IsCoveringGame() const {
    return _card != nullptr;
}

bool LocalMediation::IsReady(const Stock& stock, const std::string& adUnitId) {
    const auto found = stock.Units.find(adUnitId);
    return found != stock.Units.end() && found->second == AdState::Ready;
}

void LocalMediation::Load(Stock& stock, const std::string& adUnitId) {
    AdState& state = stock.Units[adUnitId];
    if (state != AdState::Empty) return;
    state = AdState::Loading;
    // The task may keep a reference to the state: a std::map doesn't move its entries when others
    // are added, and no unit is erased.
    Later(LoadSeconds, [this, &stock, &state, adUnitId] {
        // Judged when the load ends, not when it is asked for: a load requested right after
        // Initialize can still be filled, since 0.2 seconds pass before 0.5.
        const bool isFilled = _isInitialized && !_failsToLoad && App().GetDevice().IsNetworkReachable();
        state = isFilled ? AdState::Ready : AdState::Empty;
        (isFilled ? stock.Events.OnLoaded : stock.Events.OnLoadFailed).Raise(InfoFor(adUnitId));
    });
}

void LocalMediation::Show(Stock& stock, const std::string& adUnitId) {
    const bool wasReady = IsReady(stock, adUnitId);
    // Spent at once, so a second Show in the same frame finds the unit empty and ends in
    // OnDisplayFailed. A display that fails spends it too, and the game has to load again.
    if (wasReady) stock.Units[adUnitId] = AdState::Empty;
    Later(0, [this, &stock, wasReady, ad = InfoFor(adUnitId)] {
        // The card is looked for only now: when two ready units are shown in one frame, the first
        // takes it and the second fails.
        if (wasReady && !_failsToDisplay && !_card) return Display(stock, ad);
        stock.Events.OnDisplayFailed.Raise(ad);
    });
}

void LocalMediation::Display(Stock& stock, const AdInfo& ad) {
    _card = Spawn<PlaceholderAdCard>("Engine/PlaceholderAd");
    if (!_card) return stock.Events.OnDisplayFailed.Raise(ad);

    _shownAd = ad;
    // Clicks and hiding come long after this call, and must reach the events of the kind that was
    // shown.
    _shownEvents = &stock.Events;
    _isRewardDue = &stock == &_rewardedAds;
    _card->OnClicked.Add([this] { _shownEvents->OnClicked.Raise(_shownAd); });
    _card->Open(_isRewardDue);
    stock.Events.OnDisplayed.Raise(ad);
    stock.Events.OnRevenuePaid.Raise(ad);
}

void LocalMediation::AdvanceCard(float realSeconds) {
    _card->Advance(realSeconds);
    // Paid when the countdown ends, not when the card closes, and only once. Closed after 2 of 3
    // seconds, the card's clock stops and no reward comes.
    if (_card->HasCountedDown() && std::exchange(_isRewardDue, false)) OnRewardReceived.Raise(_shownAd);
    if (!_card->IsOver()) return;
    // Cleared before OnHidden, so a listener finds the game uncovered, and a Show that it calls
    // can display in this same Advance.
    Dismiss(std::exchange(_card, nullptr));
    _shownEvents->OnHidden.Raise(_shownAd);
}

}  // namespace knockabout

/*
 * Keeps the currency counters in step with the balances and hands reward flights to the controller
 * of each currency. Show subscribes to the balance handlers and writes the present balances at
 * once; later changes come through the same refresh methods, but animated. Settings, controller
 * and text of a currency are found by its type in one configured list. What each counter last
 * showed is kept apart from that list, so that a new count can go on from it.
 */
#include "metagame/rewards/overlay/universal_screen.h"

#include <algorithm>
#include <utility>

#include "engine/fields/fields.h"
#include "engine/ui/text.h"
#include "framework/core/states/game_state_manager.h"
#include "metagame/resources/currencies.h"
#include "metagame/rewards/fly_in/currency_animation_settings.h"
#include "metagame/rewards/overlay/keys_row.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void CustomCurrencyAnimateInfo::Describe(Fields<CustomCurrencyAnimateInfo>& fields) {
    fields.Add("type", &CustomCurrencyAnimateInfo::Type).Required();
    fields.Add("animationInfo", &CustomCurrencyAnimateInfo::AnimationInfo).Required();
    fields.Add("currencyAnimationController", &CustomCurrencyAnimateInfo::CurrencyAnimationController).Required();
    fields.Add("currencyText", &CustomCurrencyAnimateInfo::CurrencyText);
}

void CommonUniversalScreen::Describe(Fields<CommonUniversalScreen>& fields) {
    fields.Inherit<ScreenBase>();
    fields.Add("durationOfAccrual", &CommonUniversalScreen::_durationOfAccrual).AtLeast(0);  // Real seconds.
    fields.Add("currencyAnimateInfos", &CommonUniversalScreen::_currencyAnimateInfos);
    fields.Add("keysRow", &CommonUniversalScreen::_keysRow);
}

void CommonUniversalScreen::Create() {
    ScreenBase::Create();
    if (_keysRow) _keysRow->Refresh();
}

void CommonUniversalScreen::Show() {
    ScreenBase::Show();
    // A popup that asks for the overlay shows it a second time.
    StopFollowing();
    // Added only after the old handlers are gone, so a repeated Show still leaves one handler for
    // each event.
    GameStateManager::Instance().OnGameStateChanged.Add(this, &CommonUniversalScreen::GameStateChanged);
    MainMoneyHandler::Instance().UpdateBalance.Add(
        this, [this](CurrencyUpdateData data) { RefreshCount(RewardTypes::CurrencyMain, data.NewBalance, true); });
    // Keys take their own path, since they may be drawn as a row of icons instead of a number.
    KeysCurrencyHandler::Instance().UpdateBalance.Add(
        this, [this](CurrencyUpdateData data) { RefreshKeysCount(data.NewBalance, true); });
    // The events tell only of changes still to come, so the present state and balances are applied
    // by hand, without counting up to them.
    GameStateChanged(GameStateManager::Instance().GetGameState());
    RefreshMainCurrencyCount(false);
    RefreshKeysCurrencyCount(false);
}

void CommonUniversalScreen::Hide(const ScreenBaseHideInfo& data) {
    ScreenBase::Hide(data);
    if (WasShowed()) StopFollowing();
}

void CommonUniversalScreen::StopFollowing() {
    MainMoneyHandler::Instance().UpdateBalance.RemoveAll(this);
    KeysCurrencyHandler::Instance().UpdateBalance.RemoveAll(this);
    GameStateManager::Instance().OnGameStateChanged.RemoveAll(this);
}

// Types must match exactly and the first match wins, so a second entry of the same type is never
// used. The pointer leads into the list and is not to be kept if the list changes.
const CustomCurrencyAnimateInfo* CommonUniversalScreen::FindInfo(std::string_view type) const {
    const auto found = std::ranges::find(_currencyAnimateInfos, type, &CustomCurrencyAnimateInfo::Type);
    return found == _currencyAnimateInfos.end() ? nullptr : &*found;
}

// Adds the settings of the currency and passes on to the next overload, which looks the entry up
// again for its controller. For an unlisted type neither callback is called, so a caller that
// waits for one should ask HasCurrency first.
void CommonUniversalScreen::PlayCurrencyAnimation(std::string_view type, const CurrencyAnimationSpawnInfo& spawnInfo,
                                                  Callback animationCallback, Callback firstCollideCallback) {
    const auto* info = FindInfo(type);
    if (!info) return;
    PlayCurrencyAnimation(type, spawnInfo, *info->AnimationInfo, std::move(animationCallback),
                          std::move(firstCollideCallback));
}

void CommonUniversalScreen::PlayCurrencyAnimation(std::string_view type, const CurrencyAnimationSpawnInfo& spawnInfo,
                                                  const CurrencyAnimationSettingsBase& currencyAnimationInfo,
                                                  Callback animationCallback, Callback firstCollideCallback) {
    const auto* info = FindInfo(type);
    if (!info) return;
    PlayCurrencyAnimation(spawnInfo, currencyAnimationInfo, *info->CurrencyAnimationController,
                          std::move(animationCallback), std::move(firstCollideCallback));
}

// Nothing is looked up here, so the controller and settings need not belong to a listed currency.
void CommonUniversalScreen::PlayCurrencyAnimation(const CurrencyAnimationSpawnInfo& spawnInfo,
                                                  const CurrencyAnimationSettingsBase& currencyAnimationInfo,
                                                  CurrencyAnimationControllerBase& currencyAnimationController,
                                                  Callback animationCallback, Callback firstCollideCallback) {
    currencyAnimationController.Play(spawnInfo, currencyAnimationInfo, std::move(animationCallback),
                                     std::move(firstCollideCallback));
}

void CommonUniversalScreen::BounceCurrency(std::string_view type, SceneObject* point) {
    if (const auto* info = FindInfo(type))
        info->CurrencyAnimationController->BounceTargetPoint(*info->AnimationInfo, point);
}

void CommonUniversalScreen::SwitchPanelActivity(std::string_view type, bool isActive) {
    if (const auto* info = FindInfo(type)) info->CurrencyAnimationController->Owner().SetActive(isActive);
}

void CommonUniversalScreen::RefreshMainCurrencyCount(bool isAnimate) {
    RefreshCount(RewardTypes::CurrencyMain, MainMoneyHandler::Instance().ShownBalance(), isAnimate);
}

void CommonUniversalScreen::RefreshKeysCurrencyCount(bool isAnimate) {
    RefreshKeysCount(KeysCurrencyHandler::Instance().ShownBalance(), isAnimate);
}

// A row replaces the number: when it is set, the text of the key currency is not written.
void CommonUniversalScreen::RefreshKeysCount(int newCount, bool isAnimate) {
    if (_keysRow) return _keysRow->SetKeysCount(newCount, isAnimate);
    RefreshCount(RewardTypes::Key, newCount, isAnimate);
}

void CommonUniversalScreen::RefreshCount(const std::string& type, int newCount, bool isAnimate) {
    const auto* info = FindInfo(type);
    if (!info || !info->CurrencyText) return;
    // The first use of a type creates its counter at 0. References into a std::map stay valid when
    // entries are added, which lets the tween below write through this one in later frames.
    Counter& counter = _currentCurrenciesCount[type];
    const auto write = [&counter, text = info->CurrencyText](int count) {
        counter.Shown = count;
        text->SetText(std::to_string(count));
    };
    // An older count would go on and end on a stale number.
    counter.Counting.Kill();
    if (!isAnimate) return write(newCount);
    // Counts from the number on screen, not from the last target: if a count from 10 to 20 is cut
    // off at 14 by a balance of 30, the new one runs from 14 to 30.
    counter.Counting = StartTween(this, counter.Shown, newCount, _durationOfAccrual, write).SetRealTime();
}

}  // namespace knockabout

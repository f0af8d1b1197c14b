/*
 * Drives a button that is paid in coins or by video. Click hands TrySpend a callback; once that
 * reports a payment, the button refreshes and raises OnSuccess. Subclasses decide the price,
 * whether it can be paid and how, while the base keeps the caption and switch in step through
 * Refresh. The coin button also refreshes on balance changes while shown.
 */
#include "metagame/shop/spend/spend_button.h"

#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/fields/fields.h"
#include "engine/ui/text.h"
#include "framework/ui/switchable/switchable_ui_elements.h"
#include "metagame/resources/currencies.h"
#include "metagame/shop/spend/payment.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/analytics_keys.h"

namespace knockabout {

void SpendButton::Describe(Fields<SpendButton>& fields) {
    fields.Inherit<ButtonBase>();
    fields.Add("spendText", &SpendButton::_spendText).Required();
    fields.Add("switchable", &SpendButton::_switchable).Required();  // On while it can be paid.
    fields.Add("placement", &SpendButton::_placement);
    // Bounds the field only: SetCost takes any number, and for coins it is RisenPrice that keeps
    // the price from going below zero.
    fields.Add("cost", &SpendButton::_cost).AtLeast(0);
    fields.Add("defaultSpendText", &SpendButton::_defaultSpendText);
    // This and unlockType matter for the base class alone, as the coin and video buttons override
    // both getters. Even when true it only lights the switch, since the base TrySpend reports
    // false.
    fields.Add("canSpend", &SpendButton::_canSpend);
    fields.Add("unlockType", &SpendButton::_unlockType);
}

void SpendButton::Show() {
    ButtonBase::Show();
    // Virtual, so a video button takes its own text here. Once filled it stays: a later SetCost
    // does not change this caption. The coin button is unaffected, because its SpendText reads the
    // live price.
    if (_defaultSpendText.empty()) _defaultSpendText = Text();
    Refresh();
}

void SpendButton::Click() {
    ButtonBase::Click();
    // Coins answer before TrySpend returns, a video much later, when the button may no longer
    // exist.
    TrySpend([self = Ref(this)](bool isPaid) {
        if (isPaid && self) self->SuccessCallback();
    });
}

void SpendButton::Refresh() {
    _spendText->SetText(SpendText());
    _switchable->SwitchActivity(CanSpend());
}

// Listeners run after the refresh. One that raises the price with SetSpendOffsetMultiplier must
// call Refresh itself, as the setter only stores the number.
void SpendButton::SuccessCallback() {
    Refresh();
    OnSuccess.Raise();
}

void MainCurrencySpendButton::Describe(Fields<MainCurrencySpendButton>& fields) {
    fields.Inherit<SpendButton>();
    fields.Add("increaseDeltaValue", &MainCurrencySpendButton::_increaseDeltaValue);  // Coins for each rise.
}

int MainCurrencySpendButton::SpendValue() const {
    // A cost of 100 with a delta of 50 and a multiplier of 2 gives 200.
    return Payment::RisenPrice(Cost(), _increaseDeltaValue, _spendOffsetMultiplier);
}

void MainCurrencySpendButton::Show() {
    SpendButton::Show();
    // Coins may be earned or spent elsewhere while the button shows, which changes whether it can
    // be paid. The handler holds a plain this, so Hide has to remove it.
    MainMoneyHandler::Instance().UpdateBalance.Add(this, [this](CurrencyUpdateData) { Refresh(); });
}

void MainCurrencySpendButton::Hide() {
    SpendButton::Hide();
    MainMoneyHandler::Instance().UpdateBalance.RemoveAll(this);
}

bool MainCurrencySpendButton::CanSpend() const {
    return MainMoneyHandler::Instance().IsEnoughCurrency(SpendValue());
}

std::string MainCurrencySpendButton::UnlockType() const {
    return AnalyticsKeys::Skins::UnlockSkinTypes::RandomCurrency;
}

void MainCurrencySpendButton::TrySpend(SpendCallback callback) {
    // On failure TryPayCoins has already told the player, so the callback only needs the result.
    callback(Payment::TryPayCoins(SpendValue()));
}

void AdSpendButton::Describe(Fields<AdSpendButton>& fields) {
    fields.Inherit<SpendButton>();
    fields.Add("text", &AdSpendButton::_text);
}

bool AdSpendButton::CanSpend() const {
    // Tells only that there is a network, not that a video is ready.
    return App().GetDevice().IsNetworkReachable();
}

std::string AdSpendButton::UnlockType() const {
    return AnalyticsKeys::Skins::UnlockSkinTypes::RandomAds;
}

void AdSpendButton::TrySpend(SpendCallback callback) {
    AdvertisementManager::Instance().ShowVideo(std::move(callback), Placement());
}

}  // namespace knockabout

/*
 * Implements the two ways to pay as assets, apart from any button. The coin way works out its
 * price from the shared offset multiplier and, between Initialize and Dispose, turns balance
 * changes into OnRefresh. The video way needs only a network and passes the callback on to the ad.
 */
#include "metagame/shop/spend/spend_settings.h"

#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/fields/fields.h"
#include "metagame/resources/currencies.h"
#include "metagame/shop/spend/payment.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/analytics_keys.h"

namespace knockabout {

void SpendMainCurrencySettings::Describe(Fields<SpendMainCurrencySettings>& fields) {
    // Coins: the first price, and what each purchase adds to it.
    fields.Add("mainCurrencyValue", &SpendMainCurrencySettings::_mainCurrencyValue).AtLeast(0);
    fields.Add("increaseDeltaValue", &SpendMainCurrencySettings::_increaseDeltaValue);
}

int SpendMainCurrencySettings::SpendValue() const {
    // A first price of 200 that rises by 100 is 500 at a multiplier of 3.
    return Payment::RisenPrice(_mainCurrencyValue, _increaseDeltaValue, SpendOffsetMultiplier());
}

bool SpendMainCurrencySettings::CanSpend() const {
    return MainMoneyHandler::Instance().IsEnoughCurrency(SpendValue());
}

std::string SpendMainCurrencySettings::UnlockType() const {
    return AnalyticsKeys::Skins::UnlockSkinTypes::RandomCurrency;
}

void SpendMainCurrencySettings::Initialize() {
    // Several buttons may share these settings.
    Dispose();
    // Any earlier subscription has just been dropped, so two calls to Initialize still give one
    // OnRefresh for each balance change.
    MainMoneyHandler::Instance().UpdateBalance.Add(this, [this](CurrencyUpdateData) { InvokeRefresh(); });
}

// Users are not counted: there is one subscription, and a single Dispose ends it for all who share
// these settings.
void SpendMainCurrencySettings::Dispose() {
    MainMoneyHandler::Instance().UpdateBalance.RemoveAll(this);
}

// Does not raise the price. Whoever sells must move SpendOffsetMultiplier on after a purchase, and
// call InvokeRefresh if the new price is to be announced.
void SpendMainCurrencySettings::TrySpend(SpendCallback callback) {
    callback(Payment::TryPayCoins(SpendValue()));
}

void SpendForAdSettings::Describe(Fields<SpendForAdSettings>& fields) {
    fields.Add("placement", &SpendForAdSettings::_placement);
    fields.Add("text", &SpendForAdSettings::_text);
}

// Read when asked; this class raises no OnRefresh of its own when the network comes or goes.
bool SpendForAdSettings::CanSpend() const {
    return App().GetDevice().IsNetworkReachable();
}

std::string SpendForAdSettings::UnlockType() const {
    return AnalyticsKeys::Skins::UnlockSkinTypes::RandomAds;
}

void SpendForAdSettings::TrySpend(SpendCallback callback) {
    AdvertisementManager::Instance().ShowVideo(std::move(callback), _placement);
}

}  // namespace knockabout

#include "metagame/resources/currency_handler.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "engine/storage/save_store.h"
#include "metagame/resources/saturate.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void CurrencyDataSO::Describe(Fields<CurrencyDataSO>& fields) {
    fields.Add("defaultValue", &CurrencyDataSO::_defaultValue);  // The balance of a fresh install.
    fields.Add("sprite", &CurrencyDataSO::_sprite);
}

void Wallet::Describe(Fields<Wallet>& fields) {
    fields.Add("currencyData", &Wallet::_currencyData);
}

void Wallet::AddResource(int addValue) {
    ChangeBalance(addValue);
}

void Wallet::RemoveResource(int removeValue) {
    ChangeBalance(-static_cast<long long>(removeValue));
}

bool Wallet::TrySpend(int amount) {
    if (!IsEnoughCurrency(amount)) return false;
    RemoveResource(amount);
    return true;
}

void Wallet::CollectWithoutUpdateBalance(RewardSO& reward) {
    const int before = _balance;
    _canRefreshBalance = false;
    reward.Collect();
    _canRefreshBalance = true;
    _unshown += _balance - before;
}

void Wallet::RefreshBalance(int oldBalance) {
    if (!_canRefreshBalance) return;
    _unshown = 0;
    UpdateBalance.Raise({_balance, oldBalance});
}

void Wallet::Load() {
    _balance = App().Saves().File(SaveFilePath).Load(SaveKey(), _currencyData ? _currencyData->DefaultValue() : 0);
}

void Wallet::ChangeBalance(long long delta) {
    const int oldBalance = _balance;
    _balance = Saturate(oldBalance + delta);
    RefreshBalance(oldBalance);
    App().Saves().File(SaveFilePath).Save(SaveKey(), _balance);
}

}  // namespace knockabout

/*
 * Keeps one currency's balance: loads it, changes it, tells the counters and saves it. Adding,
 * removing and spending all end in `ChangeBalance`, which clamps, announces and then writes to the
 * save file.
 */
#include "metagame/resources/currency_handler.h"

#include <algorithm>
#include <limits>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "engine/storage/save_store.h"
#include "framework/core/singletons/saved_value.h"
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
    // Widened before the minus sign, because the lowest `int` has no positive counterpart in 32
    // bits.
    ChangeBalance(-static_cast<long long>(removeValue));
}

bool Wallet::TrySpend(int amount) {
    if (!IsEnoughCurrency(amount)) return false;
    RemoveResource(amount);
    return true;
}

void Wallet::CollectWithoutUpdateBalance(RewardSO& reward) {
    const int before = _balance;
    // While this is off the balance still changes and is saved, but `RefreshBalance` does nothing.
    // From 100, a reward of 50 makes `Balance` 150 and leaves `ShownBalance` at 100 until the next
    // refresh. Several such payments add up in `_unshown`.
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
    const int oldBalance = _balance;
    const int fallback = std::max(0, _currencyData ? _currencyData->DefaultValue() : 0);
    _balance = LoadSaved(SaveFilePath, SaveKey(), fallback, 0, std::numeric_limits<int>::max());
    // Read again while the game runs, after the saves were deleted: the counters show it.
    if (_balance != oldBalance) RefreshBalance(oldBalance);
}

void Wallet::ChangeBalance(long long delta) {
    const int oldBalance = _balance;
    // Added up in 64 bits, then clamped: 30 with a delta of -50 ends at 0.
    _balance = static_cast<int>(std::clamp<long long>(oldBalance + delta, 0, std::numeric_limits<int>::max()));
    RefreshBalance(oldBalance);
    App().Saves().File(SaveFilePath).Save(SaveKey(), _balance);
}

}  // namespace knockabout

/*
 * Works out how much a currency reward pays, and picks the wallet of the main currency.
 */
#include "metagame/rewards/currency_reward_so.h"

#include <cmath>

#include "engine/fields/fields.h"
#include "metagame/resources/currencies.h"
#include "metagame/resources/saturate.h"

namespace knockabout {

void CurrencyRewardSO::Describe(Fields<CurrencyRewardSO>& fields) {
    fields.Inherit<RewardSO>();
    fields.Add("amountToAdd", &CurrencyRewardSO::_amountToAdd);
}

int CurrencyRewardSO::AmountToAdd() const {
    const float amount = static_cast<float>(_additionalAmount) + _rewardMultiplier * static_cast<float>(Amount());
    // An extra of 5, a multiplier of 1.5 and an `Amount()` of 10 give 20. Rounded before
    // `Saturate`, whose cast would cut the fraction off.
    return Saturate<double>(std::nearbyint(amount));
}

void CurrencyRewardSO::SetAmount(int newValue) {
    // Keeps only the difference: 25 over a base of 10 stores 15.
    _additionalAmount = Saturate(static_cast<long long>(newValue) - _amountToAdd);
}

Wallet& MainCurrencyRewardSO::Handler() const {
    return MainMoneyHandler::Instance();
}

}  // namespace knockabout

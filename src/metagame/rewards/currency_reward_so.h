#pragma once

#include "metagame/resources/currency_handler.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

class IHasAmount {
public:
    virtual ~IHasAmount() = default;

    virtual int Amount() const = 0;
};

/// An amount of a currency. The multiplier and the additional amount last until they are changed or the game ends.
class CurrencyRewardSO : public CustomizableRewardSO<Wallet, int>, public IHasAmount {
public:
    static void Describe(Fields<CurrencyRewardSO>& fields);

    /// The amount as authored.
    int Amount() const override { return _amountToAdd; }
    /// What is paid: the multiplied amount and the additional one, with halves rounded to even.
    int AmountToAdd() const;
    int DataForAdd() const override { return AmountToAdd(); }

    float RewardMultiplier() const { return _rewardMultiplier; }
    void SetRewardMultiplier(float multiplier) { _rewardMultiplier = multiplier; }
    int AdditionalAmount() const { return _additionalAmount; }
    void SetAdditionalAmount(int amount) { _additionalAmount = amount; }
    /// Makes it pay `newValue`, as long as the multiplier is 1.
    void SetAmount(int newValue);

private:
    int _amountToAdd = 0;
    float _rewardMultiplier = 1;
    int _additionalAmount = 0;
};

/// Coins.
class MainCurrencyRewardSO final : public CurrencyRewardSO {
public:
    std::string ToString() const override { return std::to_string(Amount()); }
    bool CanCollect() const override { return true; }
    float RewardWeight() const override { return 0; }
    std::string RewardType() const override { return RewardTypes::CurrencyMain; }
    std::string Text() const override { return std::to_string(AmountToAdd()); }
    Wallet& Handler() const override;
};

}  // namespace knockabout

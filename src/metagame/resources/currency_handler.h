#pragma once

#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/core/event.h"
#include "metagame/resources/resource_handler.h"
#include "metagame/resources/saturate.h"

namespace knockabout {

class RewardSO;
class Sprite;

/// What a currency starts with and looks like.
class CurrencyDataSO final : public Asset {
public:
    static void Describe(Fields<CurrencyDataSO>& fields);

    int DefaultValue() const { return _defaultValue; }
    Sprite* GetSprite() const { return _sprite; }

private:
    int _defaultValue = 0;
    Ref<Sprite> _sprite;
};

struct CurrencyUpdateData {
    int NewBalance = 0;
    int OldBalance = 0;

    bool operator==(const CurrencyUpdateData&) const = default;
};

/// The saved balance of one currency. It never falls below zero, and stops at the top of an `int`.
class Wallet : public IResourceStore<int> {
public:
    /// The first letter is the Cyrillic Es. Players' balances are stored under this name, so it has to stay.
    static constexpr std::string_view SaveFilePath = "\u0421urrenciesData.es3";

    static void Describe(Fields<Wallet>& fields);

    /// Raised inside a change, before it is saved.
    Event<CurrencyUpdateData> UpdateBalance;

    const CurrencyDataSO* CurrencyData() const { return _currencyData; }
    int Balance() const { return _balance; }
    /// What the counters show: a payment made by `CollectWithoutUpdateBalance` joins it at the next `RefreshBalance`.
    int ShownBalance() const { return Saturate(static_cast<long long>(_balance) - _unshown); }
    bool IsEnoughCurrency(int needAmount) const { return _balance >= needAmount; }

    void AddResource(int addValue) override;
    /// Never refuses (`TrySpend` does), but takes the balance no lower than zero.
    void RemoveResource(int removeValue) override;
    bool TrySpend(int amount);

    /// Pays and saves without telling the counters, for an animation that calls `RefreshBalance` when it gets there.
    void CollectWithoutUpdateBalance(RewardSO& reward);
    void RefreshBalance() { RefreshBalance(_balance); }
    void RefreshBalance(int oldBalance);

protected:
    virtual std::string SaveKey() const = 0;
    void Load();

private:
    void ChangeBalance(long long delta);

    Ref<CurrencyDataSO> _currencyData;
    int _balance = 0;
    bool _canRefreshBalance = true;
    long long _unshown = 0;
};

template <class T>
using CurrencyHandler = ResourceHandler<T, Wallet>;

}  // namespace knockabout

#pragma once

#include <functional>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/event.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

/// Told whether the payment was made. After a video that is seconds later, so capture a `Ref`.
using SpendCallback = std::function<void(bool)>;

/// A way to pay for something, so that what is sold need not know whether it costs coins or a video.
class SpendSettingsBase : public Asset, public IFullInititable {
public:
    /// The price, or the means to pay it, may have changed. Raised between `Initialize` and `Dispose`.
    Event<> OnRefresh;

    /// How many times the price has gone up.
    int SpendOffsetMultiplier() const { return _spendOffsetMultiplier; }
    void SetSpendOffsetMultiplier(int multiplier) { _spendOffsetMultiplier = multiplier; }

    /// The price as the player reads it.
    virtual std::string Text() const = 0;
    virtual bool CanSpend() const = 0;
    /// What analytics calls a purchase that was paid this way.
    virtual std::string UnlockType() const = 0;
    void Initialize() override {}
    void Dispose() override {}
    virtual void TrySpend(SpendCallback callback) { callback(false); }
    void InvokeRefresh() const { OnRefresh.Raise(); }

private:
    int _spendOffsetMultiplier = 0;
};

/// Coins, at a price that may rise with every purchase.
class SpendMainCurrencySettings final : public SpendSettingsBase {
public:
    static void Describe(Fields<SpendMainCurrencySettings>& fields);

    int SpendValue() const;

    std::string Text() const override { return std::to_string(SpendValue()); }
    bool CanSpend() const override;
    std::string UnlockType() const override;
    void Initialize() override;
    void Dispose() override;
    void TrySpend(SpendCallback callback) override;

private:
    int _mainCurrencyValue = 0;
    int _increaseDeltaValue = 0;
};

/// A rewarded video.
class SpendForAdSettings final : public SpendSettingsBase {
public:
    static void Describe(Fields<SpendForAdSettings>& fields);

    std::string Text() const override { return _text; }
    bool CanSpend() const override;
    std::string UnlockType() const override;
    void TrySpend(SpendCallback callback) override;

private:
    std::string _placement = "free_reward_for_ad";
    std::string _text = "Free";
};

}  // namespace knockabout

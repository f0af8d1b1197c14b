#pragma once

#include <string>

#include "framework/ui/buttons/button_base.h"
#include "metagame/shop/spend/spend_settings.h"

namespace knockabout {

class SwitchableUiElementBase;
class Text;

/// A button that shows a price, takes the payment and raises `OnSuccess`. This base can never be paid.
class SpendButton : public ButtonBase {
public:
    static void Describe(Fields<SpendButton>& fields);

    Event<> OnSuccess;

    int Cost() const { return _cost; }
    void SetCost(int cost) { _cost = cost; }
    /// Filled from `Text` at the first show, if it is empty then.
    const std::string& DefaultSpendText() const { return _defaultSpendText; }
    void SetDefaultSpendText(std::string text) { _defaultSpendText = std::move(text); }

    void Show() override;
    void Click() override;

    /// The price as the player reads it.
    virtual std::string Text() const { return std::to_string(_cost); }
    virtual bool CanSpend() const { return _canSpend; }
    /// What analytics calls a purchase that was paid here.
    virtual std::string UnlockType() const { return _unlockType; }
    /// The caption.
    virtual std::string SpendText() const { return _defaultSpendText; }
    virtual void TrySpend(SpendCallback callback) { callback(false); }
    virtual void Refresh();

protected:
    virtual void SuccessCallback();
    const std::string& Placement() const { return _placement; }

private:
    Ref<knockabout::Text> _spendText;
    Ref<SwitchableUiElementBase> _switchable;
    std::string _placement;
    int _cost = 0;
    std::string _defaultSpendText;
    bool _canSpend = false;
    std::string _unlockType;
};

/// Paid in coins.
class MainCurrencySpendButton final : public SpendButton {
public:
    static void Describe(Fields<MainCurrencySpendButton>& fields);

    /// How many times the price has gone up.
    int SpendOffsetMultiplier() const { return _spendOffsetMultiplier; }
    void SetSpendOffsetMultiplier(int multiplier) { _spendOffsetMultiplier = multiplier; }
    int SpendValue() const;

    void Show() override;
    void Hide() override;
    std::string Text() const override { return std::to_string(SpendValue()); }
    bool CanSpend() const override;
    std::string UnlockType() const override;
    std::string SpendText() const override { return Text(); }
    void TrySpend(SpendCallback callback) override;

private:
    int _increaseDeltaValue = 0;
    int _spendOffsetMultiplier = 0;
};

/// Paid by watching a video.
class AdSpendButton final : public SpendButton {
public:
    static void Describe(Fields<AdSpendButton>& fields);

    std::string Text() const override { return _text; }
    bool CanSpend() const override;
    std::string UnlockType() const override;
    void TrySpend(SpendCallback callback) override;

private:
    std::string _text = "Free";
};

}  // namespace knockabout

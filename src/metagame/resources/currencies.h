#pragma once

#include "metagame/resources/currency_handler.h"

namespace knockabout {

/// Coins: won in fights and spent in the shop.
class MainMoneyHandler final : public CurrencyHandler<MainMoneyHandler> {
    std::string SaveKey() const override { return "CURRENCY_MAIN"; }
};

/// Gems, for the prices that ask for them.
class PremiumMoneyHandler final : public CurrencyHandler<PremiumMoneyHandler> {
    std::string SaveKey() const override { return "CURRENCY_PREMIUM"; }
};

/// Keys, which open the chests of the chest room.
class KeysCurrencyHandler final : public CurrencyHandler<KeysCurrencyHandler> {
    std::string SaveKey() const override { return "keys_currency"; }
};

/// Drop it into a scene to start there with some pocket money.
class TestAddMoney final : public Component {
public:
    void OnStart() override { MainMoneyHandler::Instance().AddResource(100); }
};

}  // namespace knockabout

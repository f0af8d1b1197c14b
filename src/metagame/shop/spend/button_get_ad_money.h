#pragma once

#include <string>

#include "framework/ui/buttons/button_base.h"

namespace knockabout {

class MainCurrencyRewardSO;
class SwitchableUiElementBase;
class Text;

/// Pays coins for a video, so many times for each visit to its screen.
class ButtonGetAdMoney final : public ButtonBase {
public:
    static void Describe(Fields<ButtonGetAdMoney>& fields);

    void Show() override;
    void Click() override;

private:
    void Collect();
    void Refresh();

    Ref<MainCurrencyRewardSO> _adReward;
    Ref<Text> _adMoneyText;
    std::string _adPlacement = "get_money";
    Ref<SwitchableUiElementBase> _switchable;
    int _availableCollectsCount = -1;

    int _leftCollectsCount = 0;
};

}  // namespace knockabout

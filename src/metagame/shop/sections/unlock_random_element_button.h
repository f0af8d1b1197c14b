#pragma once

#include <string>

#include "framework/ui/buttons/button_base.h"

namespace knockabout {

class ShopSectionBase;
class SpendSettingsBase;
class SwitchableUiElementBase;
class Text;

/// Sells a section's random unlock. Each one bought raises the price of the next.
class UnlockRandomElementButton final : public ButtonBase {
public:
    static void Describe(Fields<UnlockRandomElementButton>& fields);

    /// Saved for each section.
    int OpenedByButtonCount() const;

    void Show() override;
    void Hide() override;
    void Click() override;

private:
    std::string SaveKey() const;
    void OnPaid();
    void Refresh();

    Ref<ShopSectionBase> _section;
    Ref<Text> _unlockRandomText;
    Ref<SwitchableUiElementBase> _switchable;
    Ref<SpendSettingsBase> _spendSettings;
};

}  // namespace knockabout

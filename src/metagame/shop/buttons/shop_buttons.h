#pragma once

#include "metagame/shop/buttons/shop_button_base.h"

namespace knockabout {

/// Selecting it puts the skin on, so only an owned one can be selected.
class HorizontalShopButton : public ShopButtonBase {
public:
    bool CanSelect() const override;
    void SelectButton(bool isManualSelect) override;
};

/// Any skin can be selected for a look; its action then buys it or puts it on.
class VerticalShopButton : public ShopButtonBase {
public:
    void SwitchSelectionState(bool isSelected) override;
    void SelectButton(bool isManualSelect) override;

protected:
    void UpdateButtonUnlocked(bool isOverride) override;
    void UpdateButtonUsed(bool isOverride) override;
};

/// The game's own tile: once the skin is owned, the panel goes.
class SkinShopButton : public HorizontalShopButton {
protected:
    void UpdateButtonUnlocked(bool isOverride) override;
    void UpdateButtonUsed(bool isOverride) override;
};

class SetsSkinShopButton final : public SkinShopButton {};
class GlovesSkinShopButton final : public SkinShopButton {};
class HairsSkinShopButton final : public SkinShopButton {};
class CloakSkinShopButton final : public SkinShopButton {};
class FatalitySkinShopButton final : public SkinShopButton {};
class ExampleSkinShopButton final : public ShopButtonBase {};

}  // namespace knockabout

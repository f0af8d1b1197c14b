#pragma once

#include "metagame/shop/shop_screen_base.h"

namespace knockabout {

class Text;

/// A shop with a header that names the current section.
class HorizontalShopScreen : public ShopScreenBase {
public:
    static void Describe(Fields<HorizontalShopScreen>& fields);

protected:
    void ShopSectionOnOnSectionSelectedEvent(ShopSectionBase& section) override;

private:
    Ref<Text> _currentSectionHeader;
};

/// The menu's shop of robots. It opens on the premium ones while one of those is worn.
class SkinsShopScreen final : public HorizontalShopScreen {
public:
    static void Describe(Fields<SkinsShopScreen>& fields);

private:
    int StartSectionIndex() const override;

    int _premiumSetsIndex = 2;
};

/// The menu's shop of finishing moves.
class FatalityShopScreen final : public HorizontalShopScreen {};
class HairsShopScreen final : public HorizontalShopScreen {};
class VerticalShopScreen final : public ShopScreenBase {};

}  // namespace knockabout

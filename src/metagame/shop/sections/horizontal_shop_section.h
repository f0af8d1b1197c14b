#pragma once

#include <string>
#include <vector>

#include "metagame/shop/sections/shop_section.h"

namespace knockabout {

/// The pace of the light that hops from tile to tile before a random unlock.
struct SearchRandomButtonInfo {
    static void Describe(Fields<SearchRandomButtonInfo>& fields);

    int SearchesCount = 1;
    float TimeBetweenSwitch = 0;
    float IncreaseTimeDelta = 0;
};

/// A section that can also give away one of its locked skins at random.
class HorizontalShopSection : public ShopSection {
public:
    static void Describe(Fields<HorizontalShopSection>& fields);

    int LockedButtonsCount() const override { return static_cast<int>(LockedButtons().size()); }
    int OpenedButtonsCount() const override { return static_cast<int>(CreatedButtons().size()) - LockedButtonsCount(); }

    void OnDisable() override;
    void Hide() override;
    void SwitchSectionActivity(bool isActive) override;
    bool CanUnlockRandom() const override;
    /// The winner is the player's at once, so that quitting during the search loses nothing; it is put on at the end.
    /// Refused while a search is under way.
    void UnlockRandom(const std::string& unlockType) override;

private:
    using Buttons = std::vector<Ref<ShopButtonBase>>;

    Buttons LockedButtons() const;
    /// The tiles that the light visits; the last one wins.
    Buttons DrawPicks(const Buttons& locked) const;
    Routine Search(Buttons locked, std::string unlockType, unsigned search);
    void StopUnlock();
    void GiveInputBack();

    SearchRandomButtonInfo _searchRandomButtonInfo;
    ImpactFeedback _findRandomImpact = ImpactFeedback::None;
    std::string _findRandomSound;

    RoutineHandle _searchRoutine;
    /// From the start of a search until it ends in whatever way, input is blocked in this section's name.
    bool _isHoldingInput = false;
    /// Counts the searches started, so that one knows at its end whether `_searchRoutine` is still its own.
    unsigned _searchesStarted = 0;
};

}  // namespace knockabout

#pragma once

#include <string>

#include "engine/scene/component.h"

namespace knockabout {

class ISkinReward;

/// One tab's worth of a shop, as its screen and the random unlock see it.
class ShopSectionBase : public Component {
public:
    static void Describe(Fields<ShopSectionBase>& fields);

    Event<> OnItemFinishUnlock;
    /// Raised before it switches itself on.
    Event<ShopSectionBase&> OnSectionSelectedEvent;
    Event<> OnPlayEvent;
    /// With the selected skin's kind.
    Event<const std::string&> OnSectionButtonSelected;

    /// What its count of random unlocks is saved under.
    const std::string& SectionKey() const { return _sectionKey; }
    virtual int LockedButtonsCount() const { return 0; }
    virtual int OpenedButtonsCount() const { return 0; }
    virtual std::string FirstSubsectionName() const { return {}; }
    virtual std::string FirstSkinType() const { return {}; }
    /// The skin of its kind that was worn at the last refresh; none before that.
    virtual ISkinReward* UsedReward() const { return _usedReward; }
    virtual void SetUsedReward(ISkinReward* reward);

    virtual void SelectSection();
    virtual void SwitchSectionActivity(bool /*isActive*/) {}
    /// Whether `UnlockRandom` would start now: something is locked, the section is running and no search is under way.
    virtual bool CanUnlockRandom() const { return false; }
    virtual void UnlockRandom(const std::string& /*unlockType*/) {}

private:
    std::string _sectionKey = "default";
    Ref<ISkinReward> _usedReward;
};

}  // namespace knockabout

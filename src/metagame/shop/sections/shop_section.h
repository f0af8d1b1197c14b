#pragma once

#include <string>
#include <vector>

#include "framework/haptics/impact_feedback.h"
#include "framework/ui/screens/screen_component.h"
#include "metagame/shop/sections/shop_section_base.h"
#include "metagame/shop/sections/shop_subsection.h"

namespace knockabout {

class ResourceDeepLinkImplementation;
class RewardSO;
class SelectShopSectionButton;
class ShopButtonBase;

/// Builds a tile for each of its skins, keeps the tiles in step with what the player owns and wears, and puts on a
/// skin that has just been unlocked.
class ShopSection : public ShopSectionBase, public IScreenComponent {
public:
    static void Describe(Fields<ShopSection>& fields);

    std::string FirstSubsectionName() const override { return ShopSubsections().at(0).SubsectionName; }
    std::string FirstSkinType() const override;
    /// By subsection, then by skin.
    const std::vector<Ref<ShopButtonBase>>& CreatedButtons() const { return _createdButtons; }

    void Create() override;
    void Show() override;
    void Hide() override;
    void SwitchSectionActivity(bool isActive) override;

    /// Makes the skin the player's, whatever it would have cost.
    void CollectButton(ShopButtonBase& button, const std::string& unlockType);
    /// Celebrates a skin that has been collected, and puts it on.
    void FinishUnlock(ShopButtonBase& button, const std::string& unlockType);

protected:
    /// Whether that is a skin of this section's kind.
    virtual bool Sells(const RewardSO& reward) const = 0;
    virtual std::vector<ShopSubsectionBaseInfo> ShopSubsections() const = 0;

private:
    void SelectButton(ShopButtonBase& button, ImpactFeedback impact, const std::string& sound,
                      const std::string& unlockType, bool shouldCollect);
    void OnButtonSelected(ShopButtonBase& selected);
    void OnUnlockSkin(ShopButtonBase& button, ImpactFeedback impact, const std::string& sound);
    void ShowDeepLinkSkin();
    void RefreshButtons();
    void RefreshBottomRoot();

    Ref<ShopButtonBase> _shopButtonTemplate;
    Ref<ShopSubsectionBase> _shopSubsectionTemplate;
    Ref<SceneObject> _rootSectionObject;
    Ref<SceneObject> _subsectionsRoot;
    ImpactFeedback _finishUnlockImpact = ImpactFeedback::Medium;
    std::string _finishUnlockSound;
    Ref<SelectShopSectionButton> _selectSectionButton;
    Ref<ResourceDeepLinkImplementation> _defaultDeepLinkSkin;
    Ref<SceneObject> _bottomButtonsRoot;
    bool _disableButtonsAtSkinsUnlocked = false;

    std::vector<Ref<ShopButtonBase>> _createdButtons;
    std::vector<Ref<ShopSubsectionBase>> _subsections;
};

}  // namespace knockabout

/*
 * Builds a section's tiles and answers what happens on them. Create has to run before Show,
 * because Show, Hide and the refreshes walk the tiles it made. Show and Hide come in pairs, since
 * each Show subscribes to the tiles and the tab again. Both ways to unlock end in SelectButton: a
 * tile's own through OnUnlockSkin, and the random search through FinishUnlock. That step puts the
 * skin on, tells the listeners and brings the tiles up to date.
 */
#include "metagame/shop/sections/shop_section.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/taptic_manager.h"
#include "framework/localization/localization_manager.h"
#include "metagame/shop/buttons/shop_button_base.h"
#include "metagame/shop/links/deep_links.h"
#include "metagame/shop/sections/select_shop_section_button.h"
#include "metagame/skins/skin_reward_so.h"

namespace knockabout {

void ShopSection::Describe(Fields<ShopSection>& fields) {
    using Self = ShopSection;
    fields.Inherit<ShopSectionBase>();
    fields.Add("shopButtonTemplate", &Self::_shopButtonTemplate).Required();
    fields.Add("shopSubsectionTemplate", &Self::_shopSubsectionTemplate).Required();
    fields.Add("rootSectionObject", &Self::_rootSectionObject).Required();  // Shown while its tab is selected.
    fields.Add("subsectionsRoot", &Self::_subsectionsRoot).Required();
    // For the end of a random unlock.
    fields.Add("finishUnlockImpact", &Self::_finishUnlockImpact);
    fields.Add("finishUnlockSound", &Self::_finishUnlockSound);
    fields.Add("selectSectionButton", &Self::_selectSectionButton);
    fields.Add("defaultDeepLinkSkin", &Self::_defaultDeepLinkSkin);  // Once collected, it takes over the first tile.
    fields.Add("bottomButtonsRoot", &Self::_bottomButtonsRoot);
    fields.Add("disableButtonsAtSkinsUnlocked", &Self::_disableButtonsAtSkinsUnlocked);
}

std::string ShopSection::FirstSkinType() const {
    // The first group must hold at least one skin, or `at` throws. The showroom matches this kind
    // against its own list to choose a camera and animations.
    return ShopSubsections().at(0).SubsectionSkins.at(0)->GetSkinType();
}

void ShopSection::Create() {
    // ShopSubsections returns a copy, which the loop keeps alive until it ends, so `info` must not
    // be stored beyond it. A second call to Create would append a second set of tiles.
    for (const ShopSubsectionBaseInfo& info : ShopSubsections()) {
        ShopSubsectionBase& subsection = Instantiate(*_shopSubsectionTemplate, _subsectionsRoot.Get());
        subsection.SetTitle(Localized(info.SubsectionName));
        subsection.RootRectTransform().SetHeight(info.Height);
        _subsections.emplace_back(&subsection);
        for (const auto& skin : info.SubsectionSkins) {
            ShopButtonBase& button = Instantiate(*_shopButtonTemplate, &subsection.ShopElementsRoot());
            button.Initialize(*skin);
            _createdButtons.emplace_back(&button);
        }
    }
}

void ShopSection::Show() {
    for (const auto& button : _createdButtons) {
        button->Show();
        button->OnPlayButtonClicked.Add(this, [this] { OnPlayEvent.Raise(); });
        button->OnButtonSelected.Add(this, &ShopSection::OnButtonSelected);
        button->OnUnlockSkin.Add(this, &ShopSection::OnUnlockSkin);
    }
    if (_selectSectionButton) _selectSectionButton->OnSectionButtonClicked.Add(this, [this] { SelectSection(); });
    // Before the refresh, so that the first tile is refreshed with the gift in it and not with the
    // skin it was built for.
    ShowDeepLinkSkin();
    RefreshButtons();
    RefreshBottomRoot();
}

void ShopSection::Hide() {
    for (const auto& button : _createdButtons) {
        button->Hide();
        button->OnPlayButtonClicked.RemoveAll(this);
        button->OnButtonSelected.RemoveAll(this);
        button->OnUnlockSkin.RemoveAll(this);
    }
    if (_selectSectionButton) _selectSectionButton->OnSectionButtonClicked.RemoveAll(this);
}

void ShopSection::SwitchSectionActivity(bool isActive) {
    // The root goes on before the groups are told, because a group gives up its delayed layout if
    // it finds itself inactive.
    _rootSectionObject->SetActive(isActive);
    for (const auto& subsection : _subsections) subsection->SwitchActivity(isActive);
    if (isActive) RefreshButtons();
    if (_selectSectionButton) _selectSectionButton->SwitchActivity(isActive);
}

void ShopSection::CollectButton(ShopButtonBase& button, const std::string& unlockType) {
    button.Skin().Collect({0, SkinGetType::MainCurrency, unlockType}, true);
}

void ShopSection::FinishUnlock(ShopButtonBase& button, const std::string& unlockType) {
    // No collecting here: the random search has already called CollectButton before its first hop,
    // so that step must not run twice.
    SelectButton(button, _finishUnlockImpact, _finishUnlockSound, unlockType, false);
}

void ShopSection::SelectButton(ShopButtonBase& button, ImpactFeedback impact, const std::string& sound,
                               const std::string& unlockType, bool shouldCollect) {
    TapticManager::Instance().Impact(impact);
    SoundManager::Instance().PlaySfx(sound);
    // Collected before it is used, so that the skin put on is already the player's.
    if (shouldCollect) CollectButton(button, unlockType);
    button.Skin().Use();
    button.SelectButton(false);
    // Raised before the tiles are refreshed, so a listener should ask the skins for their state,
    // as LockedButtonsCount of the horizontal section does, and not the tiles.
    OnItemFinishUnlock.Raise();
    RefreshButtons();
    // After RefreshButtons, because it asks the tiles and not the skins whether something is still
    // locked.
    RefreshBottomRoot();
}

void ShopSection::OnButtonSelected(ShopButtonBase& selected) {
    // The selected tile is not spared: each active tile loses its mark here.
    for (const auto& button : _createdButtons) {
        if (button->IsActive()) button->SwitchSelectionState(false);
    }
    OnSectionButtonSelected.Raise(selected.Skin().GetSkinType());
}

void ShopSection::OnUnlockSkin(ShopButtonBase& button, ImpactFeedback impact, const std::string& sound) {
    SelectButton(button, impact, sound, "", true);
}

void ShopSection::ShowDeepLinkSkin() {
    if (!_defaultDeepLinkSkin || !_defaultDeepLinkSkin->IsResourceCollected()) return;
    RewardSO& gift = _defaultDeepLinkSkin->Reward();
    // Sells comes first because the cast is unchecked: it confirms that the reward is a skin of
    // this section's kind. A gift of another kind leaves the tiles alone. The skin that the first
    // tile was built for has no tile while the gift is there.
    if (Sells(gift)) _createdButtons.at(0)->Initialize(static_cast<SkinRewardSO&>(gift));
}

void ShopSection::RefreshButtons() {
    if (_createdButtons.empty()) return;
    // The first tile's skin answers for the whole section through its handler. With no tiles there
    // is nobody to ask, and the last known reward stays.
    SetUsedReward(&_createdButtons.front()->Skin().Handler().UsedSkinReward());
    for (const auto& button : _createdButtons) button->RefreshButton();
}

void ShopSection::RefreshBottomRoot() {
    if (!_bottomButtonsRoot) return;
    const bool hasLocked = std::ranges::any_of(
        _createdButtons, [](const Ref<ShopButtonBase>& button) { return button->CurrentState() == SkinState::Locked; });
    // With something locked the root is switched on. With nothing locked it is switched off if the
    // flag is set, and otherwise left as it was.
    if (hasLocked || _disableButtonsAtSkinsUnlocked) _bottomButtonsRoot->SetActive(hasLocked);
}

}  // namespace knockabout

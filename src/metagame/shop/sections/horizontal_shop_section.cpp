#include "metagame/shop/sections/horizontal_shop_section.h"

#include <utility>

#include "engine/fields/fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/utils/list_utills.h"
#include "framework/haptics/taptic_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "metagame/shop/buttons/shop_button_base.h"
#include "metagame/skins/skin_reward_so.h"

namespace knockabout {

void SearchRandomButtonInfo::Describe(Fields<SearchRandomButtonInfo>& fields) {
    fields.Add("searchesCount", &SearchRandomButtonInfo::SearchesCount).AtLeast(1);
    // Real seconds: the wait after the first hop, and how much longer each one after it is.
    fields.Add("timeBetweenSwitch", &SearchRandomButtonInfo::TimeBetweenSwitch).AtLeast(0);
    fields.Add("increaseTimeDelta", &SearchRandomButtonInfo::IncreaseTimeDelta);
}

void HorizontalShopSection::Describe(Fields<HorizontalShopSection>& fields) {
    fields.Inherit<ShopSection>();
    fields.Add("searchRandomButtonInfo", &HorizontalShopSection::_searchRandomButtonInfo);
    // For every hop.
    fields.Add("findRandomImpact", &HorizontalShopSection::_findRandomImpact);
    fields.Add("findRandomSound", &HorizontalShopSection::_findRandomSound);
}

void HorizontalShopSection::OnDisable() {
    // Switching the object off stops the search without a word, and its block would stand for good.
    StopUnlock();
}

void HorizontalShopSection::Hide() {
    ShopSection::Hide();
    StopUnlock();
}

void HorizontalShopSection::SwitchSectionActivity(bool isActive) {
    // First, because switching off may take the routine with it and leave input blocked.
    StopUnlock();
    ShopSection::SwitchSectionActivity(isActive);
}

bool HorizontalShopSection::CanUnlockRandom() const {
    // A routine does not start on an object that is switched off.
    return Owner().IsActive() && !_searchRoutine.IsRunning() && LockedButtonsCount() > 0;
}

void HorizontalShopSection::UnlockRandom(const std::string& unlockType) {
    if (!CanUnlockRandom()) return;
    _searchRoutine = StartRoutine(Search(LockedButtons(), unlockType, ++_searchesStarted));
}

HorizontalShopSection::Buttons HorizontalShopSection::LockedButtons() const {
    Buttons locked = CreatedButtons();
    std::erase_if(locked, [](const auto& button) { return button->Skin().CurrentSkinState() != SkinState::Locked; });
    return locked;
}

HorizontalShopSection::Buttons HorizontalShopSection::DrawPicks(const Buttons& locked) const {
    Buttons picks;
    for (int i = 0; i < _searchRandomButtonInfo.SearchesCount; ++i) {
        // Two tiles that had to take turns would give the winner away at the first hop.
        const bool mayRepeat = picks.empty() || locked.size() == 2;
        picks.push_back(mayRepeat ? ListUtills::GetRandomElement(locked)
                                  : ListUtills::GetRandomElement(locked, picks.back()));
    }
    return picks;
}

Routine HorizontalShopSection::Search(Buttons locked, std::string unlockType, unsigned search) {
    // Held by the section, so that nothing else that ends meanwhile, such as a toast, gives input back.
    _isHoldingInput = true;
    ScreensManager::Instance().BlockUi(*this);
    const Buttons picks = locked.size() > 1 ? DrawPicks(locked) : Buttons();
    const Ref<ShopButtonBase> winner = picks.empty() ? locked.front() : picks.back();
    CollectButton(*winner, unlockType);

    float wait = _searchRandomButtonInfo.TimeBetweenSwitch;
    for (const auto& pick : picks) {
        TapticManager::Instance().Impact(_findRandomImpact);
        SoundManager::Instance().PlaySfx(_findRandomSound);
        pick->PlayFindAnimation();
        co_await RealSeconds{wait};
        wait += _searchRandomButtonInfo.IncreaseTimeDelta;
    }

    GiveInputBack();
    if (search == _searchesStarted) _searchRoutine = {};
    FinishUnlock(*winner, unlockType);
}

void HorizontalShopSection::StopUnlock() {
    _searchRoutine.Stop();
    GiveInputBack();
}

void HorizontalShopSection::GiveInputBack() {
    if (std::exchange(_isHoldingInput, false)) ScreensManager::Instance().UnBlockUi(*this);
}

}  // namespace knockabout

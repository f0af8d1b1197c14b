/*
 * Shows one chest as closed or opened and pays the reward it turns into. A tap only raises an
 * event with the element itself; the chest stays shut until `SetRewarded` is called with a reward.
 * That picks the sound for the reward's type and hands over to `ApplyRewarded`, which subclasses
 * may replace to change when the reward is shown and paid. `SetClosed` brings back the closed
 * look, so the same element serves again at the next show.
 */
#include "metagame/chests/room/chest_room_element_base.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/switchable/switchable_ui_elements.h"
#include "metagame/chests/room/chest_room_manager.h"
#include "metagame/chests/room/chest_room_settings.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/skins/skin_reward_interface.h"

namespace knockabout {
namespace {

void PayChestRoomReward(RewardSO& reward) {
    auto* skin = dynamic_cast<ISkinReward*>(&reward);
    // Set before collecting, so that the skin already knows its source when it is unlocked.
    // Putting it on comes last, once it has been collected.
    if (skin) skin->SetUnlockType("chest_room");
    reward.Collect();
    if (skin && ChestRoomManager::Instance().GetChestRoomSettings().ShouldUseNewSkin) skin->Use(true);
}

}  // namespace

void ChestRoomElementImplementationBase::CollectReward(bool isCurrency, RewardSO& reward, Callback callback) {
    // Only a currency takes the overridable way; any other reward runs the callback at once.
    if (isCurrency) return CollectCurrencyReward(reward, std::move(callback));
    Invoke(callback);
}

void ChestRoomElementBase::RewardTypeInfo::Describe(Fields<RewardTypeInfo>& fields) {
    fields.Add("rewardType", &RewardTypeInfo::RewardType);
    fields.Add("openSound", &RewardTypeInfo::OpenSound);
}

void ChestRoomElementBase::Describe(Fields<ChestRoomElementBase>& fields) {
    using Self = ChestRoomElementBase;
    fields.Add("button", &Self::_button).Required();
    fields.Add("text", &Self::_text).Required();  // The amount of a currency reward.
    fields.Add("images", &Self::_images);
    fields.Add("openedElementsSwitcher", &Self::_openedElementsSwitcher);
    fields.Add("currencyRewardSwitcher", &Self::_currencyRewardSwitcher);
    fields.Add("implementation", &Self::_implementation);
    fields.Add("openedSwitcherElement", &Self::_openedSwitcherElement);
    fields.Add("currencySwitcherElement", &Self::_currencySwitcherElement);
    fields.Add("rewardTypeInfos", &Self::_rewardTypeInfos);  // Heard when the reward appears.
    fields.Add("openSound", &Self::_openSound);              // Heard at the tap.
}

void ChestRoomElementBase::Create() {
    _button->OnClick.Add(this, [this] { OnButtonDownEvent.Raise(*this); });
}

void ChestRoomElementBase::SetRewarded(RewardSO& reward) {
    // Locked before anything else, as a subclass may show the opened look much later and a second
    // tap in between would ask for another reward.
    _button->SetInteractable(false);
    // The first entry for the type wins. A type without one gets a default info, so the list need
    // not name every type.
    const auto info = std::ranges::find(_rewardTypeInfos, reward.RewardType(), &RewardTypeInfo::RewardType);
    ApplyRewarded(reward, info == _rewardTypeInfos.end() ? RewardTypeInfo{} : *info);
    SoundManager::Instance().PlaySfx(_openSound);
}

void ChestRoomElementBase::ApplyRewarded(RewardSO& reward, const RewardTypeInfo& info) {
    ShowRewarded(reward, info);
    PayReward(reward);
}

void ChestRoomElementBase::ShowRewarded(const RewardSO& reward, const RewardTypeInfo& info) {
    SwitchOpened(true);
    const bool isCurrency = IsCurrency(reward);
    // The text is written for a currency alone; for other rewards it keeps its old content, and
    // the switcher below is told that this is no currency.
    if (isCurrency) _text->SetText(reward.ToString());
    _currencyRewardSwitcher.SwitchActivity(isCurrency);
    if (_currencySwitcherElement) _currencySwitcherElement->SwitchActivity(isCurrency);
    ShowSprite(reward.GetSprite());
    SoundManager::Instance().PlaySfx(info.OpenSound);
}

void ChestRoomElementBase::SetClosed() {
    SwitchOpened(false);
    _currencyRewardSwitcher.SwitchActivity(false);
    if (_currencySwitcherElement) _currencySwitcherElement->SwitchActivity(true);
    ShowSprite(ChestRoomManager::Instance().GetChestRoomSettings().ClosedElementSprite);
}

void ChestRoomElementBase::SwitchOpened(bool isOpened) {
    // Closing is what makes the button usable again after `SetRewarded` has locked it.
    _button->SetInteractable(!isOpened);
    _openedElementsSwitcher.SwitchActivity(isOpened);
    if (_openedSwitcherElement) _openedSwitcherElement->SwitchActivity(isOpened);
}

void ChestRoomElementBase::ShowSprite(Sprite* sprite) {
    for (const auto& image : _images) image->SetSprite(sprite);
}

bool ChestRoomElementBase::IsCurrency(const RewardSO& reward) {
    return reward.RewardType() == RewardTypes::CurrencyMain;
}

void ChestRoomElementBase::PayReward(RewardSO& reward) {
    if (!_implementation) return PayChestRoomReward(reward);
    // The payment travels as a callback, so an implementation can delay it, for instance until an
    // animation ends. An override of `CollectCurrencyReward` has to run it exactly once: without
    // it the currency is not paid, and each further run pays again.
    _implementation->CollectReward(IsCurrency(reward), reward, [won = Ref(&reward)] { PayChestRoomReward(*won); });
}

}  // namespace knockabout

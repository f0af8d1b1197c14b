/*
 * Turns pushes and button clicks into requests to the ChestRoomManager, and redraws only from the
 * events the manager raises in return. A pushed element is remembered, the manager is asked for an
 * opening, and the reward it reports goes back to that remembered element. Create connects the
 * listeners, Show begins a visit and reads its state, and the hide callback ends it. The number of
 * openings is not kept here: it is read from the manager whenever the key row is redrawn.
 */
#include "metagame/chests/room/chest_room_screen_base.h"

#include "engine/render/sprite.h"
#include "engine/text/text_format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/elements/delayed_show_ui_element.h"
#include "metagame/chests/room/chest_room_element_base.h"
#include "metagame/chests/room/chest_room_manager.h"
#include "metagame/chests/room/chest_room_settings.h"
#include "metagame/rewards/overlay/keys_row.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void ChestRoomScreenBase::Describe(Fields<ChestRoomScreenBase>& fields) {
    using Self = ChestRoomScreenBase;
    fields.Inherit<PopupBase>();
    fields.Add("bestRewardImage", &Self::_bestRewardImage).Required();
    fields.Add("shouldSetNativeSizeOfBestImage", &Self::_shouldSetNativeSizeOfBestImage);
    fields.Add("rewardedKeysButton", &Self::_rewardedKeysButton).Required();
    fields.Add("noThanksButton", &Self::_noThanksButton).Required();
    fields.Add("continueButton", &Self::_continueButton).Required();
    fields.Add("noThanksShowUiElement", &Self::_noThanksShowUiElement).Required();
    fields.Add("chestRoomElements", &Self::_chestRoomElements).Required();  // One for every possible opening.
    fields.Add("hasRewardContinueElementsSwitcher", &Self::_hasRewardContinueElementsSwitcher);
    fields.Add("noRewardContinueElementsSwitcher", &Self::_noRewardContinueElementsSwitcher);
    fields.Add("canSpendKeysSwitcher", &Self::_canSpendKeysSwitcher);
    fields.Add("addKeysText", &Self::_addKeysText).Required();
    fields.Add("addKeysTextFormat", &Self::_addKeysTextFormat);  // "{0}" stands for the openings that a video buys.
    fields.Add("keys", &Self::_keys).Required();
    fields.Add("shouldHideAfterComplete", &Self::_shouldHideAfterComplete);
}

void ChestRoomScreenBase::Create() {
    PopupBase::Create();
    for (const auto& element : _chestRoomElements)
        element->OnButtonDownEvent.Add(this, &ChestRoomScreenBase::ElementPushed);

    // Connected here and not in Show, so that showing the popup again does not add each listener a
    // second time.
    ChestRoomManager& room = ChestRoomManager::Instance();
    room.OnOpenSlotEvent.Add(this, &ChestRoomScreenBase::SlotOpened);
    room.OnBaseSlotsIsOver.Add(this, &ChestRoomScreenBase::BaseSlotsAreOver);
    room.OnAdditionalSlotsIsOver.Add(this, &ChestRoomScreenBase::AdditionalSlotsAreOver);
    room.OnAddSlotsEvent.Add(this, &ChestRoomScreenBase::SlotsAdded);

    _continueButton->OnClick.Add(this, &ChestRoomScreenBase::Close);
    _noThanksButton->OnClick.Add(this, &ChestRoomScreenBase::Close);
    // This click goes straight to the manager. The screen takes part again only when
    // OnAddSlotsEvent reaches SlotsAdded.
    _rewardedKeysButton->OnClick.Add(&room, &ChestRoomManager::TryAddSlots);
    // The text is set once, since the batch size comes from the settings. With the default format
    // and 3 openings per video it reads "+3".
    _addKeysText->SetText(FormatText(_addKeysTextFormat, room.GetChestRoomSettings().OpenSlotsCountPerAttempt));
}

void ChestRoomScreenBase::Show() {
    for (int i = 0; i < std::ssize(_chestRoomElements); ++i) _chestRoomElements[i]->SetIndex(i);
    PopupBase::Show();
    // The visit has to be opened before the best reward and the keys are shown, because both are
    // read from the manager and belong to the visit that starts here.
    ChestRoomManager::Instance().OpenChestRoom();
    // An earlier visit may have left either of these groups on.
    _hasRewardContinueElementsSwitcher.SwitchActivity(false);
    _noRewardContinueElementsSwitcher.SwitchActivity(false);
    ShowBestReward();
    RefreshKeys(true);
}

void ChestRoomScreenBase::InvokeHideCallback() {
    PopupBase::InvokeHideCallback();
    // The check keeps a hide callback from finishing a visit that this popup never opened.
    if (WasShowed()) ChestRoomManager::Instance().FinishChestRoom();
}

void ChestRoomScreenBase::ElementPushed(ChestRoomElementBase& element) {
    _lastPushedElement = &element;
    ChestRoomManager::Instance().TryOpenSlot();
}

void ChestRoomScreenBase::SlotOpened(RewardSO& reward) {
    RefreshKeys(false);
    // Empty until the first push, so a reward reported before that changes the keys alone.
    if (_lastPushedElement) _lastPushedElement->SetRewarded(reward);
}

void ChestRoomScreenBase::BaseSlotsAreOver() {
    _hasRewardContinueElementsSwitcher.SwitchActivity(true);
    _noThanksShowUiElement->ShowElement();
}

void ChestRoomScreenBase::AdditionalSlotsAreOver() {
    _noRewardContinueElementsSwitcher.SwitchActivity(true);
}

void ChestRoomScreenBase::SlotsAdded() {
    // Undoes what BaseSlotsAreOver put on screen. The tweeners are stopped first, so that a
    // delayed appearance still under way does not work against the hiding.
    _noThanksShowUiElement->StopTweeners();
    _noThanksShowUiElement->HideElement(0, 0);
    _hasRewardContinueElementsSwitcher.SwitchActivity(false);
    RefreshKeys(true);
}

void ChestRoomScreenBase::ShowBestReward() {
    const RewardSO* best = ChestRoomManager::Instance().BestReward();
    Sprite* sprite = best ? best->GetSprite() : nullptr;
    // A visit without a best reward, or a reward without a sprite, turns the image off instead of
    // leaving the previous visit's picture.
    _bestRewardImage->SetEnabled(sprite != nullptr);
    _bestRewardImage->SetSprite(sprite);
    if (sprite && _shouldSetNativeSizeOfBestImage) _bestRewardImage->GetRectTransform().SetSizeDelta(sprite->Size());
}

void ChestRoomScreenBase::RefreshKeys(bool shouldRebuild) {
    const int openings = ChestRoomManager::Instance().CurrentChestData().CanOpenSlotsCount;
    // The row is rebuilt when a batch begins, on Show and on SlotsAdded. After a single opening
    // only the count changes, and the row keeps the size it was built with.
    if (shouldRebuild) _keys->Refresh(openings);
    _canSpendKeysSwitcher.SwitchActivity(openings > 0);
    _keys->SetKeysCount(openings, false);
}

void ChestRoomScreenBase::Close() {
    // The listeners are taken out before they are called. One that subscribes again during the
    // call is therefore kept for the next time, and a second Close does not reach the old ones.
    std::exchange(OnComplete, {}).Raise();
    if (_shouldHideAfterComplete) ClosePopup();
}

}  // namespace knockabout

/*
 * Leads the player through a list of chests, one at a time, until the best reward turns up, the
 * list ends or the player skips. `Initialize` takes the list and schedules the first model, and
 * `Show` connects the buttons. Opening a chest leads through `ChestOpened` and the rewards'
 * animation to `RewardsCollected`, which finishes or schedules the next chest.
 * `_currentChestIndex` ties the steps together: once it is past the end there is no current chest,
 * and the steps that ask for one give up.
 */
#include "metagame/chests/chest_popup_common.h"

#include "engine/core/log.h"
#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/core/time/delay_manager.h"
#include "metagame/chests/chest_popup_rewards_animator.h"
#include "metagame/chests/chest_reward.h"
#include "metagame/chests/reward_chest_model.h"
#include "metagame/rewards/elements/reward_ui_element_base.h"
#include "services/ads/advertisement_manager.h"

namespace knockabout {

void ChestPopupCommon::Describe(Fields<ChestPopupCommon>& fields) {
    fields.Inherit<PopupBase>();
    fields.Add("bestRewardSwitcher", &ChestPopupCommon::_bestRewardSwitcher);
    fields.Add("modelRoot", &ChestPopupCommon::_modelRoot).Required();
    fields.Add("rewardsSpawnRoot", &ChestPopupCommon::_rewardsSpawnRoot).Required();
    fields.Add("bestRewardUiRoot", &ChestPopupCommon::_bestRewardUiRoot).Required();
    fields.Add("skipButton", &ChestPopupCommon::_skipButton).Required();
    fields.Add("openButton", &ChestPopupCommon::_openButton).Required();
    fields.Add("openForAdButton", &ChestPopupCommon::_openForAdButton).Required();
    fields.Add("chestPopupElements", &ChestPopupCommon::_chestPopupElements);
    fields.Add("rewardsAnimator", &ChestPopupCommon::_rewardsAnimator).Required();
    fields.Add("chestShowDelay", &ChestPopupCommon::_chestShowDelay).AtLeast(0);                // Real seconds.
    fields.Add("delayToCreateNewChest", &ChestPopupCommon::_delayToCreateNewChest).AtLeast(0);  // Game seconds.
    fields.Add("closeDelay", &ChestPopupCommon::_closeDelay).AtLeast(0);                        // Real seconds.
}

void ChestPopupCommon::Initialize(const ScreenBaseShowInfo& data) {
    PopupBase::Initialize(data);
    const auto* info = data.As<ChestPopupShowInfo>();
    if (!info) return;
    // An empty list is reported but not refused: `Show` then finds no chest and goes straight to
    // `Finish`, which schedules the callback.
    if (info->ChestRewards.empty()) Log::Error("The chest popup was given no chests");
    DestroyChest();
    _showInfo = *info;
    _currentChestIndex = 0;
    // A next chest still pending from an earlier visit would otherwise move the index of the new
    // list.
    _createRoutine.Stop();
    _createRoutine = DelayManager::Instance().ExecuteInTimeUnscaled(this, _chestShowDelay, [this] { CreateChest(); });
}

void ChestPopupCommon::Show() {
    PopupBase::Show();
    // An earlier visit may have been hidden with its rewards still in the air.
    _rewardsAnimator->StopAllRoutines();
    // Has to precede the state change below, which may start this same routine anew for an empty
    // list.
    _hideRoutine.Stop();
    DestroyRewards();
    _openButton->OnClick.Add(this, &ChestPopupCommon::OpenChest);
    _openForAdButton->OnClick.Add(this, &ChestPopupCommon::OpenForAdButtonClicked);
    _skipButton->OnClick.Add(this, &ChestPopupCommon::SkipButtonClicked);

    ChestReward* chest = CurrentChestReward();
    _bestRewardSwitcher.SwitchActivity(chest && chest->BestReward().Reward && chest->BestUiElement(), true);
    SetChestPopupState(chest ? ChestPopupState::Closed : ChestPopupState::Finish);
}

void ChestPopupCommon::Hide(const ScreenBaseHideInfo& data) {
    PopupBase::Hide(data);
    _openButton->OnClick.Remove(this, &ChestPopupCommon::OpenChest);
    _openForAdButton->OnClick.Remove(this, &ChestPopupCommon::OpenForAdButtonClicked);
    _skipButton->OnClick.Remove(this, &ChestPopupCommon::SkipButtonClicked);
    // Hiding the popup before the close delay is over cancels the callback.
    _hideRoutine.Stop();
    _bestRewardSwitcher.SwitchFullActivity(false);
}

// Every chest in the list is told, including those that were never opened.
void ChestPopupCommon::BestRewardCollected() {
    for (const auto& chest : _showInfo.ChestRewards) chest->Collected(true);
}

void ChestPopupCommon::FinishCollect() {
    // Leaves no current chest, so later clicks on open or skip do nothing while the popup waits to
    // close.
    _currentChestIndex = _showInfo.ChestRewards.size();
    _hideRoutine.Stop();
    _hideRoutine = DelayManager::Instance().ExecuteInTimeUnscaled(this, _closeDelay, _showInfo.Callback);
}

void ChestPopupCommon::SetChestPopupState(ChestPopupState state) {
    _chestPopupState = state;
    if (state == ChestPopupState::Finish) FinishCollect();
    for (const auto& element : _chestPopupElements) element->ApplyNewState(state);
}

void ChestPopupCommon::CreateChest() {
    ChestReward* chest = CurrentChestReward();
    // Returns before `DestroyChest`, so with no chest left to show the last model stays in place.
    if (!chest) return;
    DestroyChest();
    _currentChest = &Instantiate(chest->ChestModel(), _modelRoot.Get());
    _currentChest->OnChestOpened.Add(this, &ChestPopupCommon::ChestOpened);
    if (!chest->BestUiElement()) return;
    _bestRewardUiElement = &Instantiate(*chest->BestUiElement(), _bestRewardUiRoot.Get());
    _bestRewardUiElement->Initialize(*chest);
}

void ChestPopupCommon::OpenChest() {
    if (!CanOpen()) return;
    // The state changes before the chest opens: a second click then fails `CanOpen`, and an
    // `OnChestOpened` raised within `Open` would not have its `Rewarding` overwritten.
    SetChestPopupState(ChestPopupState::Opening);
    _currentChest->Open();
}

// With three chests the indices 0 to 2 name one, and the 3 that `FinishCollect` sets gives null.
ChestReward* ChestPopupCommon::CurrentChestReward() const {
    const auto& chests = _showInfo.ChestRewards;
    return _currentChestIndex < chests.size() ? chests[_currentChestIndex].Get() : nullptr;
}

// `Show` sets `Closed` at once, but the model appears only after `_chestShowDelay`; until then the
// test of `_currentChest` turns clicks away.
bool ChestPopupCommon::CanOpen() const {
    return _currentChest && CurrentChestReward() &&
           HasFlag(_chestPopupState, ChestPopupState::Closed | ChestPopupState::ClosedRepeat);
}

void ChestPopupCommon::OpenForAdButtonClicked() {
    if (!CanOpen()) return;
    AdvertisementManager::Instance().ShowVideo(
        [popup = Ref(this)](bool isSuccess) {
            if (isSuccess && popup) popup->OpenChest();
        },
        SnakeCaseScreenName());
}

void ChestPopupCommon::SkipButtonClicked() {
    if (!CurrentChestReward()) return;
    const auto& chests = _showInfo.ChestRewards;
    // Covers the current chest and those after it: at index 1 of three, chests 1 and 2 gain chance
    // and chest 0 does not. `FinishCollect` must follow, because it moves the index where the loop
    // starts.
    for (std::size_t i = _currentChestIndex; i < chests.size(); ++i) chests[i]->IncreaseChance();
    FinishCollect();
}

void ChestPopupCommon::ChestOpened() {
    ChestReward* chest = CurrentChestReward();
    if (!chest) return;
    SetChestPopupState(ChestPopupState::Rewarding);
    // Read before any reward is collected, and carried along to `RewardsCollected`.
    const bool hasBest = chest->HoldsBestReward();
    // Walks a copy, so a change to the chest's own list during `Collect` cannot upset the loop.
    for (const auto& reward : std::vector(chest->Rewards())) {
        // A reward with nothing to show it by is still the player's.
        if (!reward->UiElement()) {
            reward->Collect();
            continue;
        }
        RewardUIElementBase& element = Instantiate(*reward->UiElement(), _rewardsSpawnRoot.Get());
        element.Owner().SetPosition(_currentChest->RewardsSpawnPoint().Position());
        element.Initialize(*reward);
        _createdRewards.emplace_back(&element);
    }
    // The chest is captured because a skip during the animation leaves `CurrentChestReward` with
    // nothing to return.
    _rewardsAnimator->Play(_createdRewards, [this, chest = Ref(chest), hasBest] { RewardsCollected(*chest, hasBest); });
}

void ChestPopupCommon::RewardsCollected(ChestReward& chest, bool hasBest) {
    _currentChest->Close();
    DestroyRewards();
    if (hasBest) BestRewardCollected();
    chest.Collected(hasBest);
    // A skip while the rewards were in the air has already begun the closing, so no further chest
    // is scheduled.
    if (!CurrentChestReward()) return;
    // Of three chests, the one at index 2 is the last, as 2 + 1 equals 3; a best reward ends the
    // round earlier.
    if (hasBest || _currentChestIndex + 1 == _showInfo.ChestRewards.size())
        return SetChestPopupState(ChestPopupState::Finish);

    // The index moves only after the wait. Until then the state stays `Rewarding`, so the emptied
    // chest cannot be opened again.
    _createRoutine = DelayManager::Instance().ExecuteInTime(this, _delayToCreateNewChest, [this] {
        ++_currentChestIndex;
        CreateChest();
        SetChestPopupState(ChestPopupState::ClosedRepeat);
    });
}

// Clears each pointer as it destroys the object, so a repeated call finds nothing to do.
void ChestPopupCommon::DestroyChest() {
    if (_currentChest) {
        _currentChest->OnChestOpened.RemoveAll(this);
        Destroy(&std::exchange(_currentChest, nullptr)->Owner());
    }
    if (_bestRewardUiElement) Destroy(&std::exchange(_bestRewardUiElement, nullptr)->Owner());
}

// Empties the list before destroying its elements, so none is destroyed twice.
void ChestPopupCommon::DestroyRewards() {
    for (const auto& element : std::exchange(_createdRewards, {})) Destroy(&element->Owner());
}

}  // namespace knockabout

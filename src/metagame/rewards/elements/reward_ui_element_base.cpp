/*
 * Binds a reward to its icon, optional text, collect switcher and optional control, and pays it
 * out on request. Initialize must come first, since Refresh and a paying CompleteCollect use the
 * stored reward, which Dispose clears. A subclass can put off the payment by overriding Collect,
 * and then finishes through CompleteCollect.
 */
#include "metagame/rewards/elements/reward_ui_element_base.h"

#include "engine/fields/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/time/delay_manager.h"
#include "framework/ui/elements/screen_control_element_base.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void RewardUIElementBase::Describe(Fields<RewardUIElementBase>& fields) {
    fields.Add("rewardText", &RewardUIElementBase::_rewardText);
    fields.Add("rewardImage", &RewardUIElementBase::_rewardImage).Required();
    fields.Add("collectSwitcher", &RewardUIElementBase::_collectSwitcher);  // On until it is collected.
    fields.Add("controlElementBase", &RewardUIElementBase::_controlElementBase);
    fields.Add("spawnSoundDelay", &RewardUIElementBase::_spawnSoundDelay).AtLeast(0);  // Game seconds.
    fields.Add("spawnSound", &RewardUIElementBase::_spawnSound);
}

SceneObject& RewardUIElementBase::ImageTransform() const {
    return _rewardImage->Owner();
}

Sprite* RewardUIElementBase::GetSprite() const {
    return _rewardImage->GetSprite();
}

void RewardUIElementBase::Initialize(RewardSO& reward) {
    _reward = &reward;
    Refresh();
    _collectSwitcher.SwitchActivity(true);
    if (_controlElementBase) {
        // Made unavailable first, so a repeated Initialize starts the control from the same state
        // as the first.
        _controlElementBase->ForceSwitchAvailability(false);
        TryShowControl();
    }
    if (_spawnSound.empty()) return;
    DelayManager::Instance().ExecuteInTime(this, _spawnSoundDelay,
                                           [this] { SoundManager::Instance().PlaySfx(_spawnSound); });
}

void RewardUIElementBase::Refresh() {
    Display(*_reward);
}

void RewardUIElementBase::Display(const RewardSO& reward) {
    if (_rewardText) _rewardText->SetText(reward.Text());
    // Unlike the text, the image is a required field, so it is used without a check.
    _rewardImage->SetSprite(reward.GetSprite());
}

void RewardUIElementBase::TryShowControl() {
    if (_controlElementBase) _controlElementBase->TryShow();
}

// Raises the event last, with the switcher off and any payment made, so a listener sees the
// finished state.
void RewardUIElementBase::CompleteCollect(bool shouldCollectReward) {
    _collectSwitcher.SwitchActivity(false);
    if (shouldCollectReward) _reward->Collect();
    OnCollected.Raise(*this);
}

}  // namespace knockabout

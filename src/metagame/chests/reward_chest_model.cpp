/*
 * Drives a chest's animator and times its sounds to the motions. `Open` and `Close` only set a
 * trigger and schedule a sound, so they return before the motion is over. The end of the opening
 * is known from the clip's event, which is passed on as `OnChestOpened`; a clip without that event
 * would leave listeners waiting.
 */
#include "metagame/chests/reward_chest_model.h"

#include "engine/animation/animator.h"
#include "engine/fields/fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/time/delay_manager.h"

namespace knockabout {

void RewardChestModel::Describe(Fields<RewardChestModel>& fields) {
    fields.Add("animator", &RewardChestModel::_animator).Required();
    fields.Add("rewardsSpawnPoint", &RewardChestModel::_rewardsSpawnPoint).Required();
    // Game seconds from the start of each motion to its sound.
    fields.Add("dropChestDelay", &RewardChestModel::_dropChestDelay).AtLeast(0);
    fields.Add("openChestDelay", &RewardChestModel::_openChestDelay).AtLeast(0);
    fields.Add("closeChestDelay", &RewardChestModel::_closeChestDelay).AtLeast(0);
    fields.Add("dropChestSound", &RewardChestModel::_dropChestSound);
    fields.Add("openChestSound", &RewardChestModel::_openChestSound);
    fields.Add("closeChestSound", &RewardChestModel::_closeChestSound);
}

void RewardChestModel::Open() {
    _animator->SetTrigger(OpenParameter);
    PlayLater(_openChestSound, _openChestDelay);
}

void RewardChestModel::Close() {
    _animator->SetTrigger(CloseParameter);
    PlayLater(_closeChestSound, _closeChestDelay);
}

void RewardChestModel::OnAnimationEvent(std::string_view name) {
    if (name == "ChestOpened") ChestOpened();
}

void RewardChestModel::PlayLater(const std::string& sound, float delay) {
    // The lambda keeps its own copy of the name, because it runs after this call has returned.
    DelayManager::Instance().ExecuteInTime(this, delay, [sound] { SoundManager::Instance().PlaySfx(sound); });
}

}  // namespace knockabout

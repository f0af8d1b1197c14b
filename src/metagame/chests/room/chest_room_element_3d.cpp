#include "metagame/chests/room/chest_room_element_3d.h"

#include "engine/animation/animator.h"
#include "engine/fields/fields.h"
#include "framework/core/time/delay_manager.h"
#include "gameplay/effects/effects_utils.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void ChestRoomElement3d::Describe(Fields<ChestRoomElement3d>& fields) {
    fields.Inherit<ChestRoomElementBase>();
    fields.Add("animator", &ChestRoomElement3d::_animator).Required();
    fields.Add("openEffect", &ChestRoomElement3d::_openEffect);
    // Game seconds: from the tap to the reward showing, and from one chest's appearing to the next's.
    fields.Add("delayToHideAnimator", &ChestRoomElement3d::_delayToHideAnimator).AtLeast(0);
    fields.Add("showDelay", &ChestRoomElement3d::_showDelay).AtLeast(0);
}

void ChestRoomElement3d::ApplyRewarded(RewardSO& reward, const RewardTypeInfo& info) {
    // Tapped before its turn to appear, it must not be shut again by that.
    _showRoutine.Stop();
    // Paid at the tap, when the room counts the opening, so that no quit in between has the one without the other.
    PayReward(reward);
    _animator->SetTrigger(OpenAnimatorParameter);
    _opening = StartTween(this, _delayToHideAnimator, {}).OnComplete([this, won = Ref(&reward), info] {
        if (_openEffect) _spawnedEffect = EffectsUtils::Spawn(*_openEffect);
        if (won) ShowRewarded(*won, info);
    });
}

void ChestRoomElement3d::SetClosed() {
    // An opening left over from the last visit has been paid; it must not open a chest of this one.
    _opening.Kill();
    ChestRoomElementBase::SetClosed();
    if (_spawnedEffect) std::exchange(_spawnedEffect, nullptr)->DestroyEffectImmediate(true);
    _animator->Restart();
    _showRoutine.Stop();
    _showRoutine = DelayManager::Instance().ExecuteInTime(this, _showDelay * static_cast<float>(Index()),
                                                          [this] { _animator->SetTrigger(ShowAnimatorParameter); });
}

}  // namespace knockabout

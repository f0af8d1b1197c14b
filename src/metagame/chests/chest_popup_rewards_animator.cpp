/*
 * Carries the elements of an opened chest to the player and reports when the last one has been
 * collected. `Play` stores the list and the callback; in the default animator it also starts a
 * routine that spreads the elements over two rows in turn and then calls `CollectReward`. From
 * there each element reports back through its own event, and a shared counter decides when the
 * callback runs.
 */
#include "metagame/chests/chest_popup_rewards_animator.h"

#include "engine/fields/fields.h"
#include "engine/time/tween.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/elements/screen_control_element_base.h"
#include "metagame/rewards/elements/reward_ui_element_base.h"

namespace knockabout {

void ChestPopupRewardsAnimator::Play(Elements rewards, Callback callback) {
    _rewards = std::move(rewards);
    _callback = std::move(callback);
}

void ChestPopupRewardsAnimator::CollectReward() {
    // The count is complete before the first `Collect`, since an element may report from inside
    // that call. Counting up along the way would let the first report reach zero and run the
    // callback early.
    _leftCollectedRewardsCount = static_cast<int>(_rewards.size());
    if (_rewards.empty()) return InvokeCallback();
    // The loop walks a copy, so a callback that ends in a new `Play` can replace the list without
    // breaking the iteration.
    for (const auto& element : Elements(_rewards)) {
        element->OnCollected.Add(this, &ChestPopupRewardsAnimator::RewardCollected);
        element->Collect(true);
    }
}

void ChestPopupRewardsAnimator::RewardCollected(RewardUIElementBase& element) {
    // Unsubscribing first keeps an element that is collected again later from being counted twice.
    element.OnCollected.Remove(this, &ChestPopupRewardsAnimator::RewardCollected);
    if (--_leftCollectedRewardsCount == 0) InvokeCallback();
}

void ChestPopupRewardsAnimatorDefault::Describe(Fields<ChestPopupRewardsAnimatorDefault>& fields) {
    // Game seconds, in the order they pass. A move's delay lies between one reward and the next.
    using Self = ChestPopupRewardsAnimatorDefault;
    fields.Add("delayBeforeStartMove", &Self::_delayBeforeStartMove).AtLeast(0);
    fields.Add("rewardsStartRoot", &Self::_rewardsStartRoot).Required();
    fields.Add("rewardsStartMoveDuration", &Self::_rewardsStartMoveDuration).AtLeast(0);
    fields.Add("rewardsStartMoveCurve", &Self::_rewardsStartMoveCurve);
    fields.Add("rewardsStartMoveDelay", &Self::_rewardsStartMoveDelay).AtLeast(0);
    fields.Add("delayBeforeFinalMove", &Self::_delayBeforeFinalMove).AtLeast(0);
    fields.Add("rewardsFinalRoot", &Self::_rewardsFinalRoot).Required();
    fields.Add("rewardsFinalMoveDuration", &Self::_rewardsFinalMoveDuration).AtLeast(0);
    fields.Add("rewardsFinalMoveCurve", &Self::_rewardsFinalMoveCurve);
    fields.Add("rewardFinalMoveDelay", &Self::_rewardFinalMoveDelay).AtLeast(0);
    fields.Add("collectDelay", &Self::_collectDelay).AtLeast(0);
    fields.Add("hideRewardsDelay", &Self::_hideRewardsDelay).AtLeast(0);
}

void ChestPopupRewardsAnimatorDefault::Play(Elements rewards, Callback callback) {
    // A sequence still running would go on with the new list and collect it a second time.
    StopAllRoutines();
    ChestPopupRewardsAnimator::Play(std::move(rewards), std::move(callback));
    StartRoutine(Animate());
}

Routine ChestPopupRewardsAnimatorDefault::Animate() {
    co_await Seconds{_delayBeforeStartMove};
    co_await SpreadOver(_rewardsStartRoot, _rewardsStartMoveDuration, _rewardsStartMoveCurve, _rewardsStartMoveDelay);
    co_await Seconds{_delayBeforeFinalMove};
    co_await SpreadOver(_rewardsFinalRoot, _rewardsFinalMoveDuration, _rewardsFinalMoveCurve, _rewardFinalMoveDelay);
    co_await Seconds{_collectDelay};
    CollectReward();
    co_await Seconds{_hideRewardsDelay};
    // Rewards that are collected at once have been taken away by now.
    for (const auto& element : Rewards()) {
        if (element && element->ControlElementBase()) element->ControlElementBase()->Hide();
    }
}

Routine ChestPopupRewardsAnimatorDefault::SpreadOver(Ref<RectTransform> row, float duration, Curve curve,
                                                     float interval) {
    const float count = static_cast<float>(Rewards().size());
    for (std::size_t i = 0; i < Rewards().size(); ++i) {
        // The row is cut into equal cells and each reward goes to the middle of its own. For a
        // width of 300 and three rewards the offsets are -100, 0 and 100; a single reward gets 0.
        const float offset = row->Width() * ((static_cast<float>(i) + 0.5f) / count - 0.5f);
        SceneObject* moved = &Rewards()[i]->Owner();
        StartTween(moved, moved->LocalPosition(), row->Owner().LocalPosition() + Axis::Right * offset, duration,
                   [moved](Vector3 position) { moved->SetLocalPosition(position); })
            .SetEase(curve);
        // The wait follows each start, not each landing. With three rewards, an interval of 0.1
        // and a duration of 0.5, the routine ends at about 0.3 while the last reward lands at
        // about 0.7, so the caller's next delay has to cover the rest.
        co_await Seconds{interval};
    }
}

}  // namespace knockabout

#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace knockabout {

class RectTransform;
class RewardUIElementBase;

/// Takes the rewards of an opened chest to the player. This base only collects them, when it is told to.
class ChestPopupRewardsAnimator : public Component {
public:
    using Elements = std::vector<Ref<RewardUIElementBase>>;

    /// `callback` runs once every element has been collected.
    virtual void Play(Elements rewards, Callback callback);
    virtual void CollectReward();
    void RewardCollected(RewardUIElementBase& element);
    void InvokeCallback() const { Invoke(_callback); }

protected:
    const Elements& Rewards() const { return _rewards; }

private:
    Elements _rewards;
    Callback _callback;
    int _leftCollectedRewardsCount = 0;
};

/// Spreads the rewards over one row and then over another, and collects them there. The two rows share their parent's
/// space with the rewards.
class ChestPopupRewardsAnimatorDefault final : public ChestPopupRewardsAnimator {
public:
    static void Describe(Fields<ChestPopupRewardsAnimatorDefault>& fields);

    void Play(Elements rewards, Callback callback) override;

private:
    Routine Animate();
    Routine SpreadOver(Ref<RectTransform> row, float duration, Curve curve, float interval);

    float _delayBeforeStartMove = 0;
    Ref<RectTransform> _rewardsStartRoot;
    float _rewardsStartMoveDuration = 0;
    Curve _rewardsStartMoveCurve;
    float _rewardsStartMoveDelay = 0;
    float _delayBeforeFinalMove = 0;
    Ref<RectTransform> _rewardsFinalRoot;
    float _rewardsFinalMoveDuration = 0;
    Curve _rewardsFinalMoveCurve;
    float _rewardFinalMoveDelay = 0;
    float _collectDelay = 0;
    float _hideRewardsDelay = 0;
};

}  // namespace knockabout

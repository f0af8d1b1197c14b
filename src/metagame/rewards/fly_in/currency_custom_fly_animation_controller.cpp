/*
 * Flies pooled coins to the counter in two stages: each spreads to a random spot, then after its
 * own delay is pushed to the target while it shrinks. Play hooks the caller's callbacks to the
 * first and last coins; the end of a coin's scale tween leads to Arrive, whose DestroyObject
 * raises them. Coins carry their own listeners, so overlapping flights don't mix up their
 * callbacks.
 */
#include "metagame/rewards/fly_in/currency_custom_fly_animation_controller.h"

#include "engine/application.h"
#include "engine/core/random_source.h"
#include "engine/fields/fields.h"
#include "framework/core/pools/pool_manager.h"
#include "framework/core/time/delay_manager.h"
#include "framework/core/utils/vector_utills.h"
#include "framework/ui/ui_tweens.h"
#include "metagame/rewards/fly_in/currency_animation_settings.h"
#include "metagame/rewards/fly_in/currency_ui_object.h"

namespace knockabout {

namespace {

// Relative to the current angle, so a push carries on from wherever the spread left the coin.
Tween TweenTurn(SceneObject& object, float degrees, float duration) {
    const float angle = object.LocalEulerAngles().z;
    return StartTween(&object, angle, angle + degrees, duration,
                      [&object](float value) { VectorUtills::SetZRotation(object, value); });
}

/// Moves along one of the world's axes and leaves the others to other tweens.
Tween TweenAlong(SceneObject& object, int axis, Vector3 target, float duration) {
    return StartTween(&object, object.Position()[axis], target[axis], duration, [&object, axis](float value) {
        // Read afresh at each step, because the tween of the other axis changes it in between; a
        // captured position would undo that movement.
        Vector3 position = object.Position();
        position[axis] = value;
        object.SetPosition(position);
    });
}

void SpreadOut(CurrencyUiObject& coin, const CurrencyCustomFlyAnimationSettings& settings) {
    RandomSource& random = App().Random();
    const float direction = random.Range(0.0f, glm::two_pi<float>());
    // Even in distance rather than in area, so the coins gather toward the middle.
    const float distance = random.Range(0.0f, settings.SpreadOutRadius);
    const float turn = random.Range(-settings.SpreadOutRotation, settings.SpreadOutRotation);

    SceneObject& object = coin.Owner();
    const Vector3 spot = object.Position() + Vector3(std::cos(direction), std::sin(direction), 0) * distance;
    coin.StopTweener();
    coin.CurrentTweeners = {
        TweenTurn(object, turn, settings.SpreadOutDuration).SetRealTime(),
        StartTween(&object, object.Position(), spot, settings.SpreadOutDuration,
                   [&object](Vector3 position) { object.SetPosition(position); })
            .SetEase(settings.SpreadOutCurve)
            .SetRealTime(),
    };
}

}  // namespace

void CurrencyCustomFlyAnimationController::Describe(Fields<CurrencyCustomFlyAnimationController>& fields) {
    using Self = CurrencyCustomFlyAnimationController;
    fields.Inherit<CurrencyAnimationControllerBase>();
    fields.Add("spawnCurrencyRoot", &Self::_spawnCurrencyRoot).Required();
    fields.Add("collideIteractionMulticallInfo", &Self::_collideIteractionMulticallInfo);
    fields.Add("collideSound", &Self::_collideSound);
    fields.Add("collideTaptic", &Self::_collideTaptic);
}

void CurrencyCustomFlyAnimationController::Play(const CurrencyAnimationSpawnInfo& spawnInfo,
                                                const CurrencyAnimationSettingsBase& info, Callback animationCallback,
                                                Callback firstCollideCallback) {
    CurrencyAnimationControllerBase::Play(spawnInfo, info, animationCallback, firstCollideCallback);
    const auto firstArrival = [firstCollideCallback] { Invoke(firstCollideCallback); };
    const auto lastArrival = [self = Ref<const CurrencyAnimationControllerBase>(this), spawnInfo, animationCallback] {
        EndFlight(self, spawnInfo, animationCallback);
    };

    // Null when the settings are of another kind; the count then stays 0 and the callbacks run at
    // once.
    const Ref settings = dynamic_cast<const Settings*>(&info);
    int count = 0;
    if (settings)
        count = spawnInfo.ShouldOverrideSpawnCount ? spawnInfo.OverridenSpawnCount : settings->CurrencyObjectsCount;
    // An overridden count of 0 or less also lands here, so the reward is still paid and the block
    // lifted.
    if (count < 1) {
        firstArrival();
        return lastArrival();
    }

    for (int i = 0; i < count; ++i) {
        const Ref coin = &SpawnCoin(spawnInfo, *settings);
        SpreadOut(*coin, *settings);
        // With a single coin both listeners go on it, and the first arrival is added ahead of the
        // last.
        if (i == 0) coin->OnCurrencyObjectDestroyed.Add(firstArrival);
        if (i == count - 1) coin->OnCurrencyObjectDestroyed.Add(lastArrival);
        // Not a routine of our own: that would stop, reward and all, if the counter were switched off.
        const float delay = settings->DelayBeforePush + static_cast<float>(i) * settings->DelayBetweenPushObjects;
        // A delay of 0.5 with 0.1 between coins pushes the third, i = 2, at 0.5 + 2 * 0.1 = 0.7
        // seconds.
        DelayManager::Instance().ExecuteInTimeUnscaled(this, delay, [this, coin, settings] { Push(*coin, *settings); });
    }
}

CurrencyUiObject& CurrencyCustomFlyAnimationController::SpawnCoin(const CurrencyAnimationSpawnInfo& spawnInfo,
                                                                  const Settings& settings) const {
    SceneObject& coin =
        PoolManager::Instance().GetFromPool(settings.CurrencyTemplate->Owner(), _spawnCurrencyRoot.Get());
    // A coin from the pool may still have the place of its last flight and the scale of 0 that the
    // push ends at, so both are reset before Place.
    coin.SetLocalPosition(Vector3(0));
    coin.SetLocalScale(settings.StartScale);
    Place(coin, spawnInfo);
    return *coin.GetComponent<CurrencyUiObject>();
}

void CurrencyCustomFlyAnimationController::Push(CurrencyUiObject& coin, const Settings& settings) {
    SceneObject& object = coin.Owner();
    // Read once, so a counter that moves during the push isn't followed.
    const Vector3 target = TargetCurrencyPoint().Position();
    // The spread also writes the position and would fight the two axis tweens if it were still
    // running.
    coin.StopTweener();
    TweenAlong(object, 0, target, settings.PushDuration).SetEase(settings.XTransformCurve).SetRealTime();
    TweenAlong(object, 1, target, settings.PushDuration).SetEase(settings.YTransformCurve).SetRealTime();
    // The scale tween lasts as long as the axis tweens, so its completion marks the arrival.
    coin.CurrentTweeners = {
        TweenTurn(object, settings.PushObjectRotation, settings.SpreadOutDuration).SetRealTime(),
        TweenScale(object, Vector3(0), settings.PushDuration)
            .SetEase(settings.ScaleCurve)
            .SetRealTime()
            .OnComplete([self = Ref(this), &coin, settings = Ref(&settings)] { self->Arrive(coin, *settings); }),
    };
}

void CurrencyCustomFlyAnimationController::Arrive(CurrencyUiObject& coin, const Settings& settings) {
    BounceTargetPoint(settings, nullptr);
    coin.DestroyObject();
    // A refusal here only drops the sound and vibration; the coin's listeners have already run in
    // DestroyObject.
    if (MulticallLockerUtils::TryPlay(_collideIteractionMulticallInfo))
        PlayArrivalFeedback(_collideSound, _collideTaptic);
}

}  // namespace knockabout

#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "framework/haptics/impact_feedback.h"

namespace knockabout {

struct CurrencyAnimationSettingsBase;

/// Where the coins of a fly-in start.
struct CurrencyAnimationSpawnInfo {
    Vector3 SpawnPosition{0};
    /// The position is an anchored one in the interface, rather than one in the world.
    bool IsAnchoredPosition = false;
    /// Particles ignore the count.
    bool ShouldOverrideSpawnCount = false;
    int OverridenSpawnCount = 0;
    bool ShouldBlockUi = false;
    /// Keeps the position's depth instead of lying in the canvas.
    bool ShouldUseSpawnZPosition = false;
};

/// Flies a currency to its counter, and bounces the counter.
class CurrencyAnimationControllerBase : public Component {
public:
    static void Describe(Fields<CurrencyAnimationControllerBase>& fields);

    SceneObject& TargetCurrencyPoint() const { return *_targetCurrencyPoint; }
    void SetTargetCurrencyPoint(SceneObject& point) { _targetCurrencyPoint = &point; }

    /// `firstCollideCallback` runs at the first arrival and `animationCallback` at the last. Rewards hang on them, so
    /// each runs exactly once, in that order, even when there is nothing to fly. The base only blocks the input.
    virtual void Play(const CurrencyAnimationSpawnInfo& spawnInfo, const CurrencyAnimationSettingsBase& info,
                      Callback animationCallback, Callback firstCollideCallback) = 0;
    /// Bounces `point`, or without one the counter. Dropped while a bounce is running.
    virtual void BounceTargetPoint(const CurrencyAnimationSettingsBase& info, SceneObject* point);

protected:
    static void Place(SceneObject& flyer, const CurrencyAnimationSpawnInfo& spawnInfo);
    static void PlayArrivalFeedback(const std::string& sound, ImpactFeedback taptic);
    /// `controller` is the one that played the flight, which holds the block that the flight may have put up.
    static void EndFlight(const Ref<const CurrencyAnimationControllerBase>& controller,
                          const CurrencyAnimationSpawnInfo& spawnInfo, const Callback& animationCallback);

private:
    Ref<SceneObject> _targetCurrencyPoint;
    Tween _scaleTargetTween;
};

}  // namespace knockabout

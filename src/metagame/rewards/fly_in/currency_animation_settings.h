#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "framework/haptics/impact_feedback.h"

namespace knockabout {

class CurrencyParticle;
class CurrencyUiObject;

/// How a counter bounces when a coin lands in it.
struct CurrencyAnimationSettingsBase : Asset {
    static void Describe(Fields<CurrencyAnimationSettingsBase>& fields);

    float TargetInteractScale = 1;
    float TargetInteractDuration = 0;
    Curve TargetInteractCurve;
};

/// Coins that spread out, and are then pushed into the counter one by one.
struct CurrencyCustomFlyAnimationSettings final : CurrencyAnimationSettingsBase {
    static void Describe(Fields<CurrencyCustomFlyAnimationSettings>& fields);

    Ref<CurrencyUiObject> CurrencyTemplate;
    int CurrencyObjectsCount = 1;
    Vector3 StartScale{1};

    float SpreadOutRotation = 0;
    float SpreadOutRadius = 0;
    float SpreadOutDuration = 0;
    Curve SpreadOutCurve;

    float DelayBeforePush = 0;
    float DelayBetweenPushObjects = 0;
    float PushDuration = 0;
    float PushObjectRotation = 0;
    Curve XTransformCurve;
    Curve YTransformCurve;
    Curve ScaleCurve;
};

/// A burst of particles that home in on the counter.
struct CurrencyParticleAnimationSettings final : CurrencyAnimationSettingsBase {
    static void Describe(Fields<CurrencyParticleAnimationSettings>& fields);

    Ref<CurrencyParticle> Particle;
    std::string CollideSound;
    ImpactFeedback CollideImpactFeedback = ImpactFeedback::Light;
};

}  // namespace knockabout

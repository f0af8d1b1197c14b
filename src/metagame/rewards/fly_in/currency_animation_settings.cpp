/*
 * Binds the authored fields of the settings assets to their members, with the limits the flights
 * rely on. Both kinds of flight inherit the bounce fields, so BounceTargetPoint can take either.
 */
#include "metagame/rewards/fly_in/currency_animation_settings.h"

#include "engine/fields/fields.h"
#include "metagame/rewards/fly_in/currency_particle.h"
#include "metagame/rewards/fly_in/currency_ui_object.h"

namespace knockabout {

// All times are real seconds, and all angles degrees.

void CurrencyAnimationSettingsBase::Describe(Fields<CurrencyAnimationSettingsBase>& fields) {
    using Self = CurrencyAnimationSettingsBase;
    // An absolute scale for all three axes, not a factor on the counter's own.
    fields.Add("targetInteractScale", &Self::TargetInteractScale).AtLeast(0);
    fields.Add("targetInteractDuration", &Self::TargetInteractDuration).AtLeast(0);
    fields.Add("targetInteractCurve", &Self::TargetInteractCurve);  // Ends at 0, or the counter stays grown.
}

void CurrencyCustomFlyAnimationSettings::Describe(Fields<CurrencyCustomFlyAnimationSettings>& fields) {
    using Self = CurrencyCustomFlyAnimationSettings;
    fields.Inherit<CurrencyAnimationSettingsBase>();
    fields.Add("currencyTemplate", &Self::CurrencyTemplate).Required();
    // Applies only when the spawn info doesn't override the count; an override isn't held to this
    // minimum, and below 1 it flies nothing.
    fields.Add("currencyObjectsCount", &Self::CurrencyObjectsCount).AtLeast(1);
    fields.Add("startScale", &Self::StartScale);
    // The limit each way of a random turn: 30 gives anything from -30 to 30.
    fields.Add("spreadOutRotation", &Self::SpreadOutRotation).AtLeast(0);
    fields.Add("spreadOutRadius", &Self::SpreadOutRadius).AtLeast(0);  // In the world, where a screen is 10 tall.
    fields.Add("spreadOutDuration", &Self::SpreadOutDuration).AtLeast(0);
    fields.Add("spreadOutCurve", &Self::SpreadOutCurve);
    // Counted from the start of the flight, not from the end of the spread, so a value below the
    // spread's duration cuts the spread short.
    fields.Add("delayBeforePush", &Self::DelayBeforePush).AtLeast(0);
    fields.Add("delayBetweenPushObjects", &Self::DelayBetweenPushObjects).AtLeast(0);
    fields.Add("pushDuration", &Self::PushDuration).AtLeast(0);
    fields.Add("pushObjectRotation", &Self::PushObjectRotation);
    // Different curves for x and y bend the path; equal ones give a straight line.
    fields.Add("xTransformCurve", &Self::XTransformCurve);
    fields.Add("yTransformCurve", &Self::YTransformCurve);
    fields.Add("scaleCurve", &Self::ScaleCurve);  // 0 is the start scale, 1 is gone.
}

void CurrencyParticleAnimationSettings::Describe(Fields<CurrencyParticleAnimationSettings>& fields) {
    using Self = CurrencyParticleAnimationSettings;
    fields.Inherit<CurrencyAnimationSettingsBase>();
    fields.Add("particle", &Self::Particle).Required();
    fields.Add("collideSound", &Self::CollideSound);
    fields.Add("collideImpactFeedback", &Self::CollideImpactFeedback);
}

}  // namespace knockabout

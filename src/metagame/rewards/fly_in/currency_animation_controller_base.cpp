/*
 * Holds what the flights share: blocking input, placing what flies, bouncing the counter, arrival
 * feedback and the closing step. A derived Play calls the base one first, then must reach
 * EndFlight exactly once, which lifts the block and reports the last arrival. The bounce tween
 * belongs to the controller, so overlapping flights share one bounce.
 */
#include "metagame/rewards/fly_in/currency_animation_controller_base.h"

#include "engine/fields/fields.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/utils/vector_utills.h"
#include "framework/haptics/taptic_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/ui_tweens.h"
#include "metagame/rewards/fly_in/currency_animation_settings.h"

namespace knockabout {

void CurrencyAnimationControllerBase::Describe(Fields<CurrencyAnimationControllerBase>& fields) {
    fields.Add("targetCurrencyPoint", &CurrencyAnimationControllerBase::_targetCurrencyPoint).Required();
}

void CurrencyAnimationControllerBase::Play(const CurrencyAnimationSpawnInfo& spawnInfo,
                                           const CurrencyAnimationSettingsBase& /*info*/,
                                           Callback /*animationCallback*/, Callback /*firstCollideCallback*/) {
    if (spawnInfo.ShouldBlockUi) ScreensManager::Instance().BlockUi(*this);
}

void CurrencyAnimationControllerBase::BounceTargetPoint(const CurrencyAnimationSettingsBase& info, SceneObject* point) {
    // A bounce started midway would take the half-grown scale as its resting size, and the counter
    // would end up too big.
    if (_scaleTargetTween.IsActive()) return;
    _scaleTargetTween = TweenScale(point ? *point : TargetCurrencyPoint(), Vector3(info.TargetInteractScale),
                                   info.TargetInteractDuration)
                            .SetEase(info.TargetInteractCurve)
                            .SetRealTime();
}

void CurrencyAnimationControllerBase::Place(SceneObject& flyer, const CurrencyAnimationSpawnInfo& spawnInfo) {
    if (!spawnInfo.IsAnchoredPosition) {
        flyer.SetPosition(spawnInfo.SpawnPosition);
    } else if (auto* rect = flyer.GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(Vector2(spawnInfo.SpawnPosition));
    } else {
        // Without a RectTransform the anchored x and y become local ones, and the spawn depth is
        // dropped here.
        flyer.SetLocalPosition({Vector2(spawnInfo.SpawnPosition), 0});
    }
    // Comes after the placing, because SetPosition writes all three coordinates and would bring
    // the depth back.
    if (!spawnInfo.ShouldUseSpawnZPosition) VectorUtills::SetZPosition(flyer, 0);
}

void CurrencyAnimationControllerBase::PlayArrivalFeedback(const std::string& sound, ImpactFeedback taptic) {
    if (!sound.empty()) SoundManager::Instance().PlaySfx(sound);
    TapticManager::Instance().Impact(taptic);
}

// Static, with a reference to the controller that may be empty, so the callback still runs after
// the controller has gone.
void CurrencyAnimationControllerBase::EndFlight(const Ref<const CurrencyAnimationControllerBase>& controller,
                                                const CurrencyAnimationSpawnInfo& spawnInfo,
                                                const Callback& animationCallback) {
    // A block whose holder has gone lapses by itself.
    if (spawnInfo.ShouldBlockUi && controller) ScreensManager::Instance().UnBlockUi(*controller);
    Invoke(animationCallback);
}

}  // namespace knockabout

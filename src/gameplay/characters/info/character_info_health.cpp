/*
 * Draws health as two fills, one that jumps to the new value and one that catches up later. Each
 * change of health arrives in RefreshHealth, which stops a catch-up still under way before it sets
 * the leading bar. The lagging bar is then set at once, or moved by a tween after a delay.
 */
#include "gameplay/characters/info/character_info_health.h"

#include "engine/fields/fields.h"
#include "engine/ui/image.h"
#include "framework/core/time/delay_manager.h"
#include "framework/ui/ui_tweens.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/health_component.h"

namespace knockabout {

void CharacterInfoHealth::Describe(Fields<CharacterInfoHealth>& fields) {
    fields.Add("currentHealthBar", &CharacterInfoHealth::_currentHealthBar).Required();
    fields.Add("fallingHealthBar", &CharacterInfoHealth::_fallingHealthBar).Required();
    fields.Add("changeFillTime", &CharacterInfoHealth::_changeFillTime).AtLeast(0);    // Game seconds.
    fields.Add("changeFillDelay", &CharacterInfoHealth::_changeFillDelay).AtLeast(0);  // Real seconds.
}

void CharacterInfoHealth::SetTarget(CharacterBase* target) {
    _target = target;
}

void CharacterInfoHealth::Initialize() {
    HealthComponent& health = _target->GetHealthComponent();
    // Before the health component is initialised this can still be -1, which would spoil the fill
    // computed from it.
    _startHealth = health.CurrentStartHealth();
    health.OnHealthChanged.Add(this, &CharacterInfoHealth::OnHealthChanged);
    RefreshHealth(_startHealth, false);
}

void CharacterInfoHealth::Dispose() {
    if (_target) _target->GetHealthComponent().OnHealthChanged.Remove(this, &CharacterInfoHealth::OnHealthChanged);
    StopAll();
}

void CharacterInfoHealth::RefreshHealth(float newValue, bool isAnimate, Callback callback) {
    StopAll();
    const float fill = newValue / _startHealth;
    // Compared before either bar moves. A drop from 10 to 7 of 10 puts the current bar at 0.7
    // while the falling one lags; healing swaps the roles, so the falling bar jumps ahead.
    const bool isHealing = fill > _currentHealthBar->FillAmount();
    (isHealing ? _fallingHealthBar : _currentHealthBar)->SetFillAmount(fill);
    const Ref<Image> lagging = isHealing ? _currentHealthBar : _fallingHealthBar;

    if (!isAnimate) {
        lagging->SetFillAmount(fill);
        return Invoke(callback);
    }
    // Values are captured by copy because this runs after RefreshHealth has returned. If the delay
    // is stopped, no tween is made.
    _catchUpStart = DelayManager::Instance().ExecuteInTimeUnscaled(this, _changeFillDelay, [=, this] {
        _catchUp = TweenFill(*lagging, fill, _changeFillTime).OnComplete(callback);
    });
}

void CharacterInfoHealth::StopAll() {
    _catchUpStart.Stop();
    _catchUp.Kill();
}

}  // namespace knockabout

#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

class CharacterBase;
class Image;

/// A health bar with a second one behind it that lags, so that the size of a hit can be read.
class CharacterInfoHealth final : public Component, public IFullInititable {
public:
    static void Describe(Fields<CharacterInfoHealth>& fields);

    CharacterBase* Target() const { return _target; }
    void SetTarget(CharacterBase* target);
    /// The health that fills the bar.
    float StartHealth() const { return _startHealth; }
    void SetStartHealth(float health) { _startHealth = health; }

    /// After the target's health has been initialised.
    void Initialize() override;
    /// The bars stay as they are.
    void Dispose() override;

    /// `callback` runs when the lagging bar has caught up.
    void RefreshHealth(float newValue, bool isAnimate, Callback callback = {});
    void StopAll();

private:
    void OnHealthChanged(float newValue) { RefreshHealth(newValue, true); }

    Ref<Image> _currentHealthBar;
    Ref<Image> _fallingHealthBar;
    float _changeFillTime = 0;
    float _changeFillDelay = 0;

    Ref<CharacterBase> _target;
    float _startHealth = 1;
    RoutineHandle _catchUpStart;
    Tween _catchUp;
};

}  // namespace knockabout

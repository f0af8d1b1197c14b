#pragma once

#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

class Animator;
class CharactersComboSkinController;

/// Poses the robot that is only on show.
class PlayerCharacterVisualAnimatorController final : public Component, public IFullInititable {
public:
    static void Describe(Fields<PlayerCharacterVisualAnimatorController>& fields);

    Animator& GetAnimator() const { return *_animator; }

    void Initialize() override {}
    void Dispose() override {}

private:
    Ref<Animator> _animator;
};

/// The player's robot as the menu and the shop show it: all looks and no physics.
class PlayerCharacterVisual final : public Component, public IFullInititable {
public:
    static void Describe(Fields<PlayerCharacterVisual>& fields);

    CharactersComboSkinController& ComboSkinController() const { return *_comboSkinController; }
    PlayerCharacterVisualAnimatorController& GetAnimatorController() const { return *_animatorController; }

    void Initialize() override;
    void Dispose() override;

private:
    Ref<CharactersComboSkinController> _comboSkinController;
    Ref<PlayerCharacterVisualAnimatorController> _animatorController;
};

}  // namespace knockabout

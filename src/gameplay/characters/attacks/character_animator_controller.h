#pragma once

#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_id.h"
#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

class Animator;

/// Sits beside the fighter's animator and turns the attack clips' events into ours.
class CharacterAnimationHandler final : public Component, public IAnimationEventReceiver {
public:
    Event<> OnAttackStarted;
    Event<> OnAttackFinished;

    void StartAttack() { OnAttackStarted.Raise(); }
    void FinishAttack() { OnAttackFinished.Raise(); }
    void OnAnimationEvent(std::string_view name) override;
};

/// The fighter's animator has one state, whose clip is swapped for each attack. It is off in between, when the balancer
/// has the body to itself.
class CharacterAnimatorController final : public Component, public IFullInititable {
public:
    /// The clip slot that every attack replaces.
    static constexpr std::string_view AnimationName = "Attack";
    static constexpr AnimatorId SpeedAnimation{"SpeedAnimation"};

    static void Describe(Fields<CharacterAnimatorController>& fields);
    void FillDefaults() override;

    void Initialize() override;
    void Dispose() override {}

    CharacterAnimationHandler& AnimationHandler() const { return *_animationHandler; }
    void SetAnimation(const AnimationClip& clip) { SetClip(AnimationName, clip); }
    void SetClip(std::string_view name, const AnimationClip& clip);
    void SetAnimationSpeed(float speed);
    void SwitchAvailability(bool isActive);
    /// Nothing without a dance clip.
    void SetDanceAnimation();

private:
    Ref<Animator> _animator;
    Ref<CharacterAnimationHandler> _animationHandler;
    Ref<AnimationClip> _winDanceAnimation;
};

}  // namespace knockabout

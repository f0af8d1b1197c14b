#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"

namespace knockabout::AnimatorUtills {

/// The triggers of everything that appears and disappears with an animation.
namespace AnimatorConstants {
inline constexpr char ShowKey[] = "Show";
inline constexpr char HideKey[] = "Hide";
}  // namespace AnimatorConstants

/// A parameter with its value, ready to be handed to any number of animators.
struct AnimatorParameter {
    explicit AnimatorParameter(std::string name) : Name(std::move(name)) {}
    virtual ~AnimatorParameter() = default;

    virtual void PushToAnimator(Animator& animator) const = 0;

    std::string Name;
};

template <class T, void (Animator::*Set)(AnimatorId, T)>
struct ValueParameter final : AnimatorParameter {
    ValueParameter(std::string name, T value) : AnimatorParameter(std::move(name)), Value(value) {}

    void PushToAnimator(Animator& animator) const override { (animator.*Set)(Name, Value); }

    T Value;
};

using Bool = ValueParameter<bool, &Animator::SetBool>;
using Float = ValueParameter<float, &Animator::SetFloat>;
using Int = ValueParameter<int, &Animator::SetInteger>;

struct Trigger final : AnimatorParameter {
    using AnimatorParameter::AnimatorParameter;

    void PushToAnimator(Animator& animator) const override { animator.SetTrigger(Name); }
};

namespace AnimatorHelper {

inline void AnimatorsSet(const std::vector<Ref<Animator>>& animators, const AnimatorParameter& parameter) {
    for (Animator* animator : animators) {
        if (animator) parameter.PushToAnimator(*animator);
    }
}

}  // namespace AnimatorHelper

}  // namespace knockabout::AnimatorUtills

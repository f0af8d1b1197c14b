#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"

namespace knockabout {

/// A way into a state. Everything that it names must hold; if it names nothing, it waits for the end of the clip.
struct AnimatorTransition {
    std::string To;
    std::optional<AnimatorId> Trigger;
    /// Parameters and the values they must have.
    std::map<AnimatorId, float> Conditions;
    /// How much of the clip must have been played, from 0 to 1.
    std::optional<float> ExitTime;
};

struct AnimatorState {
    std::string Name;
    AnimatorId Tag;
    Ref<AnimationClip> Clip;
    /// Owns `Clip` when that is spelt out in the state.
    std::shared_ptr<AnimationClip> OwnClip;
    float Speed = 1;
    std::optional<AnimatorId> SpeedParameter;
    /// Seconds over which it takes over from the pose it finds.
    float Blend = 0;
    /// The way in from every state.
    std::optional<AnimatorTransition> Entry;
    /// The ways out, of which the first that is open is taken.
    std::vector<AnimatorTransition> Transitions;
    std::vector<std::shared_ptr<StateBehaviour>> Behaviours;
};

/// The states that an `Animator` moves between. It starts in the first. See docs/animation.md.
class AnimatorController final : public Asset {
public:
    static void Describe(Fields<AnimatorController>& fields);

    const std::vector<AnimatorState>& States() const { return _states; }
    const AnimatorState* FindState(AnimatorId name) const;
    /// 0 unless the controller says otherwise.
    float StartValue(AnimatorId parameter) const;

    void Validate() const override;

private:
    void ReadStates(const ContentValue& content);

    std::vector<AnimatorState> _states;
    std::map<AnimatorId, float> _parameters;
};

}  // namespace knockabout

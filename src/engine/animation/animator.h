#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/state_behaviour.h"

namespace knockabout {

class AnimationClip;
class AnimatorController;
class ClipPlayback;
struct AnimatorState;
struct AnimatorTransition;

/// Plays a controller's states on its object and those below. Every time it is switched on it starts afresh in the
/// first state; switched off, it leaves the fields as they are. Parameters and overrides last through both.
/// Clip events go to the `IAnimationEventReceiver`s on its object.
class Animator final : public AnimationPlayer {
public:
    static void Describe(Fields<Animator>& fields);

    /// A trigger waits until a transition takes it. Of several that could be taken the latest wins, and taking one
    /// drops those that were set before it. Switching the animator off drops them all.
    void SetTrigger(AnimatorId trigger);
    void ResetTrigger(AnimatorId trigger);

    float GetFloat(AnimatorId parameter) const;
    int GetInteger(AnimatorId parameter) const { return static_cast<int>(GetFloat(parameter)); }
    bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0; }
    void SetFloat(AnimatorId parameter, float value);
    void SetInteger(AnimatorId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }

    /// From its next start on, the state named `slot` plays `clip`; none gives it back its own.
    void OverrideClip(AnimatorId slot, const AnimationClip* clip);
    void ClearOverrides() { _overrides.clear(); }

    /// Back to the start of the first state, without triggers. Nothing while it is switched off.
    void Restart();
    /// Empty while it is switched off.
    std::string_view StateName() const;
    AnimatorStateInfo StateInfo() const;

    /// This animator's own copies of the states' behaviours. They exist also while it is switched off.
    template <class T>
    std::vector<T*> GetBehaviours() {
        std::vector<T*> found;
        for (const Behaviour& behaviour : Behaviours()) {
            if (auto* wanted = dynamic_cast<T*>(behaviour.Instance.get())) found.push_back(wanted);
        }
        return found;
    }

    void Advance(float seconds) override;
    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Behaviour {
        const AnimatorState* State;
        std::shared_ptr<StateBehaviour> Instance;
    };

    bool IsBehind() const override { return _isBehind; }
    const AnimatorState& FirstState() const;
    const std::vector<Behaviour>& Behaviours();
    void Notify(const AnimatorState& state, void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&));
    void Begin(const AnimatorState& state);
    void PlayClip(float seconds);
    void TakeTransitions();
    const AnimatorTransition* NextTransition();
    const AnimatorTransition* OpenTransition(const AnimatorId* trigger) const;
    bool IsOpen(const AnimatorTransition& transition, const AnimatorId* trigger) const;

    Ref<AnimatorController> _controller;
    Ref<AnimationClip> _onlyClip;

    std::map<AnimatorId, float> _parameters;
    std::vector<AnimatorId> _triggers;  ///< The oldest first.
    std::map<AnimatorId, Ref<const AnimationClip>> _overrides;
    std::vector<Behaviour> _behaviours;

    const AnimatorState* _state = nullptr;
    Ref<const AnimationClip> _clip;
    std::shared_ptr<ClipPlayback> _playback;
    float _clipTime = 0;
    float _timeInState = 0;
    /// Counts starts and stops, to tell whether game code that we called has caused one.
    int _run = 0;
    bool _hasAnnouncedState = false;
    bool _isPoseFinal = false;
    bool _isBehind = false;
};

}  // namespace knockabout

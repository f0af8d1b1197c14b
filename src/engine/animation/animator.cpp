/*
 * Runs a state machine over animation clips and writes the current clip's pose to the objects it
 * animates. An advance takes the open transitions, plays the clip, then takes those that its new
 * time has opened. Hooks and clip events run inside these calls and may restart or disable the
 * animator, so `_run` is raised whenever a state begins or is dropped, and callers compare it to
 * learn that their state is gone. A lone clip plays in a blank state and takes no transitions.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_playback.h"
#include "engine/core/log.h"
#include "engine/fields/fields.h"

namespace knockabout {
namespace {

/// States without length that lead to each other would otherwise never let the frame end.
constexpr int MaxTransitionsAtOnce = 8;

float SpeedMultiplierOf(const AnimatorState& state, const Animator& animator) {
    return state.SpeedParameter ? animator.GetFloat(*state.SpeedParameter) : 1;
}

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Inherit<AnimationPlayer>();
    fields.Add("controller", &Animator::_controller);
    fields.Add("clip", &Animator::_onlyClip);  // In place of a controller, for one that only ever plays this.
}

void Animator::Validate() const {
    if (!_controller == !_onlyClip) RefuseField("controller", "give either a controller or a clip");

    const auto checkAddresses = [this](const char* field, const AnimationClip* clip) {
        if (!clip) return;
        for (const AnimationTrack& track : clip->Tracks()) {
            if (AnimatedField::Bind(Owner(), track.Address())) continue;
            RefuseField(field, fmt::format("animates {}, which {} does not have", track.Address(), Owner().Name()));
        }
    };
    checkAddresses("clip", _onlyClip);
    if (!_controller) return;
    for (const AnimatorState& state : _controller->States()) checkAddresses("controller", state.Clip);
}

void Animator::SetTrigger(AnimatorId trigger) {
    // Taking out an earlier copy keeps each trigger once, at the place of its latest setting,
    // which `NextTransition` searches first.
    ResetTrigger(trigger);
    _triggers.push_back(trigger);
    _isBehind = true;
}

void Animator::ResetTrigger(AnimatorId trigger) {
    std::erase(_triggers, trigger);
}

float Animator::GetFloat(AnimatorId parameter) const {
    const auto found = _parameters.find(parameter);
    if (found != _parameters.end()) return found->second;
    return _controller ? _controller->StartValue(parameter) : 0;
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    _parameters[parameter] = value;
    _isBehind = true;
}

// Takes effect when a state named `slot` next begins; the clip that is playing now goes on. A null
// clip brings back the state's own.
void Animator::OverrideClip(AnimatorId slot, const AnimationClip* clip) {
    _overrides[slot] = clip;
}

void Animator::Restart() {
    if (!_state) return;
    _triggers.clear();
    // Makes the enter hooks run again, though the exit hooks are not called.
    _hasAnnouncedState = false;
    Begin(FirstState());
}

std::string_view Animator::StateName() const {
    return _state ? std::string_view(_state->Name) : std::string_view();
}

AnimatorStateInfo Animator::StateInfo() const {
    if (!_state) return {};
    // `_clipTime` is never wrapped, so a looping clip of 2 s stands at a normalized time of 1.5
    // after 3 s.
    const float length = _clip ? _clip->Length() : 0;
    const auto within = [this](const std::string& owner) { return AnimatorId(owner + '.' + _state->Name); };
    return {.NameHash = _state->Name,
            .PathHash = _controller ? within(_controller->Name()) : _state->Name,
            .FullPathHash = _controller ? within(_controller->ResourcePath()) : _state->Name,
            .TagHash = _state->Tag,
            .NormalizedTime = length > 0 ? _clipTime / length : 1,
            .Length = length,
            .Speed = _state->Speed,
            .SpeedMultiplier = SpeedMultiplierOf(*_state, *this),
            .IsLooping = _clip && _clip->IsLooping()};
}

void Animator::OnEnable() {
    AnimationPlayer::OnEnable();
    _hasAnnouncedState = false;
    Begin(FirstState());
}

void Animator::OnDisable() {
    if (_playback) _playback->Cancel();
    _playback.reset();
    _state = nullptr;
    _triggers.clear();
    ++_run;
}

void Animator::Advance(float seconds) {
    // Cleared before the work, so that a trigger set by a hook during it marks the animator as
    // behind again.
    _isBehind = false;
    TakeTransitions();
    const int run = _run;
    PlayClip(seconds);
    if (run == _run) TakeTransitions();
}

const AnimatorState& Animator::FirstState() const {
    // Static because `_state` keeps its address.
    static const AnimatorState withoutController;
    return _controller ? _controller->States().front() : withoutController;
}

const std::vector<Animator::Behaviour>& Animator::Behaviours() {
    if (!_behaviours.empty() || !_controller) return _behaviours;
    for (const AnimatorState& state : _controller->States()) {
        for (const std::shared_ptr<StateBehaviour>& original : state.Behaviours) {
            _behaviours.push_back({&state, std::static_pointer_cast<StateBehaviour>(CopyRecord(original.get(), {}))});
        }
    }
    return _behaviours;
}

void Animator::Notify(const AnimatorState& state, void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&)) {
    // Taken once, so every behaviour is told of the same state even if one of them starts another.
    const AnimatorStateInfo info = StateInfo();
    for (const Behaviour& behaviour : Behaviours()) {
        if (behaviour.State == &state) Log::Guard([&] { (*behaviour.Instance.*hook)(*this, info); });
    }
}

void Animator::Begin(const AnimatorState& state) {
    ++_run;
    if (_playback) _playback->Cancel();
    const auto replacement = _overrides.find(state.Name);
    _state = &state;
    _clip = _controller ? state.Clip : _onlyClip;
    if (replacement != _overrides.end() && replacement->second) _clip = replacement->second;
    _clipTime = 0;
    _timeInState = 0;
    _isPoseFinal = false;
    _isBehind = true;
    _playback = _clip ? std::make_shared<ClipPlayback>(*_clip, Owner()) : nullptr;
}

void Animator::PlayClip(float seconds) {
    if (!_state) return;
    _timeInState += seconds;
    // Speed scales the clip's time but not the time in the state, which the blend runs on. A
    // negative product counts as 0 and holds the clip still.
    _clipTime += seconds * std::max(_state->Speed * SpeedMultiplierOf(*_state, *this), 0.0f);
    if (!_playback || _isPoseFinal) return;

    // With a blend of 0.2 s, 0.1 s in the state gives a weight of 0.5. A blend of 0 never reaches
    // the division.
    const float weight = _timeInState < _state->Blend ? Evaluate(Ease::InOutSine, _timeInState / _state->Blend) : 1;
    // Once the last pose is written, the fields belong to the game again.
    _isPoseFinal = !_clip->IsLooping() && _clipTime >= _clip->Length() && weight == 1;
    // An event raised in `AdvanceTo` may begin another state and reset `_playback`; this copy
    // keeps the object alive until the call returns. Nothing here may touch the state's fields
    // afterwards, as they may belong to the new state.
    const std::shared_ptr<ClipPlayback> playback = _playback;
    playback->AdvanceTo(_clipTime, weight);
}

void Animator::TakeTransitions() {
    for (int taken = 0; _state && taken < MaxTransitionsAtOnce; ++taken) {
        const int run = _run;
        if (!std::exchange(_hasAnnouncedState, true)) Notify(*_state, &StateBehaviour::OnStateEnter);
        // Even a state that is left at once writes its first pose and raises its first events.
        if (run == _run && _timeInState == 0) PlayClip(0);
        if (run != _run) return;

        const AnimatorTransition* transition = NextTransition();
        if (!transition) return;
        const AnimatorState& target = *_controller->FindState(transition->To);
        // A trigger that leads back to the current state replays its clip without exit and enter
        // hooks; a transition without a trigger that does so calls both.
        if (&target != _state || !transition->Trigger) {
            Notify(*_state, &StateBehaviour::OnStateExit);
            if (run != _run) return;
            _hasAnnouncedState = false;
        }
        Begin(target);
    }
}

const AnimatorTransition* Animator::NextTransition() {
    if (!_controller) return nullptr;
    for (auto trigger = _triggers.rbegin(); trigger != _triggers.rend(); ++trigger) {
        const AnimatorTransition* transition = OpenTransition(&*trigger);
        if (!transition) continue;
        // Drops the used trigger and those set before it. If A, B and C were set in turn and C
        // opens nothing but B does, A and B go and C stays waiting.
        _triggers.erase(_triggers.begin(), trigger.base());
        return transition;
    }
    return OpenTransition(nullptr);
}

const AnimatorTransition* Animator::OpenTransition(const AnimatorId* trigger) const {
    // The state's own transitions go first, in their listed order, and only then the entries of
    // the controller's states.
    for (const AnimatorTransition& transition : _state->Transitions) {
        if (IsOpen(transition, trigger)) return &transition;
    }
    for (const AnimatorState& state : _controller->States()) {
        // Only a trigger restarts the current state; a condition would do so for as long as it holds.
        if (state.Entry && (trigger || &state != _state) && IsOpen(*state.Entry, trigger)) return &*state.Entry;
    }
    return nullptr;
}

bool Animator::IsOpen(const AnimatorTransition& transition, const AnimatorId* trigger) const {
    // Transitions with a trigger are weighed only against that trigger, those without one only
    // once no trigger has opened a way.
    if (trigger ? transition.Trigger != *trigger : transition.Trigger.has_value()) return false;
    // With an exit time of 0.9 and a clip of 2 s, the way opens at 1.8 s. Without a clip the exit
    // time is ignored.
    if (transition.ExitTime && _clip && _clipTime < *transition.ExitTime * _clip->Length()) return false;
    return std::ranges::all_of(transition.Conditions,
                               [this](const auto& condition) { return GetFloat(condition.first) == condition.second; });
}

}  // namespace knockabout

/*
 * Turns a controller's content into a list of states, their transitions and the start values of
 * parameters, and looks these up by name. The shorthands registered in `Describe` feed the
 * readers, which refuse bad input at the entry that holds it. Whether a transition's target exists
 * is checked only in `Validate`, since a state may name one that is read after it. The order of
 * the states matters, because an animator starts in the first.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/fields/fields.h"

namespace knockabout {
namespace {

/// Reads `{State: 2, IsOpen: true}`.
void ReadParameters(const ContentValue& content, std::map<AnimatorId, float>& values) {
    for (const ContentValue& entry : content.Entries()) {
        // A switch is stored as 1 or 0, the form that `Animator::SetBool` uses too, so switches
        // and numbers share one map.
        const bool isSwitch = entry.Text() == "true" || entry.Text() == "false";
        values[entry.Key()] = isSwitch ? static_cast<float>(entry.As<bool>()) : entry.As<float>();
    }
}

float ReadAtLeastZero(const ContentValue& content) {
    const auto number = content.As<float>();
    if (number < 0) content.Refuse("must be at least 0");
    return number;
}

AnimatorTransition ReadTransition(const ContentValue& content) {
    AnimatorTransition transition;
    for (const ContentValue& entry : content.Entries()) {
        if (entry.Key() == "to") {
            transition.To = entry.Text();
        } else if (entry.Key() == "on") {
            transition.Trigger = entry.Text();
        } else if (entry.Key() == "if") {
            ReadParameters(entry, transition.Conditions);
        } else if (entry.Key() == "at") {
            transition.ExitTime = ReadAtLeastZero(entry);
        } else {
            entry.Refuse("no such field");
        }
    }
    // With `to` alone, a transition waits for the end of the clip. `at: 0` counts as given and
    // stays 0, because the test asks whether there is an exit time and not how large it is.
    if (!transition.Trigger && transition.Conditions.empty() && !transition.ExitTime) transition.ExitTime = 1;
    return transition;
}

AnimatorState ReadState(const ContentValue& content) {
    AnimatorState state;
    state.Name = content.Key();
    // `on` and `if` share one entry transition, made by whichever is read first, so with both
    // present both must hold. With neither, `Entry` stays empty.
    const auto entryTransition = [&]() -> AnimatorTransition& {
        if (!state.Entry) state.Entry.emplace().To = state.Name;
        return *state.Entry;
    };

    for (const ContentValue& entry : content.Entries()) {
        const std::string& key = entry.Key();
        if (key == "clip") {
            state.Clip = entry.As<Ref<AnimationClip>>();
        } else if (key == "on") {
            entryTransition().Trigger = entry.Text();
        } else if (key == "if") {
            ReadParameters(entry, entryTransition().Conditions);
        } else if (key == "next") {
            // Short for a transition at the end of the clip. It lines up with those from
            // `transitions` in the order of reading, which decides when several are open.
            state.Transitions.push_back({entry.Text(), {}, {}, 1.0f});
        } else if (key == "transitions") {
            for (const ContentValue& item : entry.Items()) state.Transitions.push_back(ReadTransition(item));
        } else if (key == "speed" && std::isupper(static_cast<unsigned char>(entry.Text()[0]))) {
            // A capital first letter marks a parameter: `speed: Pace` sets `SpeedParameter`, while
            // `speed: 1.5` sets `Speed`.
            state.SpeedParameter = entry.Text();
        } else if (key == "speed") {
            state.Speed = ReadAtLeastZero(entry);
        } else if (key == "tag") {
            state.Tag = entry.Text();
        } else if (key == "blend") {
            state.Blend = ReadAtLeastZero(entry);
        } else if (key == "behaviours") {
            state.Behaviours = entry.As<std::vector<std::shared_ptr<StateBehaviour>>>();
            if (std::ranges::count(state.Behaviours, nullptr) > 0) entry.Refuse("has an empty item");
        } else {
            // A key that is no field of a state is read as a field of a clip spelt out in place,
            // which the first such key creates.
            if (!state.OwnClip) state.OwnClip = std::make_shared<AnimationClip>();
            FieldsOf<AnimationClip>().ReadField(state.OwnClip.get(), key, entry);
        }
    }
    if (state.Clip && state.OwnClip) content.Refuse("names a clip and spells one out as well");
    // `OwnClip` is shared, so this pointer stays valid when the state is copied or moved into the
    // list.
    if (state.OwnClip) state.Clip = state.OwnClip.get();
    return state;
}

}  // namespace

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.AddShorthand("parameters", [](AnimatorController& controller, const ContentValue& content) {
        ReadParameters(content, controller._parameters);
    });
    fields.AddShorthand(
        "states", [](AnimatorController& controller, const ContentValue& content) { controller.ReadStates(content); });
}

// The result points into the list, so it must not be kept across another reading of states.
const AnimatorState* AnimatorController::FindState(AnimatorId name) const {
    const auto found = std::ranges::find_if(_states, [&](const AnimatorState& state) { return name == state.Name; });
    return found == _states.end() ? nullptr : &*found;
}

float AnimatorController::StartValue(AnimatorId parameter) const {
    const auto found = _parameters.find(parameter);
    return found == _parameters.end() ? 0 : found->second;
}

void AnimatorController::Validate() const {
    if (_states.empty()) RefuseField("states", "must be set");
    for (const AnimatorState& state : _states) {
        const std::string field = "states." + state.Name;
        // `Entry` needs no such check, as it leads to its own state.
        for (const AnimatorTransition& transition : state.Transitions) {
            if (!FindState(transition.To)) RefuseField(field, fmt::format("no state named \"{}\"", transition.To));
        }
        if (state.OwnClip) CheckMember(ValueTypeOf<AnimationClip>(), state.OwnClip.get(), field);
        for (std::shared_ptr<StateBehaviour> behaviour : state.Behaviours) {
            CheckMember(ValueTypeOf<std::shared_ptr<StateBehaviour>>(), &behaviour, field + ".behaviours");
        }
    }
}

void AnimatorController::ReadStates(const ContentValue& content) {
    for (const ContentValue& entry : content.Entries()) {
        // A state whose name is in the list already is replaced as a whole but keeps its place, so
        // redefining the first state leaves it the first.
        const auto inherited = std::ranges::find(_states, entry.Key(), &AnimatorState::Name);
        if (inherited == _states.end()) {
            _states.push_back(ReadState(entry));
        } else {
            *inherited = ReadState(entry);
        }
    }
}

}  // namespace knockabout

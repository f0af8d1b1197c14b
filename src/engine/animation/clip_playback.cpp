/*
 * Binds a clip's tracks to the fields they address, then writes poses for a running time and
 * raises the events that it passes. What the fields held is captured once, on construction, and
 * serves blending, gaps in a track and `Restore`. The time counts on through the loops, and the
 * next event is kept beside it as an index and a loop number.
 */
#include "engine/animation/clip_playback.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace knockabout {
namespace {

/// A very short or very fast loop skips its events rather than hold up the frame.
constexpr int MaxLoopsAtOnce = 16;

}  // namespace

ClipPlayback::ClipPlayback(const AnimationClip& clip, SceneObject& root) : _clip(clip), _root(&root) {
    _bindings.reserve(clip.Tracks().size());
    for (const AnimationTrack& track : clip.Tracks()) {
        const std::optional<AnimatedField> field = AnimatedField::Bind(root, track.Address());
        if (!field) {
            Log::Error("The clip \"{}\" finds no {} on {}", clip.Name(), track.Address(), root.Name());
        } else if (field->Channels() > 0) {
            _bindings.push_back({&track, *field, field->Get(), nullptr});
        } else {
            _bindings.push_back({&track, *field, Vector4(0), field->Snapshot()});
        }
    }
}

void ClipPlayback::Seek(float time) {
    _time = time;
    _eventLoop = Loops() ? std::floor(time / _clip.Length()) : 0;
    const float timeInLoop = time - _eventLoop * _clip.Length();
    // Relies on events sorted by time. With a length of 2, `Seek(5)` gives loop 2 and 1 second
    // into it, and an event at exactly 1 is still to come.
    _nextEvent =
        std::ranges::lower_bound(_clip.Events(), timeInLoop, {}, &AnimationEvent::Time) - _clip.Events().begin();
}

void ClipPlayback::AdvanceTo(float time, float weight) {
    _time = time;
    WritePose(weight);
    RaiseDueEvents();
}

void ClipPlayback::WritePose(float weight) const {
    // A loop is back at its first pose when the time equals the length, whereas other clips hold
    // their last pose from there on.
    const float time = Loops() ? std::fmod(_time, _clip.Length()) : std::min(_time, _clip.Length());
    for (const auto& [track, field, startNumbers, startValue] : _bindings) {
        if (_isCancelled) return;
        if (startValue) {
            // These values cannot be mixed, so the weight plays no part. Where the track has none,
            // the field gets back its start value.
            const void* value = track->ValueAt(time);
            field.Assign(value ? value : startValue.get());
            continue;
        }
        Vector4 numbers = track->NumbersAt(time, _clip.DefaultEase(), startNumbers);
        if (weight < 1 && track->IsContinuous()) {
            numbers = glm::mix(track->NearestTo(numbers, startNumbers), numbers, weight);
        }
        field.Set(numbers);
    }
}

void ClipPlayback::Restore() const {
    for (auto binding = _bindings.rbegin(); binding != _bindings.rend(); ++binding) {
        if (binding->StartValue) {
            binding->Field.Assign(binding->StartValue.get());
        } else {
            binding->Field.Set(binding->StartNumbers);
        }
    }
}

void ClipPlayback::RaiseDueEvents() {
    const std::vector<AnimationEvent>& events = _clip.Events();
    for (int loops = 0; !_isCancelled && _root && !events.empty();) {
        if (_nextEvent == events.size()) {
            if (!Loops()) return;
            // The seventeenth wrap within one call skips ahead to the present.
            if (++loops > MaxLoopsAtOnce) return Seek(_time);
            _nextEvent = 0;
            ++_eventLoop;
        }
        const AnimationEvent& event = events[_nextEvent];
        // With a length of 2, an event at 0.5 in loop 1 is due at 2.5.
        if (_eventLoop * _clip.Length() + event.Time > _time) return;
        // Moves on before the receivers run, so one that causes another advance does not get the
        // same event twice.
        ++_nextEvent;
        for (IAnimationEventReceiver* receiver : _root->GetComponents<IAnimationEventReceiver>()) {
            Log::Guard([&] { receiver->OnAnimationEvent(event.Name); });
        }
    }
}

}  // namespace knockabout

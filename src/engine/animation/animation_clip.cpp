/*
 * Gathers tracks and events from content and keeps the latest moment they reach, which serves as
 * the length when none is written. Tracks are replaced one by one by address, while a list of
 * events replaces the earlier list whole. Validation needs the sorted events and the final length,
 * so it must run after both are read.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/fields/fields.h"

namespace knockabout {

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::_length).AtLeast(0);  // Seconds; 0 ends it at the last key or event.
    fields.Add("loop", &AnimationClip::_isLooping);
    fields.Add("ease", &AnimationClip::_ease);
    fields.AddShorthand("tracks", [](AnimationClip& clip, const ContentValue& content) {
        for (const ContentValue& entry : content.Entries()) clip.SetTrack(AnimationTrack::Read(entry));
    });
    fields.AddShorthand("events", [](AnimationClip& clip, const ContentValue& content) { clip.ReadEvents(content); });
}

float AnimationClip::Length() const {
    return _length > 0 ? _length : _lastMoment;
}

void AnimationClip::Validate() const {
    // The events are sorted, so the last one speaks for all of them.
    if (!_events.empty() && _events.back().Time > Length()) RefuseField("events", "lie beyond the clip's length");
}

void AnimationClip::SetTrack(AnimationTrack track) {
    // Must come before the moves below, which empty the track that `EndTime` reads.
    Reach(track.EndTime());
    const auto same = std::ranges::find(_tracks, track.Address(), &AnimationTrack::Address);
    if (same == _tracks.end()) {
        _tracks.push_back(std::move(track));
    } else {
        *same = std::move(track);
    }
}

void AnimationClip::Reach(float time) {
    _lastMoment = std::max(_lastMoment, time);
}

void AnimationClip::ReadEvents(const ContentValue& content) {
    _events.clear();
    for (const ContentValue& entry : content.Entries()) {
        const float time = ReadTime(entry, entry.Key());
        Reach(time);
        for (const ContentValue& name : entry.IsList() ? entry.Items() : std::vector{entry}) {
            _events.push_back({time, name.Text()});
        }
    }
    // Stable, so names that share a time stay in the order they were written.
    std::ranges::stable_sort(_events, {}, &AnimationEvent::Time);
}

}  // namespace knockabout

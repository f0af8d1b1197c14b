/*
 * Reads a timeline's clips, sounds, markers and spans of activity, and puts them into the order in
 * which a player walks through them. Spans become ordinary switch tracks of the timeline's own
 * clip, while the rest is kept in lists of its own. The readers append in the order of the
 * content, `FillDefaults` sorts by time, and `Validate` relies on that order.
 */
#include "engine/animation/timeline.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/fields/fields.h"
#include "engine/scene/scene_object.h"

namespace knockabout {
namespace {

/// The items of a list, or else the value itself.
std::vector<ContentValue> OneOrMany(const ContentValue& content) {
    return content.IsList() ? content.Items() : std::vector{content};
}

/// Reads `1.5` (from then on), `[1.5, 2]`, or a list of such pairs.
std::vector<Vector2> ReadSpans(const ContentValue& content) {
    if (content.IsScalar()) return {{ReadTime(content, content.Text()), std::numeric_limits<float>::infinity()}};

    const std::vector<ContentValue> items = content.Items();
    std::vector<Vector2> spans;
    // A list that begins with a plain value is itself one pair: `[1.5, 2]` gives one span, and
    // `[[1, 2], [3, 4]]` gives two.
    for (const ContentValue& item : !items.empty() && items.front().IsScalar() ? std::vector{content} : items) {
        const auto span = item.As<Vector2>();
        // Spans may touch but not overlap, and none may be empty or begin before 0: `[[1, 2], [2,
        // 3]]` passes, while `[[1, 3], [2, 4]]` is refused.
        if (span.x < (spans.empty() ? 0 : spans.back().y) || span.y <= span.x) {
            item.Refuse("expected [from, to] spans by rising time");
        }
        spans.push_back(span);
    }
    return spans;
}

}  // namespace

void TimelineClip::Describe(Fields<TimelineClip>& fields) {
    fields.Add("clip", &TimelineClip::Clip).Required();
    fields.Add("on", &TimelineClip::Target);
    fields.Add("at", &TimelineClip::Start).AtLeast(0);  // Seconds into the timeline.
    fields.Add("until", &TimelineClip::Until);          // Cuts it short, or ends a loop.
    fields.Add("speed", &TimelineClip::Speed).Above(0);
    fields.Add("blend", &TimelineClip::Blend).AtLeast(0);  // Seconds over which it takes over from the pose it finds.
}

float TimelineClip::End() const {
    // A blend longer than the clip keeps it going until the blend is done: from 1, a length of 2
    // at speed 2 with a blend of 1.5 ends at 2.5. A looping clip without `until` counts with a
    // single pass.
    return Until.value_or(Start + std::max(Clip->Length() / Speed, Blend));
}

void TimelineSound::Describe(Fields<TimelineSound>& fields) {
    fields.Add("clip", &TimelineSound::Clip).Required();
    fields.Add("volume", &TimelineSound::Volume).Between(0, 1);
}

void Timeline::Describe(Fields<Timeline>& fields) {
    fields.Inherit<AnimationClip>();
    fields.Add("props", &Timeline::_props);
    fields.Add("clips", &Timeline::_clips);
    fields.AddShorthand("active",
                        [](Timeline& timeline, const ContentValue& content) { timeline.ReadActivity(content); });
    fields.AddShorthand("sounds",
                        [](Timeline& timeline, const ContentValue& content) { timeline.ReadSounds(content); });
    fields.AddShorthand("markers",
                        [](Timeline& timeline, const ContentValue& content) { timeline.ReadMarkers(content); });
}

float Timeline::Duration() const {
    float duration = Length();
    for (const TimelineClip& clip : _clips) duration = std::max(duration, clip.End());
    return duration;
}

void Timeline::FillDefaults() {
    // The sorting is stable, so entries with equal times keep the order in which they were
    // written. For clips this decides which is played later and wins.
    std::ranges::stable_sort(_clips, {}, &TimelineClip::Start);
    std::ranges::stable_sort(_sounds, {}, &TimelineSound::Time);
    std::ranges::stable_sort(_markers, {}, &TimedMarker::Time);
}

void Timeline::Validate() const {
    AnimationClip::Validate();
    if (std::ranges::any_of(_props, std::logical_not())) RefuseField("props", "has an empty item");
    // Repeating is up to the player, which starts a new performance for each round.
    if (IsLooping()) RefuseField("loop", "belongs on the TimelinePlayer");
    // The list is sorted, so checking the last marker covers the others.
    if (!_markers.empty() && _markers.back().Time > Duration())
        RefuseField("markers", "lie beyond the timeline's length");
    for (const TimelineClip& clip : _clips) {
        // Only an `until` before `at` can cause this, as the length and the blend do not count
        // backwards.
        if (clip.End() < clip.Start) RefuseField("clips", "one ends before it starts");
    }
}

void Timeline::ReadActivity(const ContentValue& content) {
    for (const ContentValue& entry : content.Entries()) {
        // An object's spans become one track, addressed by its name with `/active` behind it.
        SetTrack(AnimationTrack::Switch(entry.Key() + "/active", ReadSpans(entry)));
    }
}

void Timeline::ReadSounds(const ContentValue& content) {
    for (const ContentValue& entry : content.Entries()) {
        for (const ContentValue& item : OneOrMany(entry)) {
            // A map can set the volume too, whereas a bare clip plays at the default of 1.
            TimelineSound sound =
                item.IsMap() ? item.As<TimelineSound>() : TimelineSound{.Clip = item.As<Ref<AudioClip>>()};
            if (!sound.Clip) item.Refuse("names no clip");
            // The time is the entry's key, so sounds that start together stand in a list below one
            // key.
            sound.Time = ReadTime(entry, entry.Key());
            Reach(sound.Time);
            _sounds.push_back(sound);
        }
    }
}

void Timeline::ReadMarkers(const ContentValue& content) {
    for (const ContentValue& entry : content.Entries()) {
        for (const ContentValue& item : OneOrMany(entry)) {
            // Markers are keyed by time like the sounds, and several at one moment are later
            // delivered in the order of their list.
            _markers.push_back({ReadTime(entry, entry.Key()), item.As<std::shared_ptr<TimelineMarker>>()});
            if (!_markers.back().Marker) item.Refuse("names no marker");
            Reach(_markers.back().Time);
        }
    }
}

}  // namespace knockabout

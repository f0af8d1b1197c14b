#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace knockabout {

class AudioClip;
class SceneObject;

/// A moment of a timeline that the game wants to hear of. Derive from it and register the type.
class TimelineMarker : public Described {
public:
    /// Whether it is also delivered when playing starts after its time.
    virtual bool IsRetroactive() const { return false; }
};

/// A component that hears the markers of the timeline that plays on its own object.
class ITimelineReceiver {
public:
    virtual ~ITimelineReceiver() = default;

    /// It may stop or restart the player.
    virtual void OnMarker(const TimelineMarker& marker) = 0;
};

/// A clip that is played on one of the timeline's objects.
struct TimelineClip {
    static void Describe(Fields<TimelineClip>& fields);

    float End() const;

    Ref<AnimationClip> Clip;
    std::string Target;  ///< Empty for the player's own object.
    float Start = 0;
    std::optional<float> Until;
    float Speed = 1;
    float Blend = 0;
};

struct TimelineSound {
    static void Describe(Fields<TimelineSound>& fields);

    float Time = 0;
    Ref<AudioClip> Clip;
    float Volume = 1;
};

struct TimedMarker {
    float Time = 0;
    std::shared_ptr<TimelineMarker> Marker;
};

/// A choreography for a `TimelinePlayer`: a clip of its own, and on top of it other clips, spans in which objects are
/// active, sounds, markers, and the props that it brings along. See docs/animation.md.
class Timeline final : public AnimationClip {
public:
    static void Describe(Fields<Timeline>& fields);

    /// `Length`, or the end of the last clip if that is later.
    float Duration() const;
    const std::vector<Ref<SceneObject>>& Props() const { return _props; }
    // These three are sorted by time.
    const std::vector<TimelineClip>& Clips() const { return _clips; }
    const std::vector<TimelineSound>& Sounds() const { return _sounds; }
    const std::vector<TimedMarker>& Markers() const { return _markers; }

    void FillDefaults() override;
    void Validate() const override;

private:
    void ReadActivity(const ContentValue& content);
    void ReadSounds(const ContentValue& content);
    void ReadMarkers(const ContentValue& content);

    std::vector<Ref<SceneObject>> _props;
    std::vector<TimelineClip> _clips;
    std::vector<TimelineSound> _sounds;
    std::vector<TimedMarker> _markers;
};

}  // namespace knockabout

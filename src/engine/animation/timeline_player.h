#pragma once

#include <memory>

#include "engine/animation/animation_system.h"

namespace knockabout {

class Timeline;

/// Plays a timeline on its object and those below, and holds the last pose at the end. Markers go to the
/// `ITimelineReceiver`s on its object. Switching it off stops it.
class TimelinePlayer final : public AnimationPlayer {
public:
    static void Describe(Fields<TimelinePlayer>& fields);

    const Timeline* GetTimeline() const { return _timeline; }
    /// Stops what is playing. None is allowed; `Play` then does nothing.
    void SetTimeline(const Timeline* timeline);

    /// Starts over from `time`, from the objects as they were before it last played. The first pose is written at once.
    void Play(float time = 0);
    /// Gives every field back what it held before, silences the sounds and removes the props.
    void Stop();
    /// Holds the pose until the next `Play`.
    void Pause() { _isPaused = true; }
    bool IsPlaying() const;
    /// In seconds.
    float Time() const;

    bool IsAudioMuted() const { return _isAudioMuted; }
    /// Takes effect at once, and leaves the time where it is.
    void SetAudioMuted(bool isMuted);

    void Advance(float seconds) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    class Performance;

    Ref<const Timeline> _timeline;
    bool _playsOnEnable = false;
    bool _isLooping = false;

    bool _isPaused = false;
    bool _isAudioMuted = false;
    std::shared_ptr<Performance> _performance;
};

}  // namespace knockabout

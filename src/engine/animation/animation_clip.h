#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_track.h"
#include "engine/content/asset.h"

namespace knockabout {

/// A component that hears the events of the clips that play on its own object.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;

    /// Every receiver on the object hears every event, and ignores the names it does not know. It may switch the
    /// animator off or start another state; the clip's remaining events are then dropped.
    virtual void OnAnimationEvent(std::string_view name) = 0;
};

struct AnimationEvent {
    float Time = 0;
    std::string Name;
};

/// Keys for any number of fields below one object, and named events between them. See docs/animation.md.
class AnimationClip : public Asset {
public:
    static void Describe(Fields<AnimationClip>& fields);

    /// In seconds: as written, or else up to the last key or event.
    float Length() const;
    bool IsLooping() const { return _isLooping; }
    /// For the keys and tracks that name none.
    KeyEase DefaultEase() const { return _ease; }
    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }
    /// By rising time.
    const std::vector<AnimationEvent>& Events() const { return _events; }

    void Validate() const override;

protected:
    /// Takes the place of a track with the same address, which a base may have brought.
    void SetTrack(AnimationTrack track);
    /// Makes room for something that happens at `time`.
    void Reach(float time);

private:
    void ReadEvents(const ContentValue& content);

    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
    KeyEase _ease;
    float _length = 0;
    float _lastMoment = 0;
    bool _isLooping = false;
};

}  // namespace knockabout

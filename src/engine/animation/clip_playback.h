#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/animated_field.h"

namespace knockabout {

/// One run of a clip on the objects below a root. It remembers what the fields held when it began. Writing a field or
/// raising an event runs game code, so whoever advances it holds a share of it meanwhile.
class ClipPlayback {
public:
    /// Logs an error for each track that finds no field, and goes on without it.
    ClipPlayback(const AnimationClip& clip, SceneObject& root);

    /// Moves to `time` without raising the events that lie before it.
    void Seek(float time);
    /// Moves on to `time`, writes the pose, and raises the events that were passed.
    void AdvanceTo(float time, float weight = 1);
    /// With a weight below 1, the pose is mixed with the one the playback began in.
    void WritePose(float weight = 1) const;
    /// Gives the fields back what they held at the beginning.
    void Restore() const;
    /// From now on it writes and raises nothing, even if it is in the middle of doing so.
    void Cancel() { _isCancelled = true; }

private:
    struct Binding {
        const AnimationTrack* Track;
        AnimatedField Field;
        Vector4 StartNumbers;
        std::shared_ptr<void> StartValue;
    };

    bool Loops() const { return _clip.IsLooping() && _clip.Length() > 0; }
    void RaiseDueEvents();

    const AnimationClip& _clip;
    Ref<SceneObject> _root;
    std::vector<Binding> _bindings;
    float _time = 0;  ///< Seconds played so far, counting every loop.
    // The next event to raise, and the loop in which it lies.
    std::size_t _nextEvent = 0;
    float _eventLoop = 0;
    bool _isCancelled = false;
};

}  // namespace knockabout

#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace knockabout {

class AudioSourceUnit;
class Collider;

/// A sound effect that grows louder as the level's camera comes near.
class Sound3dSfxSource final : public Component {
public:
    static void Describe(Fields<Sound3dSfxSource>& fields);
    void FillDefaults() override;

    /// Plays one of its sounds, in place of the one that is playing.
    void Play(bool loop);
    void Stop();
    bool IsPlaying() const { return _unit; }
    void SetSounds(const std::vector<std::string>& newSounds, bool isReplace);

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { Stop(); }

private:
    void RefreshVolume();

    std::vector<std::string> _sounds;
    Curve _volumeCurve;
    Ref<Collider> _sourceCollider;
    bool _loop = false;

    Ref<AudioSourceUnit> _unit;
    float _volume = 0;
    float _size = 0;
};

}  // namespace knockabout

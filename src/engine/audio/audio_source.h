#pragma once

#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/scene/component.h"

namespace knockabout {

/// Plays one clip at a time for its object, and falls silent when the object is switched off.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    const AudioClip* Clip() const { return _clip; }
    /// Takes effect with the next `Play`, as does the output group.
    void SetClip(const AudioClip* clip);
    void SetOutput(AudioMixerGroup group) { _output = std::move(group); }

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    /// False while paused.
    bool IsPlaying() const { return _voice.IsPlaying(); }
    /// Seconds into the clip.
    float Time() const { return _voice.Time(); }

    /// Starts from the beginning. Without a clip it only stops what was playing.
    void Play();
    /// Plays a clip over whatever is playing; only `Stop` and `Pause` reach it afterwards.
    void PlayOneShot(const AudioClip& clip);
    void Stop();
    void Pause() { SetIsPaused(true); }
    void Resume() { SetIsPaused(false); }

    void OnDisable() override { Stop(); }

private:
    void SetIsPaused(bool isPaused);

    Ref<const AudioClip> _clip;
    float _volume = 1;
    bool _loop = false;
    AudioMixerGroup _output;
    AudioVoice _voice;
    std::vector<AudioVoice> _oneShots;
};

}  // namespace knockabout

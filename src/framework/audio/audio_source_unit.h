#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "framework/audio/playback_settings.h"

namespace knockabout {

/// One voice of the sound pool. It is free, playing, fading out or paused.
class AudioSourceUnit final : public Component {
public:
    static void Describe(Fields<AudioSourceUnit>& fields);

    AudioSource& GetAudioSource() const { return *_audioSource; }

    /// The name of its clip; empty without one.
    std::string_view Name() const;
    bool IsPlaying() const { return _audioSource->IsPlaying(); }
    bool IsStopping() const { return _isStopping; }
    bool IsFree() const { return !IsPlaying() && !_isStopping && !_isPaused; }
    bool IsPaused() const { return _isPaused; }

    /// Without a clip, the unit is left silent.
    void Play(const AudioClip* clip, const PlaybackSettings& settings = {});
    void PlayOneShot(const AudioClip& clip) { _audioSource->PlayOneShot(clip); }
    /// A safe stop fades out over a few frames. Ignored while another stop is running.
    void Stop(bool isSafe);
    void Pause();
    void Resume();

    /// Runs once, when the next stop has finished.
    void SetOnStopped(Callback callback) { _onStopped = std::move(callback); }

private:
    Routine StopRoutine(bool isSafe);

    Ref<AudioSource> _audioSource;
    Callback _onStopped;
    bool _isStopping = false;
    bool _isPaused = false;
};

}  // namespace knockabout

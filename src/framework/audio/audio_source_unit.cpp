/*
 * Drives one audio source and tracks whether it is stopping or paused, which together with the
 * source's playing state decides if the unit is free. Stopping runs as a routine, so a fade can
 * spread over frames.
 */
#include "framework/audio/audio_source_unit.h"

#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/fields/fields.h"

namespace knockabout {
namespace {

/// The share of its starting volume that a fading sound loses in every frame.
constexpr float FadeStep = 0.2f;

}  // namespace

void AudioSourceUnit::Describe(Fields<AudioSourceUnit>& fields) {
    fields.Add("audioSource", &AudioSourceUnit::_audioSource).Required();
}

std::string_view AudioSourceUnit::Name() const {
    const AudioClip* clip = _audioSource->Clip();
    return clip ? clip->Name() : std::string_view();
}

void AudioSourceUnit::Play(const AudioClip* clip, const PlaybackSettings& settings) {
    _audioSource->SetClip(clip);
    settings.ApplySettings(*_audioSource);
    _audioSource->Play();
}

void AudioSourceUnit::Stop(bool isSafe) {
    if (!_isStopping) StartRoutine(StopRoutine(isSafe));
}

void AudioSourceUnit::Pause() {
    _audioSource->Pause();
    _isPaused = true;
}

void AudioSourceUnit::Resume() {
    _audioSource->Resume();
    _isPaused = false;
}

// Each step is a fifth of the starting volume: from 0.5 it falls by 0.1 a frame, for about five
// frames. An unsafe stop skips the loop.
Routine AudioSourceUnit::StopRoutine(bool isSafe) {
    _isStopping = true;
    const float volume = _audioSource->Volume();
    const float step = FadeStep * volume;
    while (isSafe && step > 0 && _audioSource->Volume() > 0) {
        _audioSource->SetVolume(_audioSource->Volume() - step);
        co_await NextFrame();
    }
    _audioSource->Stop();
    _audioSource->SetVolume(volume);
    // The callback is cleared before it runs, so it can set a new one for the next stop.
    Invoke(std::exchange(_onStopped, nullptr));
    _isStopping = false;
}

}  // namespace knockabout

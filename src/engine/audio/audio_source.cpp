/*
 * Plays clips through the application's audio system and keeps handles to their voices: a main
 * one, which `Play` replaces, and the one-shots that sound over it. Volume and loop are stored for
 * the next start and also passed to the main voice, while one-shots keep the volume they began
 * with.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/fields/fields.h"

namespace knockabout {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::_clip);
    fields.Add("volume", &AudioSource::_volume).Between(0, 1);
    fields.Add("loop", &AudioSource::_loop);
}

void AudioSource::SetClip(const AudioClip* clip) {
    _clip = clip;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    _voice.SetVolume(_volume);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    _voice.SetLoop(loop);
}

void AudioSource::Play() {
    // Otherwise the new handle would replace the old one and leave its sound playing out of reach.
    _voice.Stop();
    if (_clip) _voice = App().Audio().Play(*_clip, {.Volume = _volume, .Loop = _loop, .Output = _output});
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    // Finished handles are dropped only here, before each new one-shot.
    std::erase_if(_oneShots, [](const AudioVoice& voice) { return voice.IsOver(); });
    _oneShots.push_back(App().Audio().Play(clip, {.Volume = _volume, .Output = _output}));
}

void AudioSource::Stop() {
    _voice.Stop();
    for (const AudioVoice& voice : _oneShots) voice.Stop();
}

void AudioSource::SetIsPaused(bool isPaused) {
    _voice.SetIsPaused(isPaused);
    for (const AudioVoice& voice : _oneShots) voice.SetIsPaused(isPaused);
}

}  // namespace knockabout

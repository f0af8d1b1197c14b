/*
 * Keeps the voices that are playing and moves their clocks by the application's time. The system
 * owns each voice's state, and an `AudioVoice` refers to it weakly, so its setters do nothing once
 * `Advance` has let the voice go. Stop, pause and loop go straight into the channel that the bus
 * shares, while a volume waits for `Advance` to turn it into gain. Without an output the same
 * bookkeeping runs, but no samples are ordered.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_bus.h"
#include "engine/audio/speaker.h"
#include "engine/audio/synth/tone.h"
#include "engine/audio/synthesis_queue.h"

namespace knockabout {
namespace {

constexpr std::size_t HistoryLength = 256;

}  // namespace

struct VoiceState {
    float Gain() const { return std::clamp(Volume, 0.0f, 1.0f) * Output.Gain(); }

    float Length;
    float Time;
    float Volume;
    AudioMixerGroup Output;
    /// Holds the voice's switches, whether or not a speaker is listening to it.
    std::shared_ptr<SoundChannel> Channel = std::make_shared<SoundChannel>();
};

bool AudioVoice::IsPlaying() const {
    return !IsOver() && !_state.lock()->Channel->IsPaused;
}

bool AudioVoice::IsOver() const {
    const auto voice = _state.lock();
    return !voice || voice->Channel->IsStopped;
}

float AudioVoice::Time() const {
    const auto voice = _state.lock();
    return voice ? voice->Time : 0;
}

void AudioVoice::SetVolume(float volume) const {
    if (const auto voice = _state.lock()) voice->Volume = volume;
}

void AudioVoice::SetLoop(bool loop) const {
    if (const auto voice = _state.lock()) voice->Channel->IsLooping = loop;
}

void AudioVoice::SetIsPaused(bool isPaused) const {
    if (const auto voice = _state.lock()) voice->Channel->IsPaused = isPaused;
}

void AudioVoice::Stop() const {
    if (const auto voice = _state.lock()) voice->Channel->IsStopped = true;
}

// Members are destroyed in reverse order, so the card goes before the bus it was opened on.
struct AudioSystem::Output {
    SynthesisQueue Synthesis;
    SoundBus Bus;
    std::optional<Speaker> Card;
};

AudioSystem::AudioSystem(bool usesSpeaker) : _output(usesSpeaker ? std::make_unique<Output>() : nullptr) {}

AudioSystem::~AudioSystem() = default;

AudioVoice AudioSystem::Play(const AudioClip& clip, const AudioPlayback& playback) {
    const auto voice = std::make_shared<VoiceState>(VoiceState{.Length = clip.Length(),
                                                               .Time = std::max(playback.StartTime, 0.0f),
                                                               .Volume = playback.Volume,
                                                               .Output = playback.Output});
    _voices.push_back(voice);
    if (_history.size() == HistoryLength) _history.pop_front();
    _history.push_back(clip.Name());

    SoundChannel& channel = *voice->Channel;
    channel.IsLooping = playback.Loop;
    if (_output) {
        // Must come before the channel takes `_samples`, which is empty until the clip's first
        // order.
        Prepare(clip);
        channel.Clip = clip._samples;
        channel.Gain = channel.HeardGain = voice->Gain();
        channel.Position = static_cast<std::size_t>(voice->Time * SampleRate);
        _output->Bus.Add(voice->Channel);
    }
    return AudioVoice(voice);
}

void AudioSystem::Prepare(const AudioClip& clip) {
    if (_output && !clip._samples) clip._samples = _output->Synthesis.Order(clip);
}

void AudioSystem::Advance(float realSeconds) {
    // The sound card is left alone until the game really runs.
    if (_output && !_output->Card && !_output->Card.emplace(_output->Bus).IsOpen()) _output.reset();
    // The first frame back takes all the time spent in the background, where the sounds stood still.
    if (std::exchange(_wasSuspended, false)) realSeconds = 0;

    std::erase_if(_voices, [realSeconds](const std::shared_ptr<VoiceState>& voice) {
        SoundChannel& channel = *voice->Channel;
        channel.Gain = voice->Gain();
        if (!channel.IsPaused) voice->Time += realSeconds;
        // With a length of 2, a time of 2.1 wraps to 0.1, so a looping voice never reaches the end
        // test below. A length of 0 is left out because `fmod` would give NaN, which no comparison
        // ends; such a voice is let go at once.
        if (channel.IsLooping && voice->Length > 0) voice->Time = std::fmod(voice->Time, voice->Length);
        // A voice that has run its time is let go, not stopped: the speaker is always a little behind.
        return channel.IsStopped || voice->Time >= voice->Length;
    });
}

void AudioSystem::SetIsSuspended(bool isSuspended) {
    // The application passes false just before `Advance`, so a plain assignment would lose the
    // suspension before `Advance` could skip the time it took.
    _wasSuspended |= isSuspended;
    if (_output && _output->Card) _output->Card->SetIsPaused(isSuspended);
}

}  // namespace knockabout

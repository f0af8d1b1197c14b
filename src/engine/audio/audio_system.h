#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace knockabout {

class AudioClip;
struct VoiceState;

struct AudioPlayback {
    float Volume = 1;
    bool Loop = false;
    /// Seconds into the clip.
    float StartTime = 0;
    AudioMixerGroup Output;
};

/// A sound that was started. An empty or finished handle is harmless, and dropping it lets the sound play on.
class AudioVoice {
public:
    AudioVoice() = default;
    explicit AudioVoice(std::weak_ptr<VoiceState> state) : _state(std::move(state)) {}

    /// False while paused.
    bool IsPlaying() const;
    bool IsOver() const;
    /// Seconds into the clip.
    float Time() const;

    void SetVolume(float volume) const;
    void SetLoop(bool loop) const;
    void SetIsPaused(bool isPaused) const;
    void Stop() const;

private:
    std::weak_ptr<VoiceState> _state;
};

/// Plays clips. What is playing, and how far it has got, follows the application's real time and not the sound card,
/// so the game behaves the same with no speaker at all.
class AudioSystem {
public:
    explicit AudioSystem(bool usesSpeaker);
    ~AudioSystem();

    AudioVoice Play(const AudioClip& clip, const AudioPlayback& playback = {});
    /// Has the clip rendered in the background, so that it is on time when it is first played.
    void Prepare(const AudioClip& clip);

    /// The names of the latest clips started, oldest first.
    const std::deque<std::string>& History() const { return _history; }

    /// Called by the application once a frame.
    void Advance(float realSeconds);
    /// Holds every sound while the game is in the background or behind an advertisement.
    void SetIsSuspended(bool isSuspended);

private:
    struct Output;

    std::unique_ptr<Output> _output;
    std::vector<std::shared_ptr<VoiceState>> _voices;
    std::deque<std::string> _history;
    bool _wasSuspended = false;
};

}  // namespace knockabout

#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace knockabout {

/// A clip's sound. The synthesis thread fills it and then raises `IsReady`; after that nobody changes it.
struct ClipSamples {
    std::vector<float> Samples;
    std::atomic<bool> IsReady = false;
};

/// One sound on its way to the speaker. The game turns the knobs; the rest belongs to the audio thread.
struct SoundChannel {
    std::shared_ptr<const ClipSamples> Clip;
    std::atomic<float> Gain = 1;
    std::atomic<bool> IsLooping = false;
    std::atomic<bool> IsPaused = false;
    std::atomic<bool> IsStopped = false;

    std::size_t Position = 0;
    /// Follows `Gain` over a block of samples, so that no change clicks.
    float HeardGain = 1;
};

/// Sums the playing sounds through a limiter. `Add` and `Render` may be called from different threads.
class SoundBus {
public:
    void Add(std::shared_ptr<SoundChannel> channel);

    /// Writes the next samples, all of them between -1 and 1 however much is playing.
    void Render(std::span<float> output);

private:
    void Limit(std::span<float> output);

    std::mutex _mutex;
    std::vector<std::shared_ptr<SoundChannel>> _channels;
    float _limiterGain = 1;
};

}  // namespace knockabout

/*
 * Mixes the playing channels into one block of samples and holds the sum within range. `Render`
 * clears the block, lets each channel add itself under the lock, and drops those that report they
 * are done. The limiter then runs outside the lock, because its gain is touched by `Render` alone,
 * so two threads must not call `Render` at once.
 */
#include "engine/audio/sound_bus.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/tone.h"

namespace knockabout {
namespace {

/// The limiter turns the mix down to this level, and bends what slips past it into the room above.
constexpr float Threshold = 0.8f;
constexpr float Ceiling = 0.98f;
// The share of the remaining distance that the gain covers at each sample: 1/44.1 when turning
// down, 1/6615 when recovering.
constexpr float AttackRate = 1 / (0.001f * SampleRate);
constexpr float ReleaseRate = 1 / (0.15f * SampleRate);

/// False when the channel has nothing more to say.
bool MixChannel(SoundChannel& channel, std::span<float> output) {
    const bool isStopped = channel.IsStopped;
    // `Samples` may be read only once `IsReady` is seen to be true.
    if (!channel.Clip->IsReady) return !isStopped;
    const bool isHeld = isStopped || channel.IsPaused;
    if (isHeld && channel.HeardGain == 0) return !isStopped;

    const std::span<const float> samples = channel.Clip->Samples;
    const bool isLooping = channel.IsLooping && !samples.empty();
    const float targetGain = isHeld ? 0 : channel.Gain.load();
    const float gainStep = (targetGain - channel.HeardGain) / static_cast<float>(output.size());
    for (float& sum : output) {
        if (channel.Position >= samples.size()) {
            if (!isLooping) return false;
            channel.Position = 0;
        }
        channel.HeardGain += gainStep;
        sum += samples[channel.Position++] * channel.HeardGain;
    }
    // Rounded steps may miss the target, and the early return above needs a `HeardGain` of exactly
    // 0.
    channel.HeardGain = targetGain;
    return !isStopped;
}

}  // namespace

void SoundBus::Add(std::shared_ptr<SoundChannel> channel) {
    const std::scoped_lock lock(_mutex);
    _channels.push_back(std::move(channel));
}

void SoundBus::Render(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_channels, [output](const auto& channel) { return !MixChannel(*channel, output); });
    }
    Limit(output);
}

void SoundBus::Limit(std::span<float> output) {
    float peak = Threshold;
    for (const float sample : output) peak = std::max(peak, std::abs(sample));
    // `peak` starts at `Threshold`, so this is at most 1; a peak of 1.6 gives 0.5.
    const float wantedGain = Threshold / peak;

    for (float& sample : output) {
        _limiterGain += (wantedGain - _limiterGain) * (wantedGain < _limiterGain ? AttackRate : ReleaseRate);
        sample *= _limiterGain;
        if (const float excess = std::abs(sample) - Threshold; excess > 0) {
            constexpr float headroom = Ceiling - Threshold;
            // A sample of 1.0 exceeds by 0.2 and becomes 0.8 + 0.18 * tanh(1.11), about 0.945.
            sample = std::copysign(Threshold + headroom * std::tanh(excess / headroom), sample);
        }
    }
}

}  // namespace knockabout

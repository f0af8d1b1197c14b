/*
 * Renders a single note. Two oscillators, their phase pushed by a third, pass through three
 * filters in a row, and then the envelope, the drive and the tremolo shape the result. Pitch,
 * filter cutoffs and tremolo are refreshed at intervals, while the envelope is worked out for each
 * sample. All state is local to the call, so equal arguments give equal samples.
 */
#include "engine/audio/synth/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace knockabout {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;
// 19,845 Hz, kept below half the sample rate, where the tangent in `Filter::Tune` would run off to
// infinity.
constexpr float HighestFrequency = 0.45f * SampleRate;
/// Sweeps and wobbles are worked out once for this many samples.
constexpr std::size_t ControlInterval = 16;

/// Glides by musical interval, not by hertz, which is what the ear takes for even.
float ValueAt(const Sweep& sweep, float progress) {
    // The sweep must not be empty, or `size() - 1` would wrap. For 440, 880, 220 at a progress of
    // 0.25 the position is 0.5, giving 440 * 2^0.5, about 622 Hz.
    const std::vector<float>& hertz = sweep.Hertz;
    const float position = std::min(progress, 1.0f) * static_cast<float>(hertz.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 >= hertz.size()) return hertz.back();
    return hertz[index] * std::pow(hertz[index + 1] / hertz[index], position - static_cast<float>(index));
}

class Oscillator {
public:
    Oscillator(Waveform wave, unsigned seed) : _wave(wave), _noise(seed * 7919 + 1) {}

    // Turns per sample, at most 0.45. Staying under a half keeps the two sides of a jump in `Edge`
    // from overlapping.
    void SetFrequency(float hertz) { _advance = std::min(hertz, HighestFrequency) / SampleRate; }

    /// `shift` is added to the phase, in turns.
    float Next(float shift = 0) {
        // The shift affects only this reading and is not stored, so modulation can't build up in
        // the phase. The phase grows without wrapping, hence the double; `floor` also brings a
        // negative value into range, -0.25 becoming 0.75.
        const double shifted = _phase + shift;
        const auto phase = static_cast<float>(shifted - std::floor(shifted));
        _phase += _advance;
        switch (_wave) {
            case Waveform::Sine: return std::sin(Turn * phase);
            case Waveform::Triangle: return 4 * std::abs(std::fmod(phase + 0.75f, 1.0f) - 0.5f) - 1;
            // The wave jumps up at phase 0 and down at 0.5, so the second correction is read half
            // a turn on and subtracted.
            case Waveform::Square: return (phase < 0.5f ? 1 : -1) + Edge(phase) - Edge(std::fmod(phase + 0.5f, 1.0f));
            case Waveform::Saw: return 2 * phase - 1 - Edge(phase);
            case Waveform::Noise:
                return 2 * static_cast<float>(_noise()) / static_cast<float>(std::minstd_rand::modulus) - 1;
        }
        return 0;
    }

private:
    /// Softens the samples on either side of a jump in the wave, which would otherwise whistle out of tune.
    float Edge(float phase) const {
        // At the jump itself this is -1, so a saw reads -1 + 1 = 0, midway between its two ends.
        if (phase < _advance) return -(1 - phase / _advance) * (1 - phase / _advance);
        if (1 - phase < _advance) return (1 - (1 - phase) / _advance) * (1 - (1 - phase) / _advance);
        return 0;
    }

    Waveform _wave;
    std::minstd_rand _noise;
    double _phase = 0;
    float _advance = 0;
};

/// A two-pole state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    enum class Pass { Low, Band, High };

    // Keeps a reference to the sweep, which must outlive the filter.
    Filter(Pass pass, const Sweep& cutoff, float resonance) : _pass(pass), _cutoff(cutoff), _damping(1 / resonance) {}

    void Tune(float progress, float scale) {
        if (_cutoff.IsEmpty()) return;
        _gain = std::tan(Turn / 2 * std::min(ValueAt(_cutoff, progress) * scale, HighestFrequency) / SampleRate);
    }

    float Apply(float sample) {
        if (_cutoff.IsEmpty()) return sample;
        // Solves for the high output as if this sample's band and low were already known, which is
        // where the division comes from.
        const float high = (sample - (_damping + _gain) * _band - _low) / (1 + _gain * (_damping + _gain));
        const float band = _gain * high + _band;
        const float low = _gain * band + _low;
        // The stored states move on by twice the step that the outputs took, as the trapezoidal
        // rule asks.
        _band = _gain * high + band;
        _low = _gain * band + low;
        return _pass == Pass::Low ? low : _pass == Pass::Band ? band : high;
    }

private:
    Pass _pass;
    const Sweep& _cutoff;
    float _damping;
    float _gain = 0;
    float _band = 0;
    float _low = 0;
};

float EnvelopeAt(const SoundLayer& layer, float time, float seconds) {
    // Leaves at least a twentieth of the note after the attack, so the division below can't be by
    // 0.
    const float attack = std::min(layer.Attack, seconds * 0.95f);
    const float left = std::max(seconds - time, 0.0f);
    // Halfway through the fall, a `Decay` of 2 gives 0.25, 1 gives 0.5 and 0 stays at 1.
    const float body = time < attack ? time / attack : std::pow(left / (seconds - attack), layer.Decay);
    // This factor brings the note to silence even with a `Decay` of 0, where `pow` stays at 1 to
    // the end.
    return body * std::min(left / layer.Release, 1.0f);
}

}  // namespace

std::vector<float> RenderTone(const SoundLayer& layer, float pitchScale, float seconds, unsigned seed) {
    Oscillator voice(layer.Wave, seed);
    Oscillator twin(layer.Wave, seed + 1);
    Oscillator ring(Waveform::Sine, seed);
    Filter filters[] = {{Filter::Pass::Low, layer.LowPass, layer.Resonance},
                        {Filter::Pass::Band, layer.BandPass, layer.Resonance},
                        {Filter::Pass::High, layer.HighPass, layer.Resonance}};
    float tremolo = 1;

    std::vector<float> samples(static_cast<std::size_t>(seconds * SampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        // Sample 0 passes this test, so frequencies and filters are set before their first use.
        if (i % ControlInterval == 0) {
            const float progress = time / (layer.Glide > 0 ? layer.Glide : seconds);
            const float wobble = std::sin(Turn * layer.WobbleRate * time);
            const float pitch = ValueAt(layer.Pitch, progress) * pitchScale * std::exp2(layer.Vibrato * wobble / 12);
            // Half the detune goes down and half up: 12 semitones become 6 each way around the
            // pitch.
            voice.SetFrequency(pitch * std::exp2(-layer.Detune / 24));
            twin.SetFrequency(pitch * std::exp2(layer.Detune / 24));
            ring.SetFrequency(pitch * layer.RingRatio);
            // Noise has no pitch of its own, so its filters move with the note instead.
            for (Filter& filter : filters) filter.Tune(progress, layer.Wave == Waveform::Noise ? pitchScale : 1);
            // Ranges from `1 - Tremolo` to 1, so the wobble only ever takes volume away.
            tremolo = 1 - layer.Tremolo * (1 - wobble) / 2;
        }

        const float envelope = EnvelopeAt(layer, time, seconds);
        // Converts radians to turns. The envelope scales the modulation too, so it fades along
        // with the note.
        const float shift = layer.Ring > 0 ? ring.Next() * layer.Ring * envelope / Turn : 0;
        float sample = voice.Next(shift);
        if (layer.Detune > 0) sample = 0.6f * sample + 0.4f * twin.Next(shift);
        for (Filter& filter : filters) sample = filter.Apply(sample);
        // The drive follows the envelope, so loud moments are bent more than quiet ones; the
        // tremolo follows the drive, which would flatten it.
        samples[i] = Saturate(sample * envelope, layer.Drive) * tremolo;
    }
    return samples;
}

float Saturate(float sample, float drive) {
    // Dividing by tanh(drive) keeps 1 at 1: with a drive of 2, 0.5 becomes about 0.79. A drive of
    // 0 would divide 0 by 0.
    return drive > 0 ? std::tanh(sample * drive) / std::tanh(drive) : sample;
}

}  // namespace knockabout

/*
 * Renders a recipe into finished samples. Each layer's pattern becomes a list of strikes, whose
 * tones are mixed into a dry buffer and, for the room, a second one that feeds the reverberation.
 * The result is folded into its loop or faded at the end, then driven and scaled to its peak. The
 * strikes are worked out once to measure the length and again to render, so both passes must
 * number the layers' seeds alike.
 */
#include "engine/audio/synth/synthesis.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <span>
#include <stdexcept>

namespace knockabout {
namespace {

using Samples = std::vector<float>;

constexpr float MaxSeconds = 300;
// Repeats after the note itself.
constexpr int EchoCount = 4;
constexpr float RoomSeconds = 0.7f;
constexpr float EndFadeSeconds = 0.005f;

std::size_t ToSamples(float seconds) {
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * SampleRate));
}

/// A note of a pattern, placed in time.
struct Strike {
    float Time;
    float Seconds;
    float PitchScale;
    float Volume;
};

// The same arguments must give the same strikes, since `RingOutTime` sizes the buffers that
// `AddLayer` fills.
std::vector<Strike> StrikesOf(const SoundLayer& layer, const SoundRecipe& recipe, unsigned seed) {
    // At a tempo of 120 this is 60 / 120 / 4 = 0.125 seconds.
    const float sixteenth = 60 / recipe.Tempo / 4;
    const float step = layer.Step > 0 ? layer.Step : sixteenth;
    const std::vector<PatternNote> notes = ParseNotePattern(layer.Notes, recipe.NamedPhrases);
    std::minstd_rand random(seed * 104'729 + 1);
    random.discard(2);
    const auto scatter = [&] {
        return layer.Scatter * static_cast<float>(random()) / static_cast<float>(std::minstd_rand::modulus);
    };

    std::vector<Strike> strikes;
    for (const PatternNote& note : notes) {
        // Four hits on steps 0 to 3 give 0, 0.25, 0.5 and 0.75, so with a `FadeOut` of 1 the last
        // still sounds at a quarter of its volume.
        const float along = static_cast<float>(note.Step) / static_cast<float>(notes.back().Step + 1);
        // Half the scatter is taken off to centre the pitch on the note. The time below keeps its
        // full scatter, so a strike can come late but not early, which keeps it from falling
        // before the start.
        const float octaves = layer.Transpose / 12 + scatter() - layer.Scatter / 2;
        strikes.push_back(
            {.Time = layer.Start + (static_cast<float>(note.Step) + scatter()) * step,
             .Seconds = layer.Length + static_cast<float>(note.HeldSteps) * step,
             .PitchScale = (note.Pitch > 0 ? note.Pitch / layer.Pitch.Hertz.back() : 1) * std::exp2(octaves),
             .Volume = layer.Volume * note.Volume * (1 - layer.FadeOut * along)});
    }
    return strikes;
}

/// When the last thing falls silent, loop or no loop.
float RingOutTime(const SoundRecipe& recipe) {
    float end = 0;
    unsigned seed = 0;
    for (const SoundLayer& layer : recipe.Layers) {
        // Four echoes 0.12 seconds apart with a room add 0.48 + 0.7 = 1.18 seconds.
        const float tail = (layer.Echo > 0 ? EchoCount * layer.EchoDelay : 0) + (layer.Room > 0 ? RoomSeconds : 0);
        for (const Strike& strike : StrikesOf(layer, recipe, ++seed)) {
            end = std::max(end, strike.Time + strike.Seconds + tail);
        }
    }
    return end;
}

void MixInto(Samples& target, std::size_t offset, std::span<const float> source, float volume) {
    // Also covers the room buffer, which is empty when no layer uses it, and the echoes of a layer
    // without any, whose volume is 0.
    if (offset >= target.size() || volume == 0) return;
    float* next = target.data() + offset;
    // Start times are rounded to whole samples, so a tone may reach past the end of the buffer and
    // is cut there.
    for (const float sample : source.first(std::min(source.size(), target.size() - offset))) *next++ += sample * volume;
}

void AddLayer(const SoundLayer& layer, const SoundRecipe& recipe, unsigned seed, Samples& dry, Samples& room) {
    // A tune has few different notes, so each is rendered once.
    std::map<std::pair<float, float>, Samples> tones;
    for (const Strike& strike : StrikesOf(layer, recipe, seed)) {
        Samples& tone = tones[{strike.PitchScale, strike.Seconds}];
        // The entry already exists here and counts in `size()`, so the first tone of a layer has
        // seed `seed * 100 + 1`.
        if (tone.empty()) tone = RenderTone(layer, strike.PitchScale, strike.Seconds, seed * 100 + tones.size());

        MixInto(room, ToSamples(strike.Time), tone, strike.Volume * layer.Room);
        float volume = strike.Volume;
        // Round 0 is the note itself. With an `Echo` of 0.5 the rounds play at 1, 0.5, 0.25, 0.125
        // and 0.0625 of its volume.
        for (int echo = 0; echo <= EchoCount; ++echo, volume *= layer.Echo) {
            MixInto(dry, ToSamples(strike.Time + static_cast<float>(echo) * layer.EchoDelay), tone, volume);
        }
    }
}

class DelayLine {
public:
    explicit DelayLine(std::size_t length) : _samples(length) {}

    float Seconds() const { return static_cast<float>(_samples.size()) / SampleRate; }
    // The sample pushed a full line length ago. `Push` overwrites it, so it has to be read first.
    float Oldest() const { return _samples[_next]; }
    void Push(float sample) {
        // A tail left to die away for ever ends in denormal numbers, which are very slow.
        _samples[_next] = std::abs(sample) < 1e-9f ? 0 : sample;
        if (++_next == _samples.size()) _next = 0;
    }

private:
    Samples _samples;
    std::size_t _next = 0;
};

/// A small hall: a few muffled echoes of unrelated lengths, smeared by two all-pass stages.
void AddReverberation(const Samples& room, Samples& mix) {
    struct Wall {
        DelayLine Line;
        // Chosen so that the trips made in `RoomSeconds` together leave 0.002 of the sound. The
        // line of 1301 samples lasts 0.0295 seconds and keeps about 0.77 on each trip. `Line` must
        // be declared before this, as its length is read here.
        float Feedback = std::pow(0.002f, Line.Seconds() / RoomSeconds);
        float Previous = 0;
    };
    Wall walls[] = {{DelayLine(1301)}, {DelayLine(1559)}, {DelayLine(1811)}, {DelayLine(2053)}};
    DelayLine diffusers[] = {DelayLine(241), DelayLine(83)};

    for (std::size_t i = 0; i < room.size(); ++i) {
        float wet = 0;
        for (Wall& wall : walls) {
            // Averaging two neighbouring samples dulls the high frequencies a little more on each
            // trip.
            const float muffled = (wall.Line.Oldest() + wall.Previous) / 2;
            wall.Previous = wall.Line.Oldest();
            wall.Line.Push(room[i] + muffled * wall.Feedback);
            wet += muffled;
        }
        for (DelayLine& diffuser : diffusers) {
            const float fed = wet + 0.6f * diffuser.Oldest();
            wet = diffuser.Oldest() - 0.6f * fed;
            diffuser.Push(fed);
        }
        mix[i] += 0.4f * wet;
    }
}

void FoldIntoLoop(Samples& mix, std::size_t length) {
    // With a length of 4, samples 4 to 7 land on 0 to 3, and 8 and 9 on 0 and 1. A mix shorter
    // than the loop is padded with silence by `resize`. The length must not be 0.
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void FadeEnd(Samples& mix) {
    const std::size_t length = std::min(ToSamples(EndFadeSeconds), mix.size());
    // Counts back from the end: the last sample is multiplied by 0, and earlier ones by steadily
    // more.
    for (std::size_t i = 0; i < length; ++i)
        mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
}

void ScaleToPeak(Samples& mix, float wantedPeak) {
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    if (peak == 0) return;
    for (float& sample : mix) sample *= wantedPeak / peak;
}

}  // namespace

float DurationOf(const SoundRecipe& recipe) {
    const float ringOut = RingOutTime(recipe);
    // Tested for loops too, because `Synthesize` renders the whole ring-out before folding it.
    if (!(ringOut <= MaxSeconds)) throw std::invalid_argument("the sound is longer than five minutes");
    return recipe.Loop > 0 ? recipe.Loop : ringOut;
}

std::vector<float> Synthesize(const SoundRecipe& recipe) {
    Samples mix(ToSamples(RingOutTime(recipe)));
    const bool hasRoom = std::ranges::any_of(recipe.Layers, [](const SoundLayer& layer) { return layer.Room > 0; });
    Samples room(hasRoom ? mix.size() : 0);

    unsigned seed = 0;
    for (const SoundLayer& layer : recipe.Layers) AddLayer(layer, recipe, ++seed, mix, room);
    // Comes before the fold, so that the tail of the room also wraps round the loop.
    AddReverberation(room, mix);
    if (recipe.Loop > 0) {
        FoldIntoLoop(mix, std::max<std::size_t>(ToSamples(recipe.Loop), 1));
    } else {
        FadeEnd(mix);
    }

    if (recipe.Drive > 0) {
        // Brings the mix to full scale first, so the drive bites equally hard however loud the
        // layers add up.
        ScaleToPeak(mix, 1);
        for (float& sample : mix) sample = Saturate(sample, recipe.Drive);
    }
    // Comes last because the drive changes the peak. A `Peak` of -6 gives about 0.5.
    ScaleToPeak(mix, std::pow(10.0f, recipe.Peak / 20));
    return mix;
}

}  // namespace knockabout

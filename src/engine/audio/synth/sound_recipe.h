#pragma once

#include <string>
#include <vector>

#include "engine/audio/synth/note_pattern.h"

namespace knockabout {

class ContentValue;
template <class T>
class Fields;

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

/// Frequencies in hertz that a value glides through, evenly spaced in time. One stands still; none is off.
struct Sweep {
    std::vector<float> Hertz;

    bool IsEmpty() const { return Hertz.empty(); }
};

void ReadValue(const ContentValue& content, Sweep& sweep);

/// One instrument of a sound: an oscillator, its filters and its envelope, struck once or by a pattern.
/// docs/sound.md explains the fields by ear.
struct SoundLayer {
    static void Describe(Fields<SoundLayer>& fields);

    Waveform Wave = Waveform::Sine;
    Sweep Pitch{{440}};
    float Glide = 0;
    float Detune = 0;
    float Vibrato = 0;
    float Tremolo = 0;
    float WobbleRate = 6;
    float Ring = 0;
    float RingRatio = 1.41f;

    Sweep LowPass;
    Sweep HighPass;
    Sweep BandPass;
    float Resonance = 0.7f;
    float Drive = 0;

    float Volume = 1;
    float Start = 0;
    float Length = 0.2f;
    float Attack = 0.002f;
    float Decay = 2;
    float Release = 0.008f;

    std::string Notes = "x";
    float Step = 0;
    float Transpose = 0;
    float Scatter = 0;
    float FadeOut = 0;

    float Echo = 0;
    float EchoDelay = 0.12f;
    float Room = 0;
};

/// Everything needed to make a sound from nothing.
struct SoundRecipe {
    static void Describe(Fields<SoundRecipe>& fields);

    float Peak = -6;
    float Drive = 0;
    float Loop = 0;
    float Tempo = 120;
    Phrases NamedPhrases;
    std::vector<SoundLayer> Layers;
};

}  // namespace knockabout

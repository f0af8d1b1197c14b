#include "engine/audio/synth/sound_recipe.h"

#include <algorithm>

#include "engine/fields/fields.h"

namespace knockabout {

void ReadValue(const ContentValue& content, Sweep& sweep) {
    sweep.Hertz = content.IsList() ? content.As<std::vector<float>>() : std::vector{content.As<float>()};
    const auto isUsable = [](float hertz) { return hertz >= 1 && hertz <= 20'000; };
    if (sweep.IsEmpty() || !std::ranges::all_of(sweep.Hertz, isUsable)) {
        content.Refuse("needs one or more frequencies from 1 to 20000");
    }
}

void SoundLayer::Describe(Fields<SoundLayer>& fields) {
    fields.Add("wave", &SoundLayer::Wave);
    fields.Add("pitch", &SoundLayer::Pitch);
    fields.Add("glide", &SoundLayer::Glide).Between(0, 10);      // Seconds that sweeps take; 0 is the whole note.
    fields.Add("detune", &SoundLayer::Detune).Between(0, 24);    // Semitones to a second oscillator.
    fields.Add("vibrato", &SoundLayer::Vibrato).Between(0, 24);  // Semitones.
    fields.Add("tremolo", &SoundLayer::Tremolo).Between(0, 1);   // Share of the volume.
    fields.Add("wobbleRate", &SoundLayer::WobbleRate).Between(0, 200);  // Hertz, of vibrato and tremolo.
    fields.Add("ring", &SoundLayer::Ring).Between(0, 20);               // Radians of phase modulation.
    fields.Add("ringRatio", &SoundLayer::RingRatio).Between(0, 20);     // The modulator's pitch over the note's.

    fields.Add("lowPass", &SoundLayer::LowPass);
    fields.Add("highPass", &SoundLayer::HighPass);
    fields.Add("bandPass", &SoundLayer::BandPass);
    fields.Add("resonance", &SoundLayer::Resonance).Between(0.3f, 30);
    fields.Add("drive", &SoundLayer::Drive).Between(0, 20);

    fields.Add("volume", &SoundLayer::Volume).Between(0, 10);         // Against the other layers.
    fields.Add("start", &SoundLayer::Start).Between(0, 60);           // Seconds.
    fields.Add("length", &SoundLayer::Length).Between(0.005f, 10);    // Seconds of one note, before it is held.
    fields.Add("attack", &SoundLayer::Attack).Between(0.0002f, 10);   // Seconds.
    fields.Add("decay", &SoundLayer::Decay).Between(0, 20);           // 0 holds, 1 fades evenly, more dies away sooner.
    fields.Add("release", &SoundLayer::Release).Between(0.001f, 10);  // Seconds.

    fields.Add("notes", &SoundLayer::Notes).Required();
    fields.Add("step", &SoundLayer::Step).Between(0, 10);              // Seconds; 0 is a sixteenth at the tempo.
    fields.Add("transpose", &SoundLayer::Transpose).Between(-48, 48);  // Semitones.
    fields.Add("scatter", &SoundLayer::Scatter).Between(0, 4);         // Steps of time and octaves of pitch, at random.
    fields.Add("fadeOut", &SoundLayer::FadeOut).Between(0, 1);         // Share of the volume lost along the pattern.

    fields.Add("echo", &SoundLayer::Echo).Between(0, 0.7f);         // Volume of each repeat against the one before.
    fields.Add("echoDelay", &SoundLayer::EchoDelay).Between(0, 2);  // Seconds.
    fields.Add("room", &SoundLayer::Room).Between(0, 1);            // Share sent to the reverberation.
}

void SoundRecipe::Describe(Fields<SoundRecipe>& fields) {
    fields.Add("peak", &SoundRecipe::Peak).Between(-60, 0);  // Decibels below full scale.
    fields.Add("drive", &SoundRecipe::Drive).Between(0, 20);
    fields.Add("loop", &SoundRecipe::Loop).Between(0, 300);     // Seconds; 0 for a sound that plays once.
    fields.Add("tempo", &SoundRecipe::Tempo).Between(20, 400);  // Beats a minute.
    fields.Add("phrases", &SoundRecipe::NamedPhrases);
    fields.Add("layers", &SoundRecipe::Layers).Required();
}

}  // namespace knockabout

#pragma once

#include <vector>

#include "engine/audio/synth/sound_recipe.h"

namespace knockabout {

/// All sound is mono at this rate: a phone has one speaker.
inline constexpr int SampleRate = 44'100;

/// One note of a layer, `seconds` long, starting and ending in silence. `pitchScale` multiplies the layer's pitch,
/// and its filters too when it is noise. Different seeds give different noise.
std::vector<float> RenderTone(const SoundLayer& layer, float pitchScale, float seconds, unsigned seed);

/// Rounds off the peaks of a signal, which makes it louder and rougher. A drive of 0 changes nothing.
float Saturate(float sample, float drive);

}  // namespace knockabout

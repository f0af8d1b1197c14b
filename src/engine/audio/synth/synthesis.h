#pragma once

#include <vector>

#include "engine/audio/synth/sound_recipe.h"
#include "engine/audio/synth/tone.h"

namespace knockabout {

/// Seconds from a sound's start to the end of its last echo, or once round its loop. Cheap: nothing is rendered.
/// Throws `std::invalid_argument` for a recipe that `Synthesize` could not render.
float DurationOf(const SoundRecipe& recipe);

/// Renders a recipe, the same way every time. What rings past the end of a loop is heard over its beginning, so a
/// loop has no seam.
std::vector<float> Synthesize(const SoundRecipe& recipe);

}  // namespace knockabout

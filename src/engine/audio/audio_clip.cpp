/*
 * Works out the clip's length from its recipe, with no samples needed, and reports a recipe
 * without a valid duration as a refused `layers` field.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>

#include "engine/audio/synth/synthesis.h"
#include "engine/fields/fields.h"

namespace knockabout {

void AudioClip::Describe(Fields<AudioClip>& fields) {
    fields.Inherit<SoundRecipe>();
}

void AudioClip::FillDefaults() {
    try {
        _length = DurationOf(*this);
    } catch (const std::invalid_argument& problem) {
        RefuseField("layers", problem.what());
    }
}

}  // namespace knockabout

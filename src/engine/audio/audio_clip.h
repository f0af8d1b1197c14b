#pragma once

#include <memory>

#include "engine/audio/synth/sound_recipe.h"
#include "engine/content/asset.h"

namespace knockabout {

struct ClipSamples;

/// A sound, from a ".sound" file: a recipe that is rendered when there is a speaker to hear it on.
class AudioClip final : public Asset, public SoundRecipe {
public:
    static void Describe(Fields<AudioClip>& fields);
    void FillDefaults() override;

    /// Seconds.
    float Length() const { return _length; }

private:
    friend class AudioSystem;

    float _length = 0;
    mutable std::shared_ptr<const ClipSamples> _samples;
};

}  // namespace knockabout

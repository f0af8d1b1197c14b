#pragma once

#include "engine/core/ref.h"
#include "engine/fields/described.h"

namespace knockabout {

class ParticleSystem;

/// Which particles to play, where they belong and for how long.
struct EffectSpawnInfo {
    static void Describe(Fields<EffectSpawnInfo>& fields);

    /// The root of a template, or a child in the scene that serves as one and marks the place.
    Ref<ParticleSystem> SourceEffect;
    /// Whether the effect stays below whatever spawned it; otherwise it is left behind in the level.
    bool UseSourceTransform = true;
    bool ShouldAutoDestroy = true;
    float LifeTime = 5;
    bool IsUnscaled = false;
};

}  // namespace knockabout

#pragma once

#include "engine/render/environment.h"

namespace knockabout {

using FogConfiguration = FogSettings;

namespace RendererUtils {

FogConfiguration CurrentFogConfiguration();
/// Switching the fog off leaves its other settings as they are.
void ApplyFog(const FogConfiguration& config);
/// Blends over `time` seconds of game time; at once for a time of 0 or less, or when the fog comes or goes.
void ApplyFog(const FogConfiguration& config, float time);

inline void Apply(const FogConfiguration& config, float time) {
    ApplyFog(config, time);
}

}  // namespace RendererUtils

}  // namespace knockabout

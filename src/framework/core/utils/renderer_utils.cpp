/*
 * Reads and writes the fog of the renderer's environment, at once or through a tween whose steps
 * go back through the immediate ApplyFog.
 */
#include "framework/core/utils/renderer_utils.h"

#include "engine/application.h"
#include "engine/render/renderer.h"
#include "engine/time/tween.h"

namespace knockabout::RendererUtils {

FogConfiguration CurrentFogConfiguration() {
    return App().Rendering().GetEnvironment().Fog;
}

void ApplyFog(const FogConfiguration& config) {
    FogSettings& fog = App().Rendering().GetEnvironment().Fog;
    fog.IsFog = config.IsFog;
    if (config.IsFog) fog = config;
}

void ApplyFog(const FogConfiguration& config, float time) {
    const FogConfiguration start = CurrentFogConfiguration();
    if (time <= 0 || config.IsFog != start.IsFog) return ApplyFog(config);

    // Both ends are captured by value, since the tween runs on after this call has returned.
    // Blending from the fixed start keeps the course linear: density 0.1 to 0.3 is 0.2 halfway.
    StartTween(nullptr, time, [start, config](float t) {
        FogConfiguration blend = config;
        blend.Color = Lerp(start.Color, config.Color, t);
        blend.Density = Lerp(start.Density, config.Density, t);
        blend.Start = Lerp(start.Start, config.Start, t);
        blend.End = Lerp(start.End, config.End, t);
        ApplyFog(blend);
    }).SetEase(Ease::Linear);
}

}  // namespace knockabout::RendererUtils

#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace knockabout {

/// Marks drawn over the world while working on something; see `DebugLines`. They cost nothing until called.
namespace DebugUtils {

/// A cross of two lines, each `scale` long on either side of `position`, slanting up to the right and to the left.
void DrawPoint(Vector3 position, Color color, float seconds = 0, float scale = 0.1f);
/// The twelve edges of the box, in this frame's pictures.
void DrawGizmos(const Bounds& bounds, Color color);

}  // namespace DebugUtils

}  // namespace knockabout

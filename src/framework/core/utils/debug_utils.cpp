#include "framework/core/utils/debug_utils.h"

#include "engine/application.h"
#include "engine/render/renderer.h"

namespace knockabout {

void DebugUtils::DrawPoint(Vector3 position, Color color, float seconds, float scale) {
    DebugLines& lines = App().Rendering().Lines();
    for (const Vector3 arm : {Vector3(1, 1, 0), Vector3(-1, 1, 0)}) {
        lines.Add(position - arm * scale, position + arm * scale, color, seconds);
    }
}

void DebugUtils::DrawGizmos(const Bounds& bounds, Color color) {
    DebugLines& lines = App().Rendering().Lines();
    const Vector3 low = bounds.Min();
    const Vector3 size = bounds.Size;
    // From each of the four corners that touch no other of them, the three edges that leave it.
    for (const Vector3 corner : {Vector3(0, 0, 0), Vector3(1, 1, 0), Vector3(1, 0, 1), Vector3(0, 1, 1)}) {
        const Vector3 from = low + corner * size;
        for (int axis = 0; axis < 3; ++axis) {
            Vector3 to = corner;
            to[axis] = 1 - to[axis];
            lines.Add(from, low + to * size, color);
        }
    }
}

}  // namespace knockabout

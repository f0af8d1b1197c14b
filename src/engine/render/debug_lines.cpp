/*
 * Draws timed world lines as flat quads that face the viewer. The renderer knows this source only
 * while there are lines: the first Add registers it, and the Advance that drops the last line, or
 * the destructor, removes it. Draw rebuilds the quads for each pass that is not a shadow pass.
 */
#include "engine/render/debug_lines.h"

#include <algorithm>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/pass/render_pass.h"
#include "engine/render/renderer.h"

namespace knockabout {
namespace {

/// Half a line's width.
constexpr float HalfWidthInPixels = 1.25f;

}  // namespace

DebugLines::~DebugLines() {
    if (!_lines.empty()) _renderer.RemoveSource(*this);
}

void DebugLines::Add(Vector3 from, Vector3 to, Color color, float seconds) {
    if (_lines.empty()) _renderer.AddSource(*this);
    _lines.push_back({from, to, color, std::max(seconds, 0.0f)});
}

void DebugLines::Advance(float realDelta) {
    if (_lines.empty()) return;
    // A line is dropped below 0 and not at 0, so one added for 0 seconds stays until the next
    // Advance with a positive delta.
    std::erase_if(_lines, [&](Line& line) { return (line.SecondsLeft -= realDelta) < 0; });
    if (_lines.empty()) _renderer.RemoveSource(*this);
}

void DebugLines::Collect(DrawQueue& queue) {
    if (!queue.GetCamera().UsesSceneLighting()) return;
    queue.Add(*this, {.Layer = SortingLayer::GUI, .Order = std::numeric_limits<int>::max()});
}

void DebugLines::Draw(RenderPass& pass) {
    if (pass.IsShadowPass()) return;
    const View& view = pass.GetView();
    MeshData& batch = pass.BeginBatch();
    for (const Line& line : _lines) {
        const Vector3 middle = (line.From + line.To) * 0.5f;
        const Vector3 towardsEye = view.IsOrthographic() ? -view.Forward : view.Position - middle;
        Vector3 side = glm::cross(line.To - line.From, towardsEye);
        // Seen end on, a line is a dot, which any side shows.
        side = glm::length(side) > 1e-6f ? glm::normalize(side) : view.Right;
        const auto first = static_cast<uint32_t>(batch.Vertices.size());
        const glm::u8vec4 tint = ToTint(line.Tint.ToVector());
        for (const Vector3 end : {line.From, line.To}) {
            // Converted at each end separately, so a line running into the distance keeps its
            // pixel width.
            const Vector3 offset = side * (HalfWidthInPixels / view.PixelsPerUnitAt(end));
            batch.Vertices.push_back({.Position = end - offset, .Tint = tint});
            batch.Vertices.push_back({.Position = end + offset, .Tint = tint});
        }
        // The four vertices are the two sides of From, then of To; first shifts the indices past
        // the lines already in the batch.
        batch.Indices.insert(batch.Indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
    pass.DrawOverlayBatch();
}

}  // namespace knockabout

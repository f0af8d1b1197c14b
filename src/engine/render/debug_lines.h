#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/pass/draw_queue.h"

namespace knockabout {

class Renderer;

/// Lines over the world, for seeing where things are while working on them. They are drawn over everything else in
/// the pictures of the cameras that show the world, a couple of pixels wide whatever their distance. While there are
/// none, nothing is kept, collected or drawn.
class DebugLines final : private DrawSource, private Drawable {
public:
    explicit DebugLines(Renderer& renderer) : _renderer(renderer) {}
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;
    ~DebugLines();

    struct Line {
        Vector3 From;
        Vector3 To;
        Color Tint;
        float SecondsLeft;
    };

    /// Shown for `seconds` of real time, or with 0 until the next frame begins.
    void Add(Vector3 from, Vector3 to, Color color, float seconds = 0);
    /// Called as each frame begins: lines whose time is up go.
    void Advance(float realDelta);
    /// In the order they were asked for.
    const std::vector<Line>& Shown() const { return _lines; }

private:
    void Collect(DrawQueue& queue) override;
    void Draw(RenderPass& pass) override;

    Renderer& _renderer;
    std::vector<Line> _lines;
};

}  // namespace knockabout

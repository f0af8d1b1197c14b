#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/render/pass/draw_queue.h"
#include "engine/render/pass/view.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/draw/ui_painter.h"

namespace knockabout {

/// Puts the canvases into the cameras' pictures: all screen canvases of a camera as one thing drawn over its world, and
/// each world canvas among the see-through things.
class CanvasDrawer final : public DrawSource {
public:
    void Collect(DrawQueue& queue) override;

private:
    struct Job final : Drawable {
        void Draw(RenderPass& pass) override { Drawer->DrawItems(pass, First, End); }

        CanvasDrawer* Drawer = nullptr;
        size_t First = 0;
        size_t End = 0;
    };

    /// Queues the items from `first` on, if there are any.
    void AddJob(DrawQueue& queue, size_t first, const DrawOrder& order);
    void DrawItems(RenderPass& pass, size_t first, size_t end);
    void PaintGraphic(const CanvasItem& item, const View& view, bool isOnScreen);
    void DrawModels(RenderPass& pass, std::span<const CanvasItem> items);

    CanvasContents _contents;
    UiPainter _painter;
    std::deque<Job> _jobs;
    size_t _jobCount = 0;
    /// The solid models that have left their mark in the depth buffer.
    std::vector<BoundingSphere> _solids;
};

}  // namespace knockabout

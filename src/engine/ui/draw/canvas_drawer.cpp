/*
 * Turns canvases into jobs while a camera's queue is filled, and paints those jobs when the pass
 * draws them. `Collect` fills one shared item list, in which a job holds only a range of indices,
 * so the jobs must be drawn before the next `Collect` empties the list. During a job, graphics
 * gather in the painter and are flushed before a model is drawn, which keeps the order of the
 * items on the screen.
 */
#include "engine/ui/draw/canvas_drawer.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>

#include "engine/application.h"
#include "engine/render/camera.h"
#include "engine/render/pass/render_pass.h"
#include "engine/render/pass/renderable.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace knockabout {
namespace {

// Half a step of an 8-bit channel: a smaller alpha rounds to 0.
constexpr float Invisible = 0.5f / 255;

/// The power of two at or above the value, which may exceed it by a quarter before the next is taken.
float OctaveOf(float value) {
    // 2.5 / 1.25 is 2, so 2.5 gives 2, while 2.6 gives 4.
    return std::exp2(std::ceil(std::log2(value / 1.25f)));
}

bool OverlapOnScreen(const BoundingSphere& a, const BoundingSphere& b, const View& view) {
    // With a unit `Forward`, the cross product's length is the sideways distance and depth drops
    // out. Centres (3, 4, 10) apart, seen along z, are 5 apart here.
    return glm::length(glm::cross(a.Center - b.Center, view.Forward)) < a.Radius + b.Radius;
}

}  // namespace

void CanvasDrawer::Collect(DrawQueue& queue) {
    // Before the sun's picture, as the first frame has time to spare there, while shaders are compiled on the side.
    _painter.Ready();
    const Camera& camera = queue.GetCamera();
    _contents.Clear();
    _jobCount = 0;

    for (Canvas* root : App().Ui().RootCanvases()) {
        if (!root || !root->IsOnScreen()) continue;
        if (root->GetCamera() == &camera) _contents.Add(*root);
        // Those on hidden screens too, or the camera would draw them as part of the world.
        for (Renderable* renderable : App().Rendering().Renderables()) {
            if (renderable->Owner().IsWithin(root->Owner())) queue.Claim(*renderable);
        }
    }
    // Must come before the world canvases are added, as the job ends at the list's current end.
    AddJob(queue, 0, {.Layer = SortingLayer::GUI});

    for (Canvas* root : App().Ui().RootCanvases()) {
        if (!root || root->IsOnScreen() || !camera.CullingMask().Contains(root->Owner().Layer())) continue;
        const size_t first = _contents.Items().size();
        _contents.Add(*root);
        const float depth = glm::dot(root->Owner().Position() - camera.Owner().Position(), camera.Owner().Forward());
        AddJob(queue, first, {.Order = root->SortingOrder().value_or(0), .Depth = depth});
    }
}

void CanvasDrawer::AddJob(DrawQueue& queue, size_t first, const DrawOrder& order) {
    if (first == _contents.Items().size()) return;
    // Earlier jobs hold ranges of the same list, so only the tail may change its order now.
    _contents.SortFrom(first);
    // Jobs are reused from one `Collect` to the next. A deque grows without moving them, so
    // references already given to the queue stay valid.
    if (_jobCount == _jobs.size()) _jobs.emplace_back();
    Job& job = _jobs[_jobCount++];
    job.Drawer = this;
    job.First = first;
    job.End = _contents.Items().size();
    queue.Add(job, order);
}

void CanvasDrawer::DrawItems(RenderPass& pass, size_t first, size_t end) {
    const auto items = std::span(_contents.Items()).subspan(first, end - first);
    // A job holds either screen canvases or a single world canvas, so the first item speaks for
    // all. `AddJob` queues no empty range.
    const bool isOnScreen = items.front().Root->IsOnScreen();
    _painter.Begin(pass.GetView().ViewProjection, !isOnScreen);
    _solids.clear();
    for (auto item = items.begin(); item != items.end();) {
        if (item->Flat) {
            PaintGraphic(*item++, pass.GetView(), isOnScreen);
            continue;
        }
        const auto next = std::find_if(item, items.end(), [](const CanvasItem& other) { return other.Flat; });
        if (isOnScreen) DrawModels(pass, {item, next});
        item = next;
    }
    _painter.Flush();
}

void CanvasDrawer::PaintGraphic(const CanvasItem& item, const View& view, bool isOnScreen) {
    if (item.Tint.A < Invisible) return;
    const SceneObject& object = item.Flat->Owner();
    Brush brush{isOnScreen ? object.WorldMatrix() : object.DrawMatrix(), item.Tint};
    const Matrix4& toWorld = brush.LocalToWorld;
    brush.PixelsPerUnit = view.PixelsPerUnitAt(toWorld[3]) * std::max(glm::length(toWorld[0]), glm::length(toWorld[1]));
    // Written so that NaN fails too. A graphic scaled to nothing ends here, before `OctaveOf`
    // takes a logarithm of 0.
    if (!(brush.PixelsPerUnit > 0) || std::isinf(brush.PixelsPerUnit)) return;
    const float unscaled = isOnScreen ? Canvas::ScreenScale() : 1;
    // The steps are taken without the screen's scale, which is multiplied back in afterwards: at a
    // scale of 1.5, 3.9 pixels become 2.6, then 4, then 6.
    brush.SpritePixelsPerUnit = unscaled * std::max(OctaveOf(brush.PixelsPerUnit / unscaled), 0.5f);
    _painter.SetBrush(brush);

    for (int clip = item.Clip; clip != CanvasItem::NoClip; clip = _contents.ClipAt(clip).Outer) {
        const RectTransform& area = *_contents.ClipAt(clip).Area;
        const Matrix4 toArea = glm::inverse(area.Owner().WorldMatrix()) * object.WorldMatrix();
        for (int axis = 0; axis < 2; ++axis) {
            // The graphic lies at local z = 0, so the z column is left out. If the area spans 10
            // to 110 and the graphic is shifted by 30, the cuts are (1, 0, 20) and (-1, 0, 80),
            // which keep x from -20 to 80.
            const Vector3 coordinate{toArea[0][axis], toArea[1][axis], toArea[3][axis]};
            _painter.PushCut(coordinate - Vector3(0, 0, area.GetRect().Position[axis]));
            _painter.PushCut(Vector3(0, 0, area.GetRect().Max()[axis]) - coordinate);
        }
    }
    item.Flat->Paint(_painter);
}

/// Models that follow one another in the tree share a depth buffer, and together they cover whatever came before.
void CanvasDrawer::DrawModels(RenderPass& pass, std::span<const CanvasItem> items) {
    const View& view = pass.GetView();
    const auto forEachShown = [&](auto action) {
        for (const CanvasItem& item : items) {
            const std::optional<BoundingSphere> bounds = item.Model->WorldBounds();
            if (item.Tint.A >= Invisible && bounds && view.Sees(*bounds)) action(*item.Model, *bounds);
        }
    };

    // Checks the whole run against earlier runs before any of it is drawn. Flushing in here, not
    // before, leaves the batch whole when no model is shown.
    forEachShown([&](Renderable&, const BoundingSphere& bounds) {
        _painter.Flush();
        // Clearing is slow without a graphics card, so it is done only where an earlier model is in the way.
        const auto isInTheWay = [&](const BoundingSphere& solid) { return OverlapOnScreen(solid, bounds, view); };
        if (std::ranges::none_of(_solids, isInTheWay)) return;
        // `glClear` obeys the depth mask, which `Flush` turns off.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        _solids.clear();
    });
    forEachShown([&](Renderable& model, const BoundingSphere& bounds) {
        if (!model.IsOpaque()) return;
        model.Draw(pass);
        _solids.push_back(bounds);
    });
    forEachShown([&](Renderable& model, const BoundingSphere&) {
        if (!model.IsOpaque()) model.Draw(pass);
    });
}

}  // namespace knockabout

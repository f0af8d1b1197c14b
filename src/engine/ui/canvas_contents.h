#pragma once

#include <vector>

#include "engine/core/color.h"

namespace knockabout {

class Canvas;
class Graphic;
class RectTransform;
class Renderable;
class SceneObject;

/// An image, a text or a model that shows, with what the objects above it make of it.
struct CanvasItem {
    static constexpr int NoClip = -1;

    Canvas* Root = nullptr;
    /// One of these two is set.
    Graphic* Flat = nullptr;
    Renderable* Model = nullptr;
    Color Tint;
    /// The innermost clip around it.
    int Clip = NoClip;
    bool HasRaycaster = false;
    bool BlocksRaycasts = true;
    int SortingOrder = 0;
    int TreeOrder = 0;
};

/// A flat list of what some canvases show, for drawing and for hit tests. Hidden branches are never entered. It holds
/// plain pointers, so it is good only until game code runs again.
class CanvasContents {
public:
    struct Clip {
        const RectTransform* Area;
        int Outer;
    };

    void Clear();
    void Add(Canvas& root);
    /// Puts the items from that index on into drawing order.
    void SortFrom(size_t first);

    const std::vector<CanvasItem>& Items() const { return _items; }
    const Clip& ClipAt(int index) const { return _clips[index]; }

private:
    void Visit(const SceneObject& object, CanvasItem inherited);

    std::vector<CanvasItem> _items;
    std::vector<Clip> _clips;
};

}  // namespace knockabout

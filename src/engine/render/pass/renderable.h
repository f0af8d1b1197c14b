#pragma once

#include <optional>

#include "engine/render/pass/draw_queue.h"
#include "engine/render/pass/view.h"
#include "engine/scene/component.h"

namespace knockabout {

/// A component that cameras draw while it is enabled and its object's layer is in their mask.
class Renderable : public Component, public Drawable {
public:
    static void Describe(Fields<Renderable>& fields);

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Where it is drawn; none when there is nothing to draw.
    virtual std::optional<BoundingSphere> WorldBounds() const = 0;
    virtual bool IsOpaque() const { return false; }
    /// Whether `Draw` is also called for the sun's view.
    virtual bool CastsShadows() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DrawQueue;
    friend class Renderer;

    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
    size_t _listIndex = 0;
    unsigned _claimedInPicture = 0;
};

}  // namespace knockabout

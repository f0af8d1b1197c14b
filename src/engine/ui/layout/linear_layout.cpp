/*
 * Lines up children along `_mainAxis` and aligns each by itself on the other axis. `SizesOfChild`
 * is the one source of sizes for measuring and placing, and already includes the child's scale;
 * `PlaceChild` takes the scale out again before setting the rectangle. Lengths in between are
 * therefore as seen by the parent.
 */
#include "engine/ui/layout/linear_layout.h"

#include <algorithm>

#include "engine/fields/fields.h"

namespace knockabout {

void LinearLayout::Describe(Fields<LinearLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("spacing", &LinearLayout::_spacing);
    fields.Add("controlWidth", &LinearLayout::_controlsWidth);
    fields.Add("controlHeight", &LinearLayout::_controlsHeight);
    fields.Add("expandWidth", &LinearLayout::_expandsWidth);
    fields.Add("expandHeight", &LinearLayout::_expandsHeight);
    fields.Add("useChildScale", &LinearLayout::_usesChildScale);
}

LayoutSizes LinearLayout::MeasureChildren(const Children& children, int axis) const {
    const bool addsUp = axis == _mainAxis;
    const float gaps = addsUp && !children.empty() ? _spacing * static_cast<float>(children.size() - 1) : 0;
    // Gaps count in both the minimum and the preferred total, so their difference is only what the
    // children can still gain.
    LayoutSizes total{gaps, gaps, 0};
    for (const RectTransform* child : children) {
        const LayoutSizes sizes = SizesOfChild(*child, axis);
        total.Min = addsUp ? total.Min + sizes.Min : std::max(total.Min, sizes.Min);
        total.Preferred = addsUp ? total.Preferred + sizes.Preferred : std::max(total.Preferred, sizes.Preferred);
        total.Flexible += sizes.Flexible;
    }
    return total;
}

void LinearLayout::PlaceChildren(const Children& children, int axis) const {
    const float room = RoomAlong(axis);
    if (axis != _mainAxis) {
        for (RectTransform* child : children) {
            const LayoutSizes sizes = SizesOfChild(*child, axis);
            // Across the main axis a flexible child takes all the room and others at most what
            // they prefer, but none goes below its minimum, even if that overflows.
            const float length = std::max(sizes.Min, sizes.Flexible > 0 ? room : std::min(room, sizes.Preferred));
            PlaceChild(*child, axis, StartOf(length, axis), length);
        }
        return;
    }

    // Everything gets its minimum, then the same share of what more it prefers, and the flexible ones the rest.
    const LayoutSizes total = MeasureChildren(children, axis);
    // Children asking for 50 to 100 and 50 to 150 total 100 to 250 without gaps. A room of 175
    // grants 0.5, so they get 75 and 100. Equal totals would divide by zero and grant 0 instead.
    const float granted = total.Preferred > total.Min ? (room - total.Min) / (total.Preferred - total.Min) : 0;
    const float spare = total.Flexible > 0 ? std::max(room - total.Preferred, 0.0f) : 0;
    float start = StartOf(Lerp(total.Min, total.Preferred, granted) + spare, axis);
    for (RectTransform* child : children) {
        const LayoutSizes sizes = SizesOfChild(*child, axis);
        float length = Lerp(sizes.Min, sizes.Preferred, granted);
        // A spare 60 between children with flexible 1 and 2 adds 20 and 40.
        if (spare > 0) length += spare * sizes.Flexible / total.Flexible;
        PlaceChild(*child, axis, start, length);
        start += length + _spacing;
    }
}

LayoutSizes LinearLayout::SizesOfChild(const RectTransform& child, int axis) const {
    const float own = child.SizeDelta()[axis];
    // A child whose size is not controlled asks for exactly the size it has.
    const LayoutSizes sizes = Controls(axis) ? Layout::SizesOf(child, axis) : LayoutSizes{own, own, 0};
    const float scale = ScaleOfChild(child, axis);
    return {sizes.Min * scale, sizes.Preferred * scale,
            Expands(axis) ? std::max(sizes.Flexible, 1.0f) : sizes.Flexible};
}

float LinearLayout::ScaleOfChild(const RectTransform& child, int axis) const {
    // The lower bound keeps the division in `PlaceChild` from hitting zero.
    return _usesChildScale ? std::max(child.Owner().LocalScale()[axis], 0.001f) : 1;
}

void LinearLayout::PlaceChild(RectTransform& child, int axis, float start, float length) const {
    // An uncontrolled child keeps its size even when its slot is longer.
    const float size = Controls(axis) ? length / ScaleOfChild(child, axis) : child.SizeDelta()[axis];
    // It is scaled about its pivot, so the edge of its unscaled rectangle lies elsewhere.
    const float pivot = axis == 0 ? child.Pivot().x : 1 - child.Pivot().y;
    // With a length of 100, a scale of 0.5 and a centred pivot, the size is 200 and the rectangle
    // starts 50 early; scaled about its middle, it covers exactly the slot. An unscaled child of
    // 100 in a slot of 200 starts 50 in, so it is centred.
    child.PlaceAlong(axis, start + (length - size) * pivot, size);
}

}  // namespace knockabout

/*
 * Works out a rectangle from its anchors, pivot, margin and size within the parent's, and keeps
 * the object's local position in step with the anchored one. Changes go through Place(), which
 * stores its result in _placement. If the rectangle differs from the last, the children are placed
 * again, the listeners told and the layout marked dirty. The stored result also shows a later call
 * whether the object has been moved by others in the meantime.
 */
#include "engine/ui/rect_transform.h"

#include "engine/fields/fields.h"
#include "engine/ui/layout/layout.h"

namespace knockabout {
namespace {

/// The anchors as a box in the unit square. The pivot is its middle.
Rect BoxOf(AnchorPreset preset) {
    // StretchTop, for example, gives the anchors (0, 1) and (1, 1) and the pivot (0.5, 1). The
    // default case relies on the first nine presets having the same numbers as Alignment, and
    // returns a single point.
    switch (preset) {
        case AnchorPreset::Stretch: return {{0, 0}, {1, 1}};
        case AnchorPreset::StretchTop: return {{0, 1}, {1, 0}};
        case AnchorPreset::StretchMiddle: return {{0, 0.5f}, {1, 0}};
        case AnchorPreset::StretchBottom: return {{0, 0}, {1, 0}};
        case AnchorPreset::StretchLeft: return {{0, 0}, {0, 1}};
        case AnchorPreset::StretchCenter: return {{0.5f, 0}, {0, 1}};
        case AnchorPreset::StretchRight: return {{1, 0}, {0, 1}};
        default: return {ShareOf(static_cast<Alignment>(preset)), {0, 0}};
    }
}

}  // namespace

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("anchor", &RectTransform::_anchor);
    // Shares of the parent's rectangle, and for the pivot of its own, from the bottom left.
    fields.Add("anchorMin", &RectTransform::_anchorMin);
    fields.Add("anchorMax", &RectTransform::_anchorMax);
    fields.Add("pivot", &RectTransform::_pivot);
    // Canvas units.
    fields.Add("position", &RectTransform::_anchoredPosition);
    fields.Add("size", &RectTransform::_sizeDelta);
    fields.Add("margin", &RectTransform::_margin);
}

Vector2 RectTransform::AnchoredPosition() const {
    const Placement& placement = Placed();
    const Vector2 local = Owner().LocalPosition();
    // If the object has moved since it was last placed, the field is out of date, and the offset
    // is measured from where the object is now.
    return local == placement.LocalPosition ? _anchoredPosition : local - placement.AnchorPoint;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Makes sure that there is a placement to write to. Recording the present position in it keeps
    // Place() from reading an earlier move of the object as newer than the value set here.
    Placed();
    _placement->LocalPosition = Owner().LocalPosition();
    _anchoredPosition = position;
    Place();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    _sizeDelta = size;
    Place();
}

Vector2 RectTransform::AnchorMin() const {
    return _anchorMin.value_or(BoxOf(_anchor).Position);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    _anchorMin = anchor;
    Place();
}

Vector2 RectTransform::AnchorMax() const {
    return _anchorMax.value_or(BoxOf(_anchor).Max());
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    _anchorMax = anchor;
    Place();
}

Vector2 RectTransform::Pivot() const {
    // Follows the preset even where the anchors have been set one by one.
    return _pivot.value_or(BoxOf(_anchor).Center());
}

const Rect& RectTransform::GetRect() const {
    return Placed().LocalRect;
}

void RectTransform::SetSizeAlong(int axis, float size) {
    if (Approximately(Size()[axis], size)) return;
    // What the anchors contribute stays as it is. With a span of 300 and a delta of -20 the size
    // is 280; asking for 200 makes the delta 200 - 300 = -100.
    _sizeDelta[axis] = size - (Size()[axis] - _sizeDelta[axis]);
    Place();
}

void RectTransform::PlaceAlong(int axis, float inset, float size) {
    // The other axis keeps its offset, now counted from the top left corner. For an inset of 10, a
    // size of 100 and a pivot in the middle, x becomes 60 and y becomes -60, since y grows
    // upwards.
    Vector2 position = AnchoredPosition();
    position[axis] = axis == 0 ? inset + size * Pivot().x : -inset - size * (1 - Pivot().y);
    _anchorMin = _anchorMax = Vector2(0, 1);
    _margin = {};
    _sizeDelta[axis] = size;
    SetAnchoredPosition(position);
}

RectTransform* RectTransform::ParentRect() const {
    return Owner().Parent() ? Owner().Parent()->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::OnEnable() {
    if (Owner().Parent()) Layout::MarkDirty(*Owner().Parent());
}

void RectTransform::OnDisable() {
    if (Owner().Parent()) Layout::MarkDirty(*Owner().Parent());
}

void RectTransform::SetScreenSize(std::optional<Vector2> size) {
    if (size == _screenSize) return;
    _screenSize = size;
    Place();
}

const RectTransform::Placement& RectTransform::Placed() const {
    // Code may ask before the object has ever been active.
    if (!_placement) const_cast<RectTransform*>(this)->Place();
    return *_placement;
}

void RectTransform::Place() {
    const RectTransform* parent = ParentRect();
    const Rect area = parent ? _margin.Inside(parent->GetRect()) : Rect{};
    // Anchors at 0.25 and 0.75 of an area 400 wide span 200, and a delta of -20 leaves a width of
    // 180. With the pivot at 0.5, the anchor point lies 200 from the area's left, and the
    // rectangle runs from -90 to 90 around it.
    const Vector2 anchorSpan = (AnchorMax() - AnchorMin()) * area.Size;
    const Vector2 anchorPoint = area.Position + AnchorMin() * area.Size + anchorSpan * Pivot();
    const Vector2 size = _screenSize.value_or(anchorSpan + _sizeDelta);
    const Rect rect{-size * (_screenSize ? Vector2(0.5f) : Pivot()), size};

    const Vector3 local = Owner().LocalPosition();
    if (!_placement) {
        // With no rectangle around it, as on a canvas in the world, the object's own position holds.
        if (!parent && Vector2(local) != Vector2(0)) _anchoredPosition = local;
    } else if (Vector2(local) != _placement->LocalPosition && _anchoredPosition == _placement->AnchoredPosition) {
        // The object was moved, and its new place is adopted. If the anchored position has changed
        // as well, the field wins.
        _anchoredPosition = Vector2(local) - _placement->AnchorPoint;
    }
    const Vector2 position = _screenSize ? Vector2(local) : anchorPoint + _anchoredPosition;
    if (position != Vector2(local)) Owner().SetLocalPosition({position, local.z});

    // Compared before _placement is overwritten, and announced only after, because the children
    // and listeners read the new one. A first placement announces nothing.
    const bool isRectNew = _placement && _placement->LocalRect != rect;
    _placement = Placement{rect, anchorPoint, _anchoredPosition, position};
    if (isRectNew) AnnounceNewRect();
}

void RectTransform::OnParentChanged() {
    // A move that kept the world pose has changed the local position, which then holds among the new anchors.
    const Vector3 local = Owner().LocalPosition();
    // Has to be found out before Place(), which replaces the position it is compared with.
    const bool keptWorldPose = _placement && Vector2(local) != _placement->LocalPosition;
    Place();
    // Place() has measured the move from the old anchor point, so the offset is taken again from
    // the new one.
    if (keptWorldPose) SetAnchoredPosition(Vector2(local) - _placement->AnchorPoint);
}

void RectTransform::AnnounceNewRect() {
    // By index, since listeners may change either list. The children come first, so that listeners
    // find them already placed.
    for (size_t i = 0; i < Owner().Children().size(); ++i) {
        if (auto* child = Owner().Children()[i]->GetComponent<RectTransform>()) child->Place();
    }
    for (size_t i = 0; i < Owner().Components().size(); ++i) {
        auto* listener = dynamic_cast<RectComponent*>(Owner().Components()[i].get());
        if (listener && listener->IsActiveAndEnabled()) listener->OnRectSizeChanged();
    }
    Layout::MarkDirty(Owner());
}

RectTransform& RectComponent::GetRectTransform() const {
    // Looked up on first use and then kept. The dereference relies on the rule that Validate()
    // enforces.
    if (!_rectTransform) _rectTransform = GetComponent<RectTransform>();
    return *_rectTransform;
}

void RectComponent::Validate() const {
    if (!GetComponent<RectTransform>()) RefuseField("", "needs a RectTransform on the same object");
}

}  // namespace knockabout

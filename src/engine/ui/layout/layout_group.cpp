/*
 * Does what layouts of children share: it collects those that take part, adds padding, fits its
 * own rectangle and aligns the content. Derived classes supply only `MeasureChildren` and
 * `PlaceChildren`, which get the collected list.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/fields/fields.h"

namespace knockabout {

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::_padding);
    fields.Add("align", &LayoutGroup::_alignment);
    fields.Add("fitWidth", &LayoutGroup::_fitsWidth);
    fields.Add("fitHeight", &LayoutGroup::_fitsHeight);
}

void LayoutGroup::SetLayoutHorizontal() {
    SetLayout(0);
}

void LayoutGroup::SetLayoutVertical() {
    SetLayout(1);
}

LayoutSizes LayoutGroup::SizesAlong(int axis) {
    const LayoutSizes sizes = MeasureChildren(CollectChildren(), axis);
    const float padding = _padding.Total()[axis];
    // The flexible share stays at no opinion, whatever the children add up to.
    return {sizes.Min + padding, sizes.Preferred + padding};
}

void LayoutGroup::OnChildrenChanged() {
    Layout::MarkDirty(Owner());
}

float LayoutGroup::RoomAlong(int axis) const {
    return GetRectTransform().Size()[axis] - _padding.Total()[axis];
}

float LayoutGroup::StartOf(float length, int axis) const {
    const float spare = RoomAlong(axis) - length;
    const Vector2 share = ShareOf(_alignment);
    // Offsets run from the left and the top, so the vertical share is turned round. With 50 to
    // spare and a share of 0.5, the content starts 25 past the padding; when it is too long, the
    // spare is negative and it sticks out by the same rule.
    return axis == 0 ? _padding.LeftBottom.x + spare * share.x : _padding.RightTop.y + spare * (1 - share.y);
}

// Refills one shared list, so the returned reference shows the result of the latest call.
const LayoutGroup::Children& LayoutGroup::CollectChildren() {
    _children.clear();
    for (const SceneObject* child : Owner().Children()) {
        auto* rect = child->IsActiveSelf() && !child->IsDestroyed() ? child->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        const auto* element = child->GetComponent<LayoutElement>();
        // A disabled element does not count, so its child is placed even if marked as ignored.
        if (!element || !element->IsEnabled() || !element->IsIgnored()) _children.push_back(rect);
    }
    return _children;
}

void LayoutGroup::SetLayout(int axis) {
    RectTransform& rect = GetRectTransform();
    // The size has to be set before placing, because `RoomAlong` reads it. Asking for the
    // preferred size also calls this group's `SizesAlong`, and a `LayoutElement` on the same
    // object can outvote that answer.
    if (axis == 0 ? _fitsWidth : _fitsHeight) rect.SetSizeAlong(axis, Layout::PreferredSize(rect, axis));
    PlaceChildren(CollectChildren(), axis);
}

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    // Negative for no opinion.
    fields.Add("minSize", &LayoutElement::_minSize);
    fields.Add("preferredSize", &LayoutElement::_preferredSize);
    fields.Add("flexible", &LayoutElement::_flexible);
    fields.Add("ignore", &LayoutElement::_isIgnored);
}

}  // namespace knockabout

#pragma once

#include <vector>

#include "engine/ui/layout/layout.h"

namespace knockabout {

/// Places the active children of its object. Once it is disabled they stay where they are.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    void SetLayoutHorizontal() final;
    void SetLayoutVertical() final;
    bool PlacesChildren() const final { return true; }
    LayoutSizes SizesAlong(int axis) final;
    int LayoutPriority() const final { return 1; }
    void OnChildrenChanged() override;

protected:
    using Children = std::vector<RectTransform*>;

    /// What the children take together, without the padding.
    virtual LayoutSizes MeasureChildren(const Children& children, int axis) const = 0;
    virtual void PlaceChildren(const Children& children, int axis) const = 0;

    /// The length inside the padding.
    float RoomAlong(int axis) const;
    /// How far from the left or top edge something of this length starts, once aligned.
    float StartOf(float length, int axis) const;

private:
    const Children& CollectChildren();
    void SetLayout(int axis);

    Edges _padding;
    Alignment _alignment = Alignment::Center;
    bool _fitsWidth = false;
    bool _fitsHeight = false;
    Children _children;
};

/// Tells a layout what its object asks for, over what its image, text or own layout would.
class LayoutElement final : public RectComponent, public ILayoutSource {
public:
    static void Describe(Fields<LayoutElement>& fields);

    /// The parent's layout leaves the object alone.
    bool IsIgnored() const { return _isIgnored; }

    LayoutSizes SizesAlong(int axis) override { return {_minSize[axis], _preferredSize[axis], _flexible[axis]}; }
    int LayoutPriority() const override { return 2; }
    void OnEnable() override { Layout::MarkDirty(Owner()); }
    void OnDisable() override { Layout::MarkDirty(Owner()); }
    void OnFieldsChanged() override { Layout::MarkDirty(Owner()); }

private:
    Vector2 _minSize{-1};
    Vector2 _preferredSize{-1};
    Vector2 _flexible{-1};
    bool _isIgnored = false;
};

}  // namespace knockabout

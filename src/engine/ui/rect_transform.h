#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/edges.h"

namespace knockabout {

/// The usual anchors and pivots. The first nine are those of `Alignment`.
enum class AnchorPreset {
    Center,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Stretch,
    StretchTop,
    StretchMiddle,
    StretchBottom,
    StretchLeft,
    StretchCenter,
    StretchRight
};

/// A rectangle anchored in its parent's. It sets the x and y of its object's local position, which is where its pivot
/// lies; moving the object changes the anchored position in turn. An axis is 0 for horizontal and 1 for vertical.
class RectTransform final : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// The pivot's offset from the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// What it is larger than the box between its anchors; with both anchors in one point, simply its size.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);
    Vector2 AnchorMin() const;
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const;
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const;

    /// In the object's own space.
    const Rect& GetRect() const;
    Vector2 Size() const { return GetRect().Size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // These keep the anchors and the pivot where they are.
    void SetSizeAlong(int axis, float size);
    void SetWidth(float width) { SetSizeAlong(0, width); }
    void SetHeight(float height) { SetSizeAlong(1, height); }

    /// For layouts: anchors it to the parent's top left corner, with its left or top edge `inset` from there.
    void PlaceAlong(int axis, float inset, float size);

    /// None when the parent object has no rectangle.
    RectTransform* ParentRect() const;

    void OnCreate() override { Place(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnFieldsChanged() override { Place(); }

private:
    friend class Canvas;

    /// What was last worked out, by which a change of the fields is told from a move of the object.
    struct Placement {
        Rect LocalRect;
        Vector2 AnchorPoint;
        Vector2 AnchoredPosition;
        Vector2 LocalPosition;
    };

    /// A screen canvas gives its rectangle a size, and places the object itself.
    void SetScreenSize(std::optional<Vector2> size);
    const Placement& Placed() const;
    void Place();
    void AnnounceNewRect();

    AnchorPreset _anchor = AnchorPreset::Center;
    std::optional<Vector2> _anchorMin;
    std::optional<Vector2> _anchorMax;
    std::optional<Vector2> _pivot;
    Vector2 _anchoredPosition{0};
    Vector2 _sizeDelta{0};
    Edges _margin;

    std::optional<Vector2> _screenSize;
    std::optional<Placement> _placement;
};

/// A component that needs a `RectTransform` beside it.
class RectComponent : public Component {
public:
    RectTransform& GetRectTransform() const;

    void Validate() const override;
    /// Only while it is active and enabled.
    virtual void OnRectSizeChanged() {}

private:
    mutable Ref<RectTransform> _rectTransform;
};

}  // namespace knockabout

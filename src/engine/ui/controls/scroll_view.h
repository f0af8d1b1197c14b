#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer/pointer_events.h"

namespace knockabout {

/// A window on a larger child, which is dragged, coasts on when flicked and springs back at its ends, in real time.
class ScrollView final : public RectClip, public IDragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// How far the window is from the content's top left corner: rightwards and downwards.
    Vector2 Offset() const;
    /// Brings something inside the content as near to the window's middle as the ends allow.
    void CenterOn(const RectTransform& rect);

    void Validate() const override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Vector2 Clamped(Vector2 offset) const;
    void SetOffset(Vector2 offset);
    Vector2 LocalPointOf(Vector2 screenPoint) const;

    Ref<RectTransform> _content;
    bool _isHorizontal = false;
    bool _isVertical = true;

    bool _isDragged = false;
    Vector2 _grabPoint{0};
    Vector2 _grabOffset{0};
    Vector2 _lastOffset{0};
    Vector2 _velocity{0};
};

}  // namespace knockabout

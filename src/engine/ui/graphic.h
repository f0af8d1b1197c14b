#pragma once

#include "engine/core/color.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"

namespace knockabout {

class UiPainter;

/// Something that a canvas draws in its object's rectangle: the base of `Image` and `Text`.
class Graphic : public RectComponent, public ILayoutSource {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Whether a touch inside its rectangle stops here.
    bool IsRaycastTarget() const { return _isRaycastTarget; }

    virtual void Paint(UiPainter& painter) = 0;

    void OnEnable() override { Layout::MarkDirty(Owner()); }
    void OnDisable() override { Layout::MarkDirty(Owner()); }

protected:
    explicit Graphic(bool isRaycastTarget = true) : _isRaycastTarget(isRaycastTarget) {}

private:
    Color _color;
    bool _isRaycastTarget;
};

}  // namespace knockabout

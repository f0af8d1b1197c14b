#pragma once

#include "engine/ui/rect_transform.h"

namespace knockabout {

/// The room that something asks for along one axis. A negative value is no opinion.
struct LayoutSizes {
    float Min = -1;
    float Preferred = -1;
    /// Its share of the room that is left when everything has what it prefers.
    float Flexible = -1;
};

/// A component with an opinion on its object's size. The vertical axis (1) is asked after the widths are settled.
class ILayoutSource {
public:
    virtual LayoutSizes SizesAlong(int axis) = 0;
    /// Among the sources of one object, the highest wins.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutSource() = default;
};

/// A component that sets its own rectangle's size, or places its children, when the layout is rebuilt. It asks for a
/// rebuild when it is enabled or disabled and when its size changes; an override of those hooks calls the base's.
class LayoutController : public RectComponent {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// One that does runs after those that size the object itself.
    virtual bool PlacesChildren() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectSizeChanged() override;
    void OnFieldsChanged() override;
};

/// Layouts are rebuilt only where something changed, once a frame, after `OnLateFrame`.
namespace Layout {

/// Says that what the object asks for or holds has changed. Nothing happens for an inactive object.
void MarkDirty(SceneObject& object);
/// Rebuilds the layouts of the rectangle and of everything below it at once.
void RebuildNow(RectTransform& rect);

/// What the object's sources ask for together; 0 where none has an opinion.
LayoutSizes SizesOf(const RectTransform& rect, int axis);
inline float MinSize(const RectTransform& rect, int axis) {
    return SizesOf(rect, axis).Min;
}
inline float PreferredSize(const RectTransform& rect, int axis) {
    return SizesOf(rect, axis).Preferred;
}

}  // namespace Layout
}  // namespace knockabout

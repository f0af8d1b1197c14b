/*
 * Rows and columns share this one implementation: the axis handed to the constructor, 0 for
 * horizontal and 1 for vertical, is all that the two final classes add.
 */
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace knockabout {

/// Places children one after another along an axis.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayout>& fields);

protected:
    // Protected, so that a layout is made through a class that fixes its axis.
    explicit LinearLayout(int mainAxis = 0) : _mainAxis(mainAxis) {}

private:
    LayoutSizes MeasureChildren(const Children& children, int axis) const override;
    void PlaceChildren(const Children& children, int axis) const override;

    /// Scaled, if the children's scales count.
    LayoutSizes SizesOfChild(const RectTransform& child, int axis) const;
    float ScaleOfChild(const RectTransform& child, int axis) const;
    void PlaceChild(RectTransform& child, int axis, float start, float length) const;
    bool Expands(int axis) const { return axis == 0 ? _expandsWidth : _expandsHeight; }
    // Expanding along an axis implies controlling it: with _expandsWidth set, Controls(0) is true
    // even while _controlsWidth is false.
    bool Controls(int axis) const { return Expands(axis) || (axis == 0 ? _controlsWidth : _controlsHeight); }

    int _mainAxis;
    float _spacing = 0;
    bool _controlsWidth = false;
    bool _controlsHeight = false;
    bool _expandsWidth = false;
    bool _expandsHeight = false;
    bool _usesChildScale = false;
};

/// From left to right.
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

}  // namespace knockabout

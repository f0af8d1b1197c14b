#pragma once

#include "engine/ui/layout/layout_group.h"

namespace knockabout {

/// Places children in cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

private:
    LayoutSizes MeasureChildren(const Children& children, int axis) const override;
    void PlaceChildren(const Children& children, int axis) const override;

    /// Columns and rows.
    glm::ivec2 CellCounts(const Children& children) const;
    float LengthOf(int cells, int axis) const;

    Vector2 _cellSize{100};
    Vector2 _spacing{0};
    int _columns = 0;
};

}  // namespace knockabout

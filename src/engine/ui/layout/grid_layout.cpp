/*
 * Derives columns and rows from the number of children and the room, then puts each child in its
 * cell by index. Measuring and placing both go through `CellCounts`, so they agree on the grid.
 */
#include "engine/ui/layout/grid_layout.h"

#include <algorithm>

#include "engine/fields/fields.h"

namespace knockabout {

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("cellSize", &GridLayout::_cellSize);
    fields.Add("spacing", &GridLayout::_spacing);
    // 0 for as many as fit.
    fields.Add("columns", &GridLayout::_columns).AtLeast(0);
}

LayoutSizes GridLayout::MeasureChildren(const Children& children, int axis) const {
    const float length = LengthOf(CellCounts(children)[axis], axis);
    return {length, length};
}

void GridLayout::PlaceChildren(const Children& children, int axis) const {
    const glm::ivec2 counts = CellCounts(children);
    const float start = StartOf(LengthOf(counts[axis], axis), axis);
    for (int index = 0; RectTransform * child : children) {
        const auto cell = static_cast<float>(axis == 0 ? index % counts.x : index / counts.x);
        child->PlaceAlong(axis, start + cell * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
        ++index;
    }
}

glm::ivec2 GridLayout::CellCounts(const Children& children) const {
    if (children.empty()) return {0, 0};
    const int count = static_cast<int>(children.size());
    // One spacing is added because n cells have n - 1 gaps; the 0.01 absorbs rounding. A room of
    // 320 with cells of 100 and spacing 10 gives 330.01 / 110, so 3 columns. The rows depend on
    // this width too, so it has to be settled before heights are asked.
    const float fitting = (RoomAlong(0) + _spacing.x + 0.01f) / std::max(_cellSize.x + _spacing.x, 1.0f);
    const int columns = std::clamp(_columns > 0 ? _columns : static_cast<int>(fitting), 1, count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    return {columns, (count + columns - 1) / columns};
}

float GridLayout::LengthOf(int cells, int axis) const {
    return cells > 0 ? static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

}  // namespace knockabout

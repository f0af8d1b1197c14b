/*
 * Reads margins from content and turns an alignment into a share of the free room.
 */
#include "engine/ui/edges.h"

#include <array>

#include "engine/fields/fields.h"

namespace knockabout {

void ReadValue(const ContentValue& content, Edges& value) {
    if (content.IsList() && content.Items().size() != 2) {
        // `[1, 2, 3, 4]` gives `LeftBottom` (1, 4) and `RightTop` (3, 2).
        const auto sides = content.As<Vector4>();
        value = {{sides[0], sides[3]}, {sides[2], sides[1]}};
    } else {
        value.LeftBottom = value.RightTop = content.As<Vector2>();
    }
}

Vector2 ShareOf(Alignment alignment) {
    // Indexed by the enum's value, so the order must match `Alignment`.
    static const std::array<Vector2, 9> Shares{
        {{0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}};
    return Shares[static_cast<size_t>(alignment)];
}

}  // namespace knockabout

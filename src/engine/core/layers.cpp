/*
 * Looks layers up in one list of names, where a name's position is its layer number.
 */
#include "engine/core/layers.h"

#include <algorithm>

namespace knockabout {

int LayerTable::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    return found == _names.end() ? -1 : static_cast<int>(found - _names.begin());
}

std::string LayerTable::NameOf(int layer) const {
    return layer >= 0 && layer < std::ssize(_names) ? _names[layer] : std::string();
}

LayerMask LayerTable::MaskOf(std::string_view name) const {
    const int layer = IndexOf(name);
    // An unknown layer must not reach Of, whose mask would turn -1 into layer 31.
    return layer < 0 ? LayerMask{} : LayerMask::Of(layer);
}

}  // namespace knockabout

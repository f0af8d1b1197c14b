#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace knockabout {

/// A set of layers. In content: a layer's name, a list of names, or `All`.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }

    constexpr bool Contains(int layer) const { return (Bits & Of(layer).Bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// The names of the layers, from project.yaml. Objects start on layer 0.
class LayerTable {
public:
    static constexpr int MaxLayers = 32;

    explicit LayerTable(std::vector<std::string> names = {"Default"}) : _names(std::move(names)) {}

    /// -1 for an unknown name.
    int IndexOf(std::string_view name) const;
    /// Empty for a layer without a name.
    std::string NameOf(int layer) const;
    /// Empty for an unknown name.
    LayerMask MaskOf(std::string_view name) const;

private:
    std::vector<std::string> _names;
};

}  // namespace knockabout

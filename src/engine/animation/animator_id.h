#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace knockabout {

/// The hashed name of an animator's parameter, trigger, state or clip slot:
/// `static constexpr AnimatorId OpenParameter{"Open"};`
struct AnimatorId {
    std::uint64_t Hash = 0;

    constexpr AnimatorId() = default;
    constexpr AnimatorId(std::string_view name) : Hash(14695981039346656037u) {
        for (const char letter : name) Hash = (Hash ^ static_cast<unsigned char>(letter)) * 1099511628211u;
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    auto operator<=>(const AnimatorId&) const = default;
};

}  // namespace knockabout

#include "engine/core/ref.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace knockabout::detail {

// The signature ends in "[with T = knockabout::Camera]". Unlike typeid, it also names a class that is only declared.
void ThrowEmptyRef(const char* signature) {
    std::string_view type = signature;
    type.remove_suffix(1);
    type.remove_prefix(type.find_last_of(": ") + 1);
    throw std::logic_error(fmt::format("An empty reference to a {} was used", type));
}

}  // namespace knockabout::detail

#include "engine/core/enums.h"

#include <cctype>

namespace knockabout::detail {

// A signature ends in "Value = Team::Player]", or in "Value = (Team)7]" for a value without a name.
std::string_view NameInSignature(std::string_view signature) {
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(":) ") + 1);
    return std::isalpha(static_cast<unsigned char>(name.front())) ? name : std::string_view();
}

}  // namespace knockabout::detail

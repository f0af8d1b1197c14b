/*
 * Demangles a type's name and keeps only its last part, outside template brackets.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace knockabout {

std::string SimpleTypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence free. It is null on failure, and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    std::string name;
    int depth = 0;
    for (const char letter : std::string_view(full ? full.get() : type.name())) {
        if (letter == '<') ++depth;
        if (depth == 0) name += letter;
        // Drops the qualifier read so far: "a::B<c::D>" ends as "B".
        if (depth == 0 && letter == ':') name.clear();
        if (letter == '>') --depth;
    }
    return name;
}

}  // namespace knockabout

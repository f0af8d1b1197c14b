#include "debugmenu/value_text.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/text/unicode.h"

namespace knockabout::Marketing {

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string ToText(int value) {
    return fmt::to_string(value);
}

std::string ToText(float value) {
    return fmt::to_string(value);
}

template <class T>
T FromText(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else {
        std::istringstream stream(ToLower(text));
        T value{};
        if (stream >> std::boolalpha >> value && (stream >> std::ws).eof()) return value;
        Log::Error("Can't parse value");
        return {};
    }
}

template bool FromText(const std::string&);
template int FromText(const std::string&);
template float FromText(const std::string&);
template std::string FromText(const std::string&);

}  // namespace knockabout::Marketing

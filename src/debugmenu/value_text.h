#pragma once

#include <string>

// A row's value travels as text.
namespace knockabout::Marketing {

std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(float value);
inline std::string ToText(const std::string& value) {
    return value;
}

/// For bool, int, float and string. Text that is no `T` logs an error and gives the type's default, but a whole number
/// too long for an `int` gives the nearer of its ends.
template <class T>
T FromText(const std::string& text);

}  // namespace knockabout::Marketing

#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace knockabout {

/// A JSON value. An object keeps its members in the order they were added.
class Json {
public:
    using List = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    template <std::integral T>
    Json(T value) {
        if constexpr (std::same_as<T, bool>) {
            _value = value;
        } else {
            _value = static_cast<std::int64_t>(value);
        }
    }
    Json(double value) : _value(value) {}
    Json(const char* value) : _value(std::string(value)) {}
    Json(std::string_view value) : _value(std::string(value)) {}
    Json(std::string value) : _value(std::move(value)) {}
    Json(List value) : _value(std::move(value)) {}
    Json(Object value) : _value(std::move(value)) {}

    /// Empty when the text is not JSON, or is nested deeper than any honest document.
    static std::optional<Json> Parse(std::string_view text);

    /// One line of JSON.
    std::string Dump() const;

    /// The value if it is a `T` (bool, std::int64_t, double, std::string, List or Object), or none.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&_value);
    }

    /// The member of that name; none when there is no such member or this is not an object.
    const Json* Find(std::string_view name) const;

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Object> _value;
};

}  // namespace knockabout

#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/text/json.h"

namespace knockabout {

/// Converts a bool, number, enumeration, string, date, list, set, dictionary with string keys or record.
template <class T>
Json ToJson(const T& value);

/// The reverse of `ToJson`. Empty when the value, or anything inside it, is not of the wanted type.
template <class T>
std::optional<T> FromJson(const Json& json);

/// The same for a value that was saved and may have been damaged since, keeping what can be kept: a whole number
/// beyond the type's range becomes the nearest limit (a fraction loses its fraction), and a list or dictionary drops
/// only the items that are not of the wanted type. Each thing set aside adds a line to `setAside`; empty when the
/// value as a whole is not of the wanted type.
template <class T>
std::optional<T> FromJsonKeeping(const Json& json, std::vector<std::string>& setAside);

/// Writes a record's fields to JSON or reads them back. A record lists them once, for both directions:
///
///     void Serialize(JsonRecord& record) { record.Field("Progress", Progress); }
///
/// A field that the JSON lacks keeps its default, so records may grow between versions.
class JsonRecord {
public:
    explicit JsonRecord(Json::Object& target) : _target(&target) {}
    explicit JsonRecord(const Json& source) : _source(&source) {}

    template <class T>
    void Field(std::string_view name, T& field) {
        if (_target) {
            _target->emplace_back(name, ToJson(field));
        } else if (const Json* member = _source->Find(name)) {
            std::optional<T> value = FromJson<T>(*member);
            if (value) field = std::move(*value);
            _hasFailed |= !value;
        }
    }

    /// A field without which the JSON is not this record at all.
    template <class T>
    void RequiredField(std::string_view name, T& field) {
        _hasFailed |= _source && !_source->Find(name);
        Field(name, field);
    }

    /// Whether a field was of another type, or a required one missing.
    bool HasFailed() const { return _hasFailed; }

private:
    Json::Object* _target = nullptr;
    const Json* _source = nullptr;
    bool _hasFailed = false;
};

template <class T>
concept SerializableRecord = requires(T value, JsonRecord& record) {
    value.Serialize(record);
};

/// A type that is stored as text, such as a date.
template <class T>
concept SerializableAsText = requires(const T value, std::string_view text) {
    { value.ToString() } -> std::same_as<std::string>;
    { T::Parse(text) } -> std::same_as<std::optional<T>>;
};

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::same_as<T, Json>) {
        return value;
    } else if constexpr (SerializableRecord<T>) {
        Json::Object object;
        JsonRecord record(object);
        const_cast<T&>(value).Serialize(record);  // A writing record only reads the fields.
        return object;
    } else if constexpr (SerializableAsText<T>) {
        return value.ToString();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::convertible_to<T, std::string_view>) {
        return Json(value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json::Object object;
        for (const auto& [name, item] : value) object.emplace_back(name, ToJson(item));
        return object;
    } else {
        Json::List list;
        for (const auto& item : value) list.push_back(ToJson(item));
        return list;
    }
}

template <class T>
std::optional<T> FromJson(const Json& json) {
    if constexpr (std::same_as<T, Json>) {
        return json;
    } else if constexpr (SerializableRecord<T>) {
        T value{};
        JsonRecord record(json);
        value.Serialize(record);
        if (json.As<Json::Object>() && !record.HasFailed()) return value;
    } else if constexpr (SerializableAsText<T>) {
        if (const auto* text = json.As<std::string>()) return T::Parse(*text);
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        if (const T* value = json.As<T>()) return *value;
    } else if constexpr (std::is_enum_v<T>) {
        if (const auto number = FromJson<std::underlying_type_t<T>>(json)) return static_cast<T>(*number);
    } else if constexpr (std::integral<T>) {
        const auto* whole = json.As<std::int64_t>();
        if (whole && std::in_range<T>(*whole)) return static_cast<T>(*whole);
    } else if constexpr (std::floating_point<T>) {
        if (const auto* whole = json.As<std::int64_t>()) return static_cast<T>(*whole);
        const auto* number = json.As<double>();
        if (number && std::isfinite(static_cast<T>(*number))) return static_cast<T>(*number);
    } else if constexpr (requires { typename T::mapped_type; }) {
        if (const auto* members = json.As<Json::Object>()) {
            T dictionary;
            for (const auto& [name, member] : *members) {
                auto item = FromJson<typename T::mapped_type>(member);
                if (!item) return std::nullopt;
                dictionary.emplace(name, std::move(*item));
            }
            return dictionary;
        }
    } else if (const auto* elements = json.As<Json::List>()) {
        T list;
        for (const Json& element : *elements) {
            auto item = FromJson<std::ranges::range_value_t<T>>(element);
            if (!item) return std::nullopt;
            list.insert(list.end(), std::move(*item));
        }
        return list;
    }
    return std::nullopt;
}

namespace detail {

/// A list or dictionary, which is converted item by item.
template <class T>
concept Collection = std::ranges::range<T> && !SerializableRecord<T> && !SerializableAsText<T> &&
                     !std::same_as<T, std::string> && !std::same_as<T, Json>;

/// Short enough for a line of the log.
inline std::string Quote(const Json& json) {
    constexpr std::size_t Longest = 40;
    std::string text = json.Dump();
    if (text.size() > Longest) text = text.substr(0, Longest) + "...";
    return text;
}

template <std::integral T>
std::optional<T> NearestWhole(const Json& json) {
    constexpr T Low = std::numeric_limits<T>::min();
    constexpr T High = std::numeric_limits<T>::max();
    if (const auto* whole = json.As<std::int64_t>()) {
        if (std::in_range<T>(*whole)) return static_cast<T>(*whole);
        return *whole < 0 ? Low : High;
    }
    const auto* number = json.As<double>();
    if (!number || std::isnan(*number)) return std::nullopt;
    if (*number <= static_cast<double>(Low)) return Low;
    if (*number >= static_cast<double>(High)) return High;
    return static_cast<T>(*number);
}

/// The notes of one item, each saying which item it is about.
inline void NoteItem(const std::string& item, bool isKept, std::vector<std::string>& itemNotes,
                     std::vector<std::string>& notes) {
    if (!isKept && !itemNotes.empty()) itemNotes.back() += ", and is dropped";
    for (std::string& note : itemNotes) notes.push_back(item + ": " + std::move(note));
}

}  // namespace detail

template <class T>
std::optional<T> FromJsonKeeping(const Json& json, std::vector<std::string>& setAside) {
    if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        const std::optional<T> kept = detail::NearestWhole<T>(json);
        if (!kept) {
            setAside.push_back(detail::Quote(json) + " is not a number");
        } else if (json != Json(*kept)) {
            setAside.push_back(fmt::format("{} is kept as {}", detail::Quote(json), *kept));
        }
        return kept;
    } else if constexpr (detail::Collection<T> && requires { typename T::mapped_type; }) {
        const auto* members = json.As<Json::Object>();
        if (!members) {
            setAside.push_back(detail::Quote(json) + " is not a dictionary");
            return std::nullopt;
        }
        T dictionary;
        for (const auto& [name, member] : *members) {
            std::vector<std::string> notes;
            auto item = FromJsonKeeping<typename T::mapped_type>(member, notes);
            if (item) dictionary.emplace(name, std::move(*item));
            detail::NoteItem('"' + name + '"', item.has_value(), notes, setAside);
        }
        return dictionary;
    } else if constexpr (detail::Collection<T>) {
        const auto* elements = json.As<Json::List>();
        if (!elements) {
            setAside.push_back(detail::Quote(json) + " is not a list");
            return std::nullopt;
        }
        T list;
        for (std::size_t index = 0; index < elements->size(); ++index) {
            std::vector<std::string> notes;
            auto item = FromJsonKeeping<std::ranges::range_value_t<T>>((*elements)[index], notes);
            if (item) list.insert(list.end(), std::move(*item));
            detail::NoteItem(fmt::format("item {}", index), item.has_value(), notes, setAside);
        }
        return list;
    } else {
        std::optional<T> value = FromJson<T>(json);
        if (!value) setAside.push_back(detail::Quote(json) + " is not of the right kind");
        return value;
    }
}

}  // namespace knockabout

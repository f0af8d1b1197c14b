/*
 * Converts between JSON text and `Json` values by way of nlohmann's ordered document, so members
 * keep their order in both directions. Parsing limits the depth before the recursive conversion
 * starts; dumping has no such limit.
 */
#include "engine/text/json.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace knockabout {
namespace {

using Document = nlohmann::ordered_json;

/// Conversion is recursive, so a hostile reply must not choose the depth.
constexpr int MaxDepth = 64;

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_number()) {
        // The parser yields unsigned for whole numbers without a minus sign. 9223372036854775807
        // still fits `std::int64_t`, while 9223372036854775808 becomes a double and may lose
        // digits.
        const bool tooBig =
            document.is_number_unsigned() && !std::in_range<std::int64_t>(document.get<std::uint64_t>());
        if (document.is_number_float() || tooBig) return document.get<double>();
        return document.get<std::int64_t>();
    }
    if (document.is_array()) {
        Json::List list;
        for (const Document& item : document) list.push_back(FromDocument(item));
        return list;
    }
    if (document.is_object()) {
        Json::Object object;
        for (const auto& member : document.items()) object.emplace_back(member.key(), FromDocument(member.value()));
        return object;
    }
    // Null ends here, as the empty value.
    return {};
}

Document ToDocument(const Json& json) {
    if (const auto* flag = json.As<bool>()) return *flag;
    if (const auto* whole = json.As<std::int64_t>()) return *whole;
    if (const auto* number = json.As<double>()) return *number;
    if (const auto* text = json.As<std::string>()) return *text;
    if (const auto* list = json.As<Json::List>()) {
        Document array = Document::array();
        for (const Json& item : *list) array.push_back(ToDocument(item));
        return array;
    }
    if (const auto* members = json.As<Json::Object>()) {
        Document object = Document::object();
        // A repeated name keeps its first place but takes the last value: a=1, b=2, a=3 gives
        // {"a":3,"b":2}, though `Find` returns the 1.
        for (const auto& [name, value] : *members) object[name] = ToDocument(value);
        return object;
    }
    return nullptr;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Document::parse_event_t, Document&) {
        // Returning false merely drops the element, and the rest could still pass as a valid
        // document, so the flag has to outlive the parse.
        tooDeep |= depth > MaxDepth;
        return !tooDeep;
    };
    // With false, a syntax error gives a discarded document instead of an exception.
    const Document document = Document::parse(text, watchDepth, false);
    if (tooDeep || document.is_discarded()) return std::nullopt;
    return FromDocument(document);
}

std::string Json::Dump() const {
    // Invalid UTF-8 is replaced by U+FFFD, where the default handler would throw.
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

const Json* Json::Find(std::string_view name) const {
    const auto* members = As<Object>();
    if (!members) return nullptr;
    const auto found = std::ranges::find(*members, name, &Object::value_type::first);
    return found == members->end() ? nullptr : &found->second;
}

bool Json::operator==(const Json& other) const {
    // The kind counts too: the whole number 1 differs from the double 1.0, and objects with
    // reordered members are unequal.
    return _value == other._value;
}

}  // namespace knockabout

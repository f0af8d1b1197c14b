/*
 * Turns parsed nodes into typed values. A ContentValue ties a node to its context and to the path
 * that led to it; Items and Entries extend the path on the way down, so that Refuse can name the
 * field and the line. The ReadValue overloads build on one another: a colour may be read as a
 * vector, and a vector is read as floats. A mismatch ends in Refuse, which throws, so the code
 * after a check can rely on it.
 */
#include "engine/fields/content_value.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/fields/fields.h"
#include "engine/text/parsing.h"

namespace knockabout {
namespace {

template <int Size>
void ReadVector(const ContentValue& content, glm::vec<Size, float>& value) {
    // A single number fills every axis, so 2 reads as (2, 2, 2).
    if (content.IsScalar()) {
        value = glm::vec<Size, float>(content.As<float>());
        return;
    }
    if (!content.IsList() || content.Node().Children.size() != Size) {
        content.Refuse(fmt::format("expected {} numbers", Size));
    }
    int axis = 0;
    // Writes in place, so if an item is refused, the axes before it have already changed.
    for (const ContentValue& item : content.Items()) ReadValue(item, value[axis++]);
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    std::optional<std::uint32_t> bits = ParseNumber<std::uint32_t>(digits, 16);
    // The length is checked as well as the digits, since a short form such as "fff" is a valid
    // number too.
    if (!bits || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;
    // Six digits get an opaque alpha, so that both lengths unpack alike: ff8000 becomes ff8000ff,
    // which gives 1, about 0.5, 0 and 1.
    if (digits.size() == 6) bits = *bits << 8 | 0xff;
    return Color::FromVector(Vector4(*bits >> 24, *bits >> 16 & 0xff, *bits >> 8 & 0xff, *bits & 0xff) / 255.0f);
}

}  // namespace

const std::string& ContentValue::Text() const {
    if (!IsScalar()) Refuse(IsNull() ? "has no value" : "expected a single value");
    return _node->Text;
}

std::vector<ContentValue> ContentValue::Items() const {
    // A field with nothing after its colon counts as an empty list here, and as an empty map in
    // Entries.
    if (!IsList() && !IsNull()) Refuse("expected a list");
    std::vector<ContentValue> items;
    items.reserve(_node->Children.size());
    for (const ContentNode& child : _node->Children) {
        // The size before the insertion is the index of the new item: the third item of "points"
        // is "points[2]".
        items.emplace_back(child, *_context, fmt::format("{}[{}]", _path, items.size()));
    }
    return items;
}

std::vector<ContentValue> ContentValue::Entries() const {
    if (!IsMap() && !IsNull()) Refuse("expected fields, such as {name: value}");
    std::vector<ContentValue> entries;
    entries.reserve(_node->Children.size());
    for (const ContentNode& child : _node->Children) entries.push_back(Entry(child));
    return entries;
}

// Doesn't refuse a value that is not a map; it just finds nothing there.
std::optional<ContentValue> ContentValue::Find(std::string_view key) const {
    const ContentNode* child = _node->Find(key);
    return child ? std::optional(Entry(*child)) : std::nullopt;
}

void ContentValue::Refuse(std::string_view problem) const {
    throw ContentError(_node->Location, _path, problem);
}

void ContentValue::ReadInto(const ValueType& type, void* value) const {
    type.Read(value, *this);
}

ContentValue ContentValue::Entry(const ContentNode& child) const {
    // Fields at the root have no prefix, so that a path reads "Level.size" and not ".Level.size".
    return {child, *_context, _path.empty() ? child.Key : _path + "." + child.Key};
}

void ReadValue(const ContentValue& content, bool& value) {
    // The spelling must match exactly: "True" and "yes" are refused.
    if (content.Text() != "true" && content.Text() != "false") content.Refuse("expected true or false");
    value = content.Text() == "true";
}

void ReadValue(const ContentValue& content, int& value) {
    const std::optional<int> number = ParseNumber<int>(content.Text());
    if (!number) content.Refuse("expected a whole number");
    value = *number;
}

void ReadValue(const ContentValue& content, float& value) {
    const std::optional<float> number = ParseNumber<float>(content.Text());
    // A parsed infinity or NaN is refused as well, so that neither gets into the engine from
    // content.
    if (!number || !std::isfinite(*number)) content.Refuse("expected a number");
    value = *number;
}

void ReadValue(const ContentValue& content, std::string& value) {
    // A field left blank is an empty string, where the number and bool readers refuse it.
    value = content.IsNull() ? std::string() : content.Text();
}

void ReadValue(const ContentValue& content, Vector2& value) {
    ReadVector(content, value);
}

void ReadValue(const ContentValue& content, Vector3& value) {
    ReadVector(content, value);
}

void ReadValue(const ContentValue& content, Vector4& value) {
    ReadVector(content, value);
}

void ReadValue(const ContentValue& content, Quaternion& value) {
    // Without this check a lone 90 would spread to all three angles.
    if (!content.IsList()) content.Refuse("expected 3 angles");
    if (content.Node().Children.size() == 4) {
        const auto raw = content.As<Vector4>();
        // Content lists x, y, z, w, but the constructor takes w first.
        value = Quaternion(raw.w, raw.x, raw.y, raw.z);
    } else {
        value = FromEuler(content.As<Vector3>());
    }
}

void ReadValue(const ContentValue& content, Color& value) {
    if (content.IsList()) {
        const bool hasAlpha = content.Node().Children.size() == 4;
        // A list of any length but 3 or 4 goes down the three-number branch and is refused there.
        value = Color::FromVector(hasAlpha ? content.As<Vector4>() : Vector4(content.As<Vector3>(), 1));
        return;
    }
    const std::string_view text = content.Text();
    // Text without a space is all name, as substr stops at the end. "#ff8000 0.5" splits into the
    // colour and an opacity.
    const std::string_view name = text.substr(0, text.find(' '));
    const std::optional<Color> color =
        name.starts_with('#') ? ParseHexColor(name.substr(1)) : content.Context().PaletteColor(name);
    if (!color) content.Refuse(fmt::format("\"{}\" is neither in the palette nor a \"#rrggbb\" colour", name));
    value = *color;
    if (name.size() == text.size()) return;

    const std::optional<float> alpha = ParseNumber<float>(text.substr(name.size() + 1));
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!alpha || !(*alpha >= 0 && *alpha <= 1)) content.Refuse("expected an opacity from 0 to 1 after the colour");
    // Replaces the colour's own alpha, rather than multiplying it.
    value.A = *alpha;
}

void ReadValue(const ContentValue& content, Curve& value) {
    if (content.IsScalar()) {
        value = content.As<Ease>();
        return;
    }
    std::vector<Vector2> keys;
    for (const ContentValue& item : content.Items()) {
        const auto key = item.As<Vector2>();
        // A lone number would read as a key with equal time and value, hence the test for a list.
        // Two keys at the same time are refused, so the times rise strictly.
        if (!item.IsList() || (!keys.empty() && key.x <= keys.back().x)) {
            item.Refuse("expected [time, value] keys by rising time");
        }
        keys.push_back(key);
    }
    value = Curve(std::move(keys));
}

void ReadValue(const ContentValue& content, LayerMask& value) {
    if (content.IsScalar()) {
        // "All" is tested first, so it never reaches the lookup of layer names.
        value = content.Text() == "All" ? LayerMask::All() : LayerMask::Of(ReadLayer(content));
        return;
    }
    // Starts from an empty mask, so an empty list or a blank field selects no layer.
    value = {};
    for (const ContentValue& item : content.Items()) value = value | LayerMask::Of(ReadLayer(item));
}

void ReadValue(const ContentValue& content, Rect& value) {
    const auto numbers = content.As<Vector4>();
    // The first two numbers fill the first pair of the rectangle, and the last two the second.
    value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

void ReadValue(const ContentValue& content, Bounds& value) {
    // A field that is not given keeps the value it had, so the caller's defaults survive.
    for (const ContentValue& entry : content.Entries()) {
        if (entry.Key() != "center" && entry.Key() != "size") entry.Refuse("no such field");
        ReadValue(entry, entry.Key() == "center" ? value.Center : value.Size);
    }
}

int ReadLayer(const ContentValue& content) {
    const int layer = content.Context().Layers().IndexOf(content.Text());
    // A negative index means that the name is unknown, and must not reach LayerMask::Of as a bit
    // position.
    if (layer < 0) content.Refuse(fmt::format("no layer named \"{}\"", content.Text()));
    return layer;
}

int ReadEnum(const ContentValue& content, std::span<const Enumerator> enumerators, bool isFlagSet) {
    if (isFlagSet && content.IsList()) {
        int flags = 0;
        // Items are read as plain enumerators, so a nested list is refused. Values 1 and 4 combine
        // to 5, a repeated name changes nothing, and an empty list gives 0.
        for (const ContentValue& item : content.Items()) flags |= ReadEnum(item, enumerators, false);
        return flags;
    }
    std::vector<std::string_view> names;
    for (const Enumerator& enumerator : enumerators) {
        if (enumerator.Name == content.Text()) return enumerator.Value;
        // The names gathered on the way serve only the message, which lists every choice when none
        // has matched.
        names.push_back(enumerator.Name);
    }
    content.Refuse(fmt::format("expected one of {}", fmt::join(names, ", ")));
}

}  // namespace knockabout

/*
 * Reads keyed tracks and works out a field's value at a given time. Reading first finds the type
 * of the addressed field, which decides whether keys are kept as numbers or as an opaque value,
 * and whether they blend or jump. Sampling then finds the key in force, fills keys written `~`
 * from the start value, and blends towards the next key by its ease. It relies on at least one key
 * and, for blending, on strictly rising times, which reading enforces.
 */
#include "engine/animation/animation_track.h"

#include <algorithm>
#include <cmath>

#include "engine/core/smooth_line.h"
#include "engine/fields/fields.h"
#include "engine/text/parsing.h"

namespace knockabout {
namespace {

/// What is left of an address without the objects' names.
std::string_view PropertyOf(std::string_view address) {
    return address.substr(address.rfind('/') + 1);
}

KeyEase EaseNamed(const ContentValue& where, std::string_view name) {
    if (name == "Smooth") return {KeyEase::Kind::Smooth};
    if (name == "Step") return {KeyEase::Kind::Step};
    const std::optional<Ease> ease = ParseEnum<Ease>(name);
    // The line after this reads `*ease`, so it counts on `Refuse` not returning.
    if (!ease) where.Refuse("expected an ease such as Linear, OutBack, Smooth or Step");
    return {KeyEase::Kind::Eased, *ease};
}

/// The type of the field that the entry addresses. A clip does not know the objects it will play on, so this asks a
/// blank component; a list item, which a blank has none of, is taken for numbers.
const ValueType& AddressedType(const ContentValue& entry) {
    std::string_view path = PropertyOf(entry.Key());
    const std::string_view head = TakeUntil(path, '.');

    if (head == "active" && path.empty()) return ValueTypeOf<bool>();
    if (head == "position" || head == "rotation" || head == "scale") {
        if (path.empty()) return ValueTypeOf<Vector3>();
        if (ChannelNamed(ValueTypeOf<Vector3>(), path)) return ValueTypeOf<float>();
        entry.Refuse("no such axis");
    }

    const TypeInfo* type = entry.Context().Types().Find(head);
    if (!type) entry.Refuse("expected active, position, rotation, scale or Component.field");
    if (path == "enabled") return ValueTypeOf<bool>();

    const std::unique_ptr<Described> blank = type->Create();
    TypedValue value = FindField(*blank, TakeUntil(path, '.'));
    // Follows the dots inward. `Component.field.x` ends as a float if the field's type has a
    // channel x; otherwise x is looked up as a member and the walk goes on.
    while (value.Type && !path.empty()) {
        if (ChannelNamed(*value.Type, path)) return ValueTypeOf<float>();
        const std::string_view member = TakeUntil(path, '.');
        if (ParseNumber<std::size_t>(member)) return ValueTypeOf<float>();
        value = value.Type->Member(value.Address, member);
    }
    if (!value.Type) entry.Refuse("no such field");
    return *value.Type;
}

}  // namespace

void ReadValue(const ContentValue& content, KeyEase& value) {
    value = EaseNamed(content, content.Text());
}

float ReadTime(const ContentValue& entry, std::string_view text) {
    const std::optional<float> time = ParseNumber<float>(text);
    if (!time || !std::isfinite(*time) || *time < 0) entry.Refuse("expected a time in seconds");
    return *time;
}

AnimationTrack AnimationTrack::Read(const ContentValue& entry) {
    const ValueType& type = AddressedType(entry);
    AnimationTrack track;
    track._address = entry.Key();
    // Bool is excluded explicitly, so that a switch jumps even if its type has channels.
    track._isContinuous = type.Channels() > 0 && &type != &ValueTypeOf<bool>();
    if (&type == &ValueTypeOf<Quaternion>()) track._turn = Turn::Quaternion;
    if (PropertyOf(entry.Key()).starts_with("rotation")) track._turn = Turn::Degrees;

    const auto addKey = [&](Key key, const ContentValue& content) {
        if (!content.IsNull()) {
            key.Value = type.Make();
            type.Read(key.Value.get(), content);
            // The numbers are kept in place of the value, so a numeric key has no `Value`, and a
            // `~` key has neither.
            if (type.Channels() > 0) key.Numbers = type.GetChannels(std::exchange(key.Value, nullptr).get());
        }
        track._keys.push_back(std::move(key));
    };

    if (!entry.IsMap()) {
        // A bare value becomes one key at time 0, which holds throughout.
        addKey({}, entry);
        return track;
    }
    for (const ContentValue& item : entry.Entries()) {
        if (item.Key() == "ease") {
            track._ease = item.As<KeyEase>();
            continue;
        }
        std::string_view words = item.Key();
        Key key;
        key.Time = ReadTime(item, TakeUntil(words, ' '));
        if (!words.empty()) key.Easing = EaseNamed(item, words);
        // Equal times are refused too, because `NumbersAt` and `SlopeAt` divide by the gap between
        // keys.
        if (!track._keys.empty() && key.Time <= track.EndTime()) item.Refuse("must be later than the key before it");
        addKey(std::move(key), item);
    }
    if (track._keys.empty()) entry.Refuse("has no keys");
    return track;
}

AnimationTrack AnimationTrack::Switch(std::string address, const std::vector<Vector2>& spans) {
    AnimationTrack track;
    track._address = std::move(address);
    track._isContinuous = false;
    const auto addKey = [&](float time, bool isOn) { track._keys.push_back({time, {}, Vector4(isOn), {}}); };

    addKey(0, false);
    for (const Vector2 span : spans) {
        // A span from 0 adds a second key at time 0; `KeyAt` picks the later of equals, so the
        // switch starts on. A span with an infinite end gets no closing key and stays on.
        addKey(span.x, true);
        if (std::isfinite(span.y)) addKey(span.y, false);
    }
    return track;
}

std::size_t AnimationTrack::KeyAt(float time) const {
    // With keys at 0, 0.3 and 1, a time of 0.5 finds the key at 1 and steps back to index 1.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    return next == _keys.begin() ? 0 : next - _keys.begin() - 1;
}

Vector4 AnimationTrack::NumbersAt(float time, KeyEase defaultEase, Vector4 start) const {
    const std::size_t index = KeyAt(time);
    const Key& key = _keys[index];
    const Vector4 from = NumbersOf(index, start);
    if (!_isContinuous || time <= key.Time || index + 1 == _keys.size()) return from;

    const Key& next = _keys[index + 1];
    // The ease belongs to the key being approached; the track's own comes next and the clip's
    // last.
    const KeyEase ease = next.Easing.value_or(_ease.value_or(defaultEase));
    if (ease.Form == KeyEase::Kind::Step) return from;

    Vector4 to = NumbersOf(index + 1, start);
    // A quaternion and its negative are the same rotation, so the nearer sign avoids the long way
    // round. Degrees are left as written, so keys of 0 and 360 make a full turn.
    if (_turn == Turn::Quaternion) to = NearestTo(from, to);
    const float span = next.Time - key.Time;
    const float t = (time - key.Time) / span;
    if (ease.Form == KeyEase::Kind::Eased) return glm::mix(from, to, Evaluate(ease.Shape, t));

    return SmoothLine(from, SlopeAt(index, start), to, SlopeAt(index + 1, start), span, t);
}

Vector4 AnimationTrack::NearestTo(Vector4 target, Vector4 value) const {
    // With target 0 and value 350 the quotient rounds to -1, and the result is -10.
    if (_turn == Turn::Degrees) return value + 360.0f * glm::round((target - value) / 360.0f);
    return _turn == Turn::Quaternion && glm::dot(target, value) < 0 ? -value : value;
}

// An object reports a tilt of -10 degrees as 350, which must not make a `~` key spin it round.
Vector4 AnimationTrack::NumbersOf(std::size_t index, Vector4 start) const {
    if (_keys[index].Numbers) return *_keys[index].Numbers;
    if (_turn != Turn::Degrees || _keys.size() == 1) return start;
    // A `~` key takes the turn nearest to the key before it, and the first key the one nearest to
    // the second. If that neighbour is `~` as well, the start value stays as it is.
    return NearestTo(_keys[index == 0 ? 1 : index - 1].Numbers.value_or(start), start);
}

// Unlike a `Curve`, a track is at rest at both ends.
Vector4 AnimationTrack::SlopeAt(std::size_t index, Vector4 start) const {
    if (index == 0 || index + 1 == _keys.size()) return Vector4(0);
    const auto slopeAfter = [&](std::size_t key) {
        return (NumbersOf(key + 1, start) - NumbersOf(key, start)) / (_keys[key + 1].Time - _keys[key].Time);
    };
    const Vector4 before = slopeAfter(index - 1);
    const Vector4 after = slopeAfter(index);
    Vector4 slope(0);
    for (int channel = 0; channel < 4; ++channel) slope[channel] = SlopeBetween(before[channel], after[channel]);
    return slope;
}

}  // namespace knockabout

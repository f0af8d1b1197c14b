/*
 * Resolves an address once into an object or component, a property and perhaps a single channel,
 * then reads and writes through that binding. Numbers travel as a Vector4 whatever the property
 * is, with a single channel in x. The object's own properties and a component's enabled flag go
 * through their setters, while described fields are changed in place and the component is told
 * afterwards.
 */
#include "engine/scene/animated_field.h"

#include <cctype>

#include "engine/fields/fields.h"
#include "engine/text/parsing.h"

namespace knockabout {

std::optional<AnimatedField> AnimatedField::Bind(SceneObject& root, std::string_view address) {
    const std::size_t slash = address.rfind('/');
    AnimatedField field;
    field._object = slash == std::string_view::npos ? &root : root.Find(address.substr(0, slash));
    if (!field._object) return std::nullopt;

    // Without a slash, npos + 1 wraps round to 0 and the whole address is the path.
    std::string_view path = address.substr(slash + 1);
    const std::string_view first = TakeUntil(path, '.');
    if (first == "active") {
        field._property = Property::Active;
        field._value.Type = &ValueTypeOf<bool>();
    } else if (first == "position" || first == "rotation" || first == "scale") {
        field._property = first == "position" ? Property::Position
                          : first == "scale"  ? Property::Scale
                                              : Property::Rotation;
        field._value.Type = &ValueTypeOf<Vector3>();
    } else {
        field._component = FindComponentNamed(*field._object, first);
        if (!field._component) return std::nullopt;
        const std::string_view name = TakeUntil(path, '.');
        if (name == "enabled") field._property = Property::Enabled;
        field._value = name == "enabled" ? TypedValue{&ValueTypeOf<bool>()} : FindField(*field._component, name);
    }

    // The whole rest of the path is tried as a channel before one more member is entered. For
    // "Label/Text.color.a" the value is the field color of Text, and "a" is then looked up as its
    // channel. A name that leads nowhere leaves no type, and the binding fails.
    while (field._value.Type && !path.empty()) {
        field._channel = ChannelNamed(*field._value.Type, path);
        if (field._channel) break;
        field._value = field._value.Type->Member(field._value.Address, TakeUntil(path, '.'));
    }
    return field._value.Type ? std::optional(field) : std::nullopt;
}

bool AnimatedField::IsAlive() const {
    const bool needsComponent = _property == Property::Enabled || _property == Property::Described;
    return needsComponent ? _component != nullptr : _object != nullptr;
}

Vector4 AnimatedField::Get() const {
    if (!IsAlive()) return Vector4(0);
    return _channel ? Vector4(GetWhole()[*_channel], 0, 0, 0) : GetWhole();
}

void AnimatedField::Set(Vector4 numbers) const {
    if (!IsAlive()) return;
    // The setters take the whole value, so the other channels are read back first: 5 for
    // "position.y" at (1, 2, 3) writes (1, 5, 3).
    if (_channel) {
        const float number = numbers.x;
        numbers = GetWhole();
        numbers[*_channel] = number;
    }
    switch (_property) {
        // An interpolated flag changes over halfway between 0 and 1.
        case Property::Active: return _object->SetActive(numbers.x >= 0.5f);
        case Property::Position: return _object->SetLocalPosition(numbers);
        case Property::Rotation: _lastAngles = numbers; return _object->SetLocalEulerAngles(numbers);
        case Property::Scale: return _object->SetLocalScale(numbers);
        case Property::Enabled: return _component->SetEnabled(numbers.x >= 0.5f);
        case Property::Described:
            _value.Type->SetChannels(_value.Address, numbers);
            return _component->OnFieldsChanged();
    }
}

void AnimatedField::Assign(const void* value) const {
    if (!IsAlive() || _property != Property::Described) return;
    _value.Type->Copy(_value.Address, value, {});
    _component->OnFieldsChanged();
}

// Needs a live described field, which it does not check itself, unlike Assign.
std::shared_ptr<void> AnimatedField::Snapshot() const {
    std::shared_ptr<void> value = _value.Type->Make();
    _value.Type->Copy(value.get(), _value.Address, {});
    return value;
}

// Two sets of angles give every rotation. Keeping to the one nearest the last written lets a track turn one axis
// past 90 degrees without the other two flipping over.
Vector3 AnimatedField::EulerAngles() const {
    // If nothing else has turned the object, the written angles come back exactly, even beyond a
    // full turn.
    if (glm::normalize(FromEuler(_lastAngles)) == _object->LocalRotation()) return _lastAngles;
    const auto nearLast = [this](Vector3 angles) {
        // Adds the whole turns that bring each angle closest to the last: 10 after 350 becomes
        // 370.
        return angles + 360.0f * glm::round((_lastAngles - angles) / 360.0f);
    };
    const Vector3 plain = nearLast(_object->LocalEulerAngles());
    // The same rotation by its other set of angles. After (100, 0, 0) was written, the object may
    // read as (80, 180, 180). This gives (100, 360, 360), which nearLast brings back to (100, 0,
    // 0).
    const Vector3 flipped = nearLast(Vector3(-plain.x, plain.y, plain.z) + 180.0f);
    return glm::distance(flipped, _lastAngles) < glm::distance(plain, _lastAngles) ? flipped : plain;
}

Vector4 AnimatedField::GetWhole() const {
    switch (_property) {
        case Property::Active: return {_object->IsActiveSelf(), 0, 0, 0};
        case Property::Position: return {_object->LocalPosition(), 0};
        case Property::Rotation: return {EulerAngles(), 0};
        case Property::Scale: return {_object->LocalScale(), 0};
        case Property::Enabled: return {_component->IsEnabled(), 0, 0, 0};
        case Property::Described: break;
    }
    return _value.Type->GetChannels(_value.Address);
}

Component* FindComponentNamed(const SceneObject& object, std::string_view typeName) {
    // The first match wins when an object has several components of the type.
    for (const auto& component : object.Components()) {
        if (component->GetTypeInfo()->Name == typeName) return component.get();
    }
    return nullptr;
}

}  // namespace knockabout

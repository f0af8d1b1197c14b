#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/fields/value_type.h"
#include "engine/scene/component.h"

namespace knockabout {

/// One animatable value of a live tree, found by the address that content uses: "Panel/scale", "position.y",
/// "Label/Text.color.a", "Chest/ConfigurableJoint.targetRotation.x". An object offers `active`, `position`,
/// `rotation` (Euler degrees) and `scale`, all local; a component `enabled` and its described fields.
class AnimatedField {
public:
    /// None when nothing below `root` answers to the address. A list that holds the field must keep its size.
    static std::optional<AnimatedField> Bind(SceneObject& root, std::string_view address);

    /// False once the object or component is gone; writing then does nothing.
    bool IsAlive() const;
    /// 0 for a field that cannot be interpolated (a text, a reference): `Assign` sets those.
    int Channels() const { return _channel ? 1 : _value.Type->Channels(); }
    Vector4 Get() const;
    void Set(Vector4 numbers) const;

    const ValueType& Type() const { return *_value.Type; }
    /// Copies a value of `Type()` into a described field.
    void Assign(const void* value) const;
    /// A copy of what a described field holds, to `Assign` later.
    std::shared_ptr<void> Snapshot() const;

private:
    enum class Property { Active, Position, Rotation, Scale, Enabled, Described };

    Vector4 GetWhole() const;
    Vector3 EulerAngles() const;

    Ref<SceneObject> _object;
    Ref<Component> _component;
    Property _property = Property::Described;
    TypedValue _value;
    std::optional<int> _channel;
    mutable Vector3 _lastAngles{0};
};

/// The component of exactly the type of that name.
Component* FindComponentNamed(const SceneObject& object, std::string_view typeName);

}  // namespace knockabout

#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace knockabout {

class Rigidbody;

/// A solid shape, or a trigger that only reports what enters it. Without a body above it, it is part of the scenery.
/// It is scaled with its object.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    bool IsTrigger() const { return _isTrigger; }
    float Friction() const { return _friction; }
    float Bounciness() const { return _bounciness; }
    /// The nearest running body on its object or above.
    Rigidbody* AttachedBody() const;

    Shape WorldShape() const;
    Bounds GetBounds() const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const { return WorldShape().ClosestPoint(point); }

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Its size at that scale, and how it is turned on its object.
    virtual Shape ShapeAt(Vector3 /*scale*/) const { return {}; }

    Vector3 _center{0};
    bool _isTrigger = false;
    float _friction = 0.6f;
    float _bounciness = 0;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

private:
    Shape ShapeAt(Vector3 scale) const override;

    Vector3 _size{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

private:
    Shape ShapeAt(Vector3 scale) const override;

    float _radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };

    static void Describe(Fields<CapsuleCollider>& fields);

private:
    Shape ShapeAt(Vector3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
    Direction _direction = Direction::Y;
};

}  // namespace knockabout

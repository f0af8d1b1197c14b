#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/shape.h"

namespace knockabout {

class Collider;
class ConfigurableJoint;
class PhysicsSettings;
class Rigidbody;
class Simulation;

struct RaycastHit {
    Ref<Collider> HitCollider;
    Vector3 Point{0};
    Vector3 Normal{0};
    float Distance = 0;
};

enum class TriggerQuery { Ignore, Include };

/// Simulates the scene's bodies, answers rays and reports contacts. Everything is kept in the order it was enabled, so
/// the same run gives the same result.
class PhysicsWorld {
public:
    /// Without settings it uses their defaults.
    explicit PhysicsWorld(const PhysicsSettings* settings);
    ~PhysicsWorld();

    Vector3 Gravity() const;
    int SolverIterations() const { return _solverIterations; }
    void SetSolverIterations(int iterations) { _solverIterations = std::max(iterations, 1); }

    /// The nearest hit on a collider of those layers, as they stand now. One that the ray starts in is not hit.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All(),
                                      TriggerQuery triggers = TriggerQuery::Ignore) const;
    /// Lets the two pass through each other from now on, together with the other solid colliders of their bodies.
    void IgnoreCollision(const Collider& a, const Collider& b);
    /// Whether their layers and the ignored pairs let the two meet.
    bool CanTouch(const Collider& a, const Collider& b) const;

    /// One step, and then its contact messages.
    void Step(float seconds);
    /// Has the bodies drawn this far between their last two poses.
    void Interpolate(float fraction);

    /// The enabled bodies; the long runs watch it for leaks.
    int BodyCount() const { return static_cast<int>(_bodies.size()); }

    // For the components, as they are enabled and disabled.
    void Add(Collider& collider);
    void Add(Rigidbody& body);
    void Add(ConfigurableJoint& joint);
    void Remove(Collider& collider);
    void Remove(Rigidbody& body);
    void Remove(ConfigurableJoint& joint);

private:
    void FindTriggerContacts();

    std::unique_ptr<const PhysicsSettings> _settings;
    int _solverIterations;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::vector<ConfigurableJoint*> _joints;
    std::vector<std::pair<Ref<const Collider>, Ref<const Collider>>> _ignoredPairs;
    std::unique_ptr<Simulation> _simulation;
    ContactTracker _contacts;
    /// Where each collider stands, while triggers are being tested.
    std::vector<Shape> _shapes;
};

}  // namespace knockabout

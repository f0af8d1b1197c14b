/*
 * Measures rounded boxes by treating each as a sharp core grown by a radius. Closest points and
 * rays work from the nearest point on the core. Overlaps and Depth first compare axis-aligned
 * extents, which is cheap, and then let Bullet find the distance between the sharp cores, bringing
 * in both radii afterwards.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <numbers>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/conversions.h"

namespace knockabout {
namespace {

constexpr float Tolerance = 1e-4f;

Vector3 ClosestOnCore(const Shape& shape, Vector3 point) {
    // In the core's own axes, clamping each coordinate gives the nearest point of the box; a point
    // inside stays where it is.
    const Vector3 local = glm::conjugate(shape.Rotation) * (point - shape.Center);
    return shape.Center + shape.Rotation * glm::clamp(local, -shape.Core, shape.Core);
}

btBoxShape CoreOf(const Shape& shape) {
    btBoxShape core(ToBullet(shape.Core));
    // Without a margin the solver sees just the sharp core, and the rounding is not counted twice
    // when the radii are added.
    core.setMargin(0);
    return core;
}

/// The core made a millimetre thick where it is flat. How far two cores overlap is found by growing a solid between
/// them, which a line or a point cannot give.
btBoxShape ThickCoreOf(const Shape& shape) {
    constexpr float Thickness = 5e-4f;
    btBoxShape core(ToBullet(glm::max(shape.Core, Vector3(Thickness))));
    core.setMargin(0);
    return core;
}

}  // namespace

Vector3 Shape::Extents() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    return glm::abs(axes[0]) * Core.x + glm::abs(axes[1]) * Core.y + glm::abs(axes[2]) * Core.z + Radius;
}

float Shape::Volume() const {
    // Sharp box, plus a cylinder as long as the core's Y side, plus a sphere. A capsule with
    // Core.y 0.5 and Radius 0.5 gives pi * 0.25 * (1 + 0.667), about 1.31.
    return 8 * Core.x * Core.y * Core.z + std::numbers::pi_v<float> * Radius * Radius * (2 * Core.y + Radius * 4 / 3);
}

Vector3 Shape::ClosestPoint(Vector3 point) const {
    const Vector3 onCore = ClosestOnCore(*this, point);
    const float distance = glm::distance(point, onCore);
    // Points on the core end here too, so the division never meets a distance of 0.
    return distance <= Radius + Tolerance ? point : onCore + (point - onCore) * (Radius / distance);
}

std::optional<Shape::Hit> Shape::Raycast(Vector3 origin, Vector3 direction, float maxDistance) const {
    // The shape is convex, so the ray can always skip ahead to the plane that touches it at the closest point.
    constexpr int MaxSkips = 32;
    Hit hit;
    for (int skip = 0; skip < MaxSkips; ++skip) {
        const Vector3 point = origin + direction * hit.Distance;
        const Vector3 away = point - ClosestOnCore(*this, point);
        const float gap = glm::length(away) - Radius;
        // Before the first skip, a closed gap means that the ray starts inside or touching, which
        // counts as a miss.
        if (gap < Tolerance) return skip > 0 ? std::optional(hit) : std::nullopt;

        hit.Normal = glm::normalize(away);
        // The share of each metre travelled that closes the gap: a gap of 1 m at 0.5 allows a skip
        // of 2 m. At 0 or below the ray runs along the plane or away from it and cannot hit.
        const float approach = -glm::dot(hit.Normal, direction);
        if (approach <= 0) break;
        hit.Distance += gap / approach;
        if (hit.Distance > maxDistance) break;
    }
    return std::nullopt;
}

bool Shape::Overlaps(const Shape& other) const {
    if (glm::any(glm::greaterThan(glm::abs(Center - other.Center), Extents() + other.Extents()))) return false;

    const btBoxShape core = CoreOf(*this);
    const btBoxShape otherCore = CoreOf(other);
    btGjkEpaSolver2::sResults result{};
    const bool areCoresApart = btGjkEpaSolver2::Distance(&core, ToBullet(Center, Rotation), &otherCore,
                                                         ToBullet(other.Center, other.Rotation), {0, 1, 0}, result);
    return !areCoresApart || result.distance <= Radius + other.Radius;
}

float Shape::Depth(const Shape& other) const {
    if (glm::any(glm::greaterThan(glm::abs(Center - other.Center), Extents() + other.Extents()))) return 0;

    const btTransform pose = ToBullet(Center, Rotation);
    const btTransform otherPose = ToBullet(other.Center, other.Rotation);
    const btVector3 guess = ToBullet(other.Center - Center);
    // Negative when the cores themselves overlap.
    btGjkEpaSolver2::sResults result{};
    const btBoxShape core = CoreOf(*this);
    const btBoxShape otherCore = CoreOf(other);
    if (!btGjkEpaSolver2::Distance(&core, pose, &otherCore, otherPose, guess, result)) {
        const btBoxShape thickCore = ThickCoreOf(*this);
        const btBoxShape otherThickCore = ThickCoreOf(other);
        btGjkEpaSolver2::Penetration(&thickCore, pose, &otherThickCore, otherPose, guess, result);
    }
    // With radii of 0.5 each, cores 0.8 m apart give a depth of 0.2, and cores 0.1 m into each
    // other give 1.1.
    return std::max(Radius + other.Radius - result.distance, 0.0f);
}

bool Shape::Matches(const Shape& other) const {
    constexpr float Slack = 1e-3f;
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    return glm::distance(Center, other.Center) < Slack && glm::distance(Core, other.Core) < Slack &&
           std::abs(Radius - other.Radius) < Slack && std::abs(glm::dot(Rotation, other.Rotation)) > 1 - 1e-5f;
}

}  // namespace knockabout

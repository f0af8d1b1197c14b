/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's; Bullet's
 * quaternion constructor takes w last and the engine's takes it first, so the order changes on the
 * way back.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace knockabout {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quaternion FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace knockabout

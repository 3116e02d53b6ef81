#pragma once

#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/Math.h"

namespace cs {

class GameObject;

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// The object's local scale times each parent's: the world scale Bullet's shapes take, with the
// parents' rotations left out.
Vec3 lossyScale(const GameObject& object);

// The object's world position and rotation.
btTransform worldPose(const GameObject& object);

}  // namespace cs

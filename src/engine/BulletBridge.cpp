/*
 * Reads a game object's place in the world in the form Bullet takes.
 */
#include "engine/BulletBridge.h"

#include "engine/GameObject.h"

namespace cs {

Vec3 lossyScale(const GameObject& object) {
    Vec3 s = object.transform().localScale();
    // Climbs to the root; an object without a parent keeps its local scale.
    for (const GameObject* p = object.parent(); p != nullptr; p = p->parent()) {
        s = s * p->transform().localScale();
    }
    return s;
}

btTransform worldPose(const GameObject& object) {
    Vec3 p = object.transform().position();
    Quat q = object.transform().rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(p));
}

}  // namespace cs

#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Physics.h"

namespace cs {

class GameObject;

// Broadphase groups: only bodies meet anything, so the static world never pairs with itself.
inline constexpr int kGroupBody = 1;
inline constexpr int kGroupStatic = 2;
inline constexpr int kGroupTrigger = 4;

// One Bullet collision object and the components it was built from; the Bullet object's user
// pointer leads back here.
struct PhysicsBody {
    Ref<Collider> collider;    // the collider this entry stands for (first one of a body)
    Ref<Rigidbody> rigidbody;  // set for moving bodies
    GameObject* object = nullptr;
    bool trigger = false;
    int group = kGroupBody;
    std::uint64_t order = 0;  // scenery: how many were added to the world before it
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btCollisionObject> bullet;
    btTransform lastPose;
    // A moving body's object origin as seen from its centre of mass (Bullet's body frame).
    btTransform centerOfMassOffset = btTransform::getIdentity();
    std::uint64_t lastVersion = 0;       // a moving body's transform, as last synced out
    std::uint64_t lastWorldVersion = 0;  // scenery: of the pose in lastPose
};

// A static collider or trigger at its object's pose, asleep: Bullet leaves its bounds alone.
std::unique_ptr<PhysicsBody> makeSceneryBody(Collider& collider);
// A rigidbody made of the solid colliders on its object; nullptr when there are none.
std::unique_ptr<PhysicsBody> makeMovingBody(Rigidbody& rigidbody);

// Bullet's pose of a moving body (its centre of mass) for its object's pose, and back.
btTransform centerOfMassPose(const PhysicsBody& body, const btTransform& objectPose);
btTransform objectPose(const PhysicsBody& body, const btTransform& centerOfMassPose);

}  // namespace cs

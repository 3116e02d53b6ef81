/*
 * Turns the scene's colliders and rigidbodies into Bullet collision objects. Both builders fill a
 * PhysicsBody, which owns the shapes and motion state that its Bullet object refers to by plain
 * pointer, so it must stay alive as long as that object is in a world. placeShapes builds the
 * geometry around the centre of mass, and the two pose functions convert between that frame and
 * the object's own. Adding the result to a world is left to the caller.
 */
#include "engine/PhysicsBody.h"

#include <algorithm>
#include <cmath>

#include "engine/BulletBridge.h"
#include "engine/GameObject.h"

namespace cs {

namespace {

// The body's shape, kept in `body`, around `origin` (the body's centre of mass): one collider
// there is its own shape, as Bullet then meets it with the one algorithm for that pair of
// shapes; others are placed in a compound.
btCollisionShape* placeShapes(PhysicsBody& body, const std::vector<const Collider*>& colliders,
                              Vec3 origin = {}) {
    const Vec3 scale = lossyScale(*body.object);
    // With the centre of mass at (0, 1, 0), a sole collider centred there is used bare; one
    // centred at (0, 0, 0) goes into a compound at (0, -1, 0).
    if (colliders.size() == 1 && colliders.front()->center == origin) {
        body.shapes.push_back(colliders.front()->makeShape(scale));
        return body.shapes.back().get();
    }
    auto compound = std::make_unique<btCompoundShape>();
    for (const Collider* collider : colliders) {
        auto shape = collider->makeShape(scale);
        compound->addChildShape(
            btTransform(btQuaternion::getIdentity(), toBullet(collider->center - origin)),
            shape.get());
        // The compound keeps only a plain pointer to its child; moving the unique_ptr leaves the
        // shape at the same address.
        body.shapes.push_back(std::move(shape));
    }
    body.shapes.push_back(std::move(compound));
    return body.shapes.back().get();
}

}  // namespace

std::unique_ptr<PhysicsBody> makeSceneryBody(Collider& collider) {
    auto body = std::make_unique<PhysicsBody>();
    body->collider = &collider;
    body->object = &collider.gameObject();
    body->trigger = collider.isTrigger;
    body->bullet = std::make_unique<btCollisionObject>();
    body->bullet->setCollisionShape(placeShapes(*body, {&collider}));
    body->lastPose = worldPose(*body->object);
    body->lastWorldVersion = body->object->transform().worldVersion();
    body->bullet->setWorldTransform(body->lastPose);
    body->bullet->setUserPointer(body.get());
    // Code that moves this object later has to refresh its bounds itself.
    body->bullet->setActivationState(ISLAND_SLEEPING);  // its bounds stay as they are
    body->bullet->setCollisionFlags(body->bullet->getCollisionFlags() | collider.collisionFlags());
    body->group = kGroupStatic;
    if (body->trigger) {
        body->bullet->setCollisionFlags(body->bullet->getCollisionFlags() |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
        body->group = kGroupTrigger;
    }
    return body;
}

std::unique_ptr<PhysicsBody> makeMovingBody(Rigidbody& rigidbody) {
    auto body = std::make_unique<PhysicsBody>();
    body->rigidbody = &rigidbody;
    body->object = &rigidbody.gameObject();
    std::vector<const Collider*> solids;
    for (const auto& component : body->object->components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider == nullptr || collider->isTrigger || !collider->isActiveAndEnabled()) {
            continue;
        }
        if (!body->collider) {
            body->collider = collider;
        }
        solids.push_back(collider);
    }
    if (!body->collider) {
        return nullptr;  // a body with no solid collider takes no part in the simulation
    }
    body->centerOfMassOffset.setOrigin(toBullet(rigidbody.centerOfMass * -1.0f));
    btCollisionShape* shape = placeShapes(*body, solids, rigidbody.centerOfMass);
    bool kinematic = rigidbody.isKinematic();
    // Bullet takes mass 0 as immovable, which suits a kinematic body; the floor keeps a dynamic
    // body of mass 0 movable, at 0.001.
    btScalar mass = kinematic ? 0.0f : std::max(rigidbody.mass, 0.001f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        shape->calculateLocalInertia(mass, inertia);
    }
    body->lastPose = worldPose(*body->object);
    // btRigidBody reads its starting transform from the motion state, so this must exist first and
    // hold the centre of mass pose, while lastPose keeps the object's.
    body->motion = std::make_unique<btDefaultMotionState>(centerOfMassPose(*body, body->lastPose));
    auto rigid = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(mass, body->motion.get(), shape, inertia));
    if (kinematic) {
        rigid->setCollisionFlags(rigid->getCollisionFlags() |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    rigid->setActivationState(DISABLE_DEACTIVATION);
    if (rigidbody.freezeRotation()) {
        rigid->setAngularFactor(0);
    }
    rigid->setLinearVelocity(toBullet(rigidbody.velocity));
    rigid->setAngularVelocity(toBullet(rigidbody.angularVelocity));
    rigid->setUserPointer(body.get());
    body->lastVersion = body->object->transform().version();
    body->bullet = std::move(rigid);
    return body;
}

// The offset is the negated centre of mass, so its inverse steps from the object's origin to that
// centre, along the object's own axes. With a centre of mass of (0, -0.5, 0), an unrotated object
// at (10, 2, 0) gives (10, 1.5, 0), and objectPose leads back.
btTransform centerOfMassPose(const PhysicsBody& body, const btTransform& objectPose) {
    return objectPose * body.centerOfMassOffset.inverse();
}

btTransform objectPose(const PhysicsBody& body, const btTransform& centerOfMassPose) {
    return centerOfMassPose * body.centerOfMassOffset;
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(Vec3 scale) const {
    // Bullet wants half extents, and a mirrored scale must not make them negative: size (2, 1, 4)
    // at scale (-1, 2, 1) gives (1, 1, 2).
    Vec3 half = size * scale * 0.5f;
    return std::make_unique<btBoxShape>(
        btVector3(std::abs(half.x), std::abs(half.y), std::abs(half.z)));
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(Vec3 scale) const {
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, -3, 2) becomes
    // 1.5.
    float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return std::make_unique<btSphereShape>(radius * s);
}

}  // namespace cs

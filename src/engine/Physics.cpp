/*
 * Runs the Bullet world and keeps it matched with the scene's components. Colliders and
 * rigidbodies come and go through track and untrack: a change to a body marks the world dirty for
 * a full rebuild, while a change to scenery is queued and applied alone. Each simulate call first
 * rebuilds or applies the queues, then copies poses and velocities in, steps Bullet once, copies
 * the results out and updates the triggers. Attachments are held as plain pointers, so they must
 * be removed before they are destroyed.
 */
#include "engine/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/BulletBridge.h"
#include "engine/Engine.h"
#include "engine/OffsetShapeCollisions.h"
#include "engine/PhysicsBody.h"
#include "engine/PhysicsScenery.h"
#include "engine/SceneryBroadphase.h"
#include "engine/TriggerContacts.h"

namespace cs {

namespace {
// A solid collider on an object whose rigidbody is live is part of that body's shape.
bool partOfBody(const Collider& collider) {
    const Rigidbody* owner = collider.attachedRigidbody();
    return owner != nullptr && owner->isActiveAndEnabled() && !collider.isTrigger;
}
}  // namespace

// Declaration order matters: the dispatcher needs the configuration, and the world needs the
// dispatcher, broadphase and solver. Destruction runs the other way, after ~Impl has emptied the
// world.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    OffsetShapeCollisions offsetShapes{dispatcher, configuration};
    SceneryBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<Rigidbody>> rigidbodies;
    std::vector<PhysicsAttachment*> attachments;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;  // the moving ones
    PhysicsScenery scenery{world};
    // Scenery colliders enabled and disabled since the last step.
    std::vector<Ref<Collider>> sceneryComing;
    // Plain pointers, because a Ref to a collider destroyed before the next step would read as
    // none and no longer say which one to take out.
    std::vector<const Collider*> sceneryLeaving;
    TriggerContacts triggers;
    int stepsSinceRebuild = 0;

    // Only the moving bodies' bounds change by themselves: PhysicsScenery updates the bounds of
    // the scenery it moves, and Bullet leaves the others alone.
    Impl() { world.setForceUpdateAllAabbs(false); }
    ~Impl() { clearWorld(); }
    void clearWorld();
    void rebuild(Vec3 worldGravity);
    void applySceneryChanges();
    void addBody(Rigidbody& rigidbody);
    void syncIn();
    void syncOut();
    void balanceScenery();
};

void PhysicsWorld::Impl::clearWorld() {
    // The world keeps plain pointers to the bodies, so they leave it before bodies.clear() frees
    // them.
    for (auto& body : bodies) {
        world.removeRigidBody(btRigidBody::upcast(body->bullet.get()));
    }
    bodies.clear();
    scenery.clear();
    // A rebuild goes through all tracked colliders, so pending changes need no separate handling.
    sceneryComing.clear();
    sceneryLeaving.clear();
}

void PhysicsWorld::Impl::addBody(Rigidbody& rigidbody) {
    std::unique_ptr<PhysicsBody> body = makeMovingBody(rigidbody);
    if (!body) {
        return;
    }
    btRigidBody* rigid = btRigidBody::upcast(body->bullet.get());
    world.addRigidBody(rigid, kGroupBody, kGroupBody | kGroupStatic | kGroupTrigger);
    // addRigidBody gives a dynamic body the world's gravity, so the zero has to be set after it.
    if (!rigidbody.useGravity) {
        rigid->setGravity(btVector3(0, 0, 0));
    }
    bodies.push_back(std::move(body));
}

void PhysicsWorld::Impl::rebuild(Vec3 worldGravity) {
    clearWorld();
    world.setGravity(toBullet(worldGravity));
    // Dead references go first, since the loops below dereference without checking.
    std::erase_if(rigidbodies, [](const Ref<Rigidbody>& r) { return !r; });
    std::erase_if(colliders, [](const Ref<Collider>& c) { return !c; });
    for (const auto& rigidbody : rigidbodies) {
        if (rigidbody->isActiveAndEnabled()) {
            addBody(*rigidbody);
        }
    }
    for (const auto& collider : colliders) {
        if (!partOfBody(*collider) && collider->isActiveAndEnabled()) {
            scenery.add(*collider);
        }
    }
}

// Only the colliders that came or went: the rest of the world, and the bodies' state in it,
// stays as it is.
void PhysicsWorld::Impl::applySceneryChanges() {
    // Removals come before additions. A collider disabled and enabled again between two steps is
    // then taken out and added anew; in the other order it would be skipped as already present,
    // then removed.
    if (!sceneryLeaving.empty()) {
        scenery.remove(sceneryLeaving);
        sceneryLeaving.clear();
    }
    for (const Ref<Collider>& coming : sceneryComing) {
        Collider* collider = coming.get();
        // The state is checked again here, because a queued collider may since have been
        // destroyed, disabled or queued twice.
        if (collider != nullptr && collider->isActiveAndEnabled() && !partOfBody(*collider) &&
            !scenery.contains(*collider)) {
            scenery.add(*collider);
        }
    }
    sceneryComing.clear();
}

// Bullet moves scenery into its tree of objects that stand still two steps after it was added,
// one leaf at a time, into a tree left lopsided. Built again from the top once all of it is in,
// the tree answers the wheels' rays, every step, in fewer visits.
void PhysicsWorld::Impl::balanceScenery() {
    constexpr int kStepsToSettle = 2;
    // After a rebuild the count goes 0 to 1 on the first step and 1 to 2 on the second, which
    // builds the tree again. From then on the first test fails and the count stays at 2.
    if (stepsSinceRebuild < kStepsToSettle && ++stepsSinceRebuild == kStepsToSettle) {
        broadphase.m_sets[1].optimizeTopDown();
    }
}

void PhysicsWorld::Impl::syncIn() {
    for (auto& body : bodies) {
        auto* rigid = btRigidBody::upcast(body->bullet.get());
        const btTransform pose = centerOfMassPose(*body, worldPose(*body->object));
        Rigidbody& component = *body->rigidbody;
        if (component.isKinematic()) {
            // Bullet reads a kinematic body's pose from its motion state during the step and
            // derives its velocity from the change.
            body->motion->setWorldTransform(pose);
            continue;
        }
        // Only a transform changed since the last syncOut is written in; otherwise Bullet keeps
        // its own pose, with no rounding from a trip through the object's frame.
        if (body->object->transform().version() != body->lastVersion) {
            rigid->setWorldTransform(pose);
            body->motion->setWorldTransform(pose);
        }
        rigid->setLinearVelocity(toBullet(component.velocity));
        rigid->setAngularVelocity(toBullet(component.angularVelocity));
    }
    scenery.sync();
}

void PhysicsWorld::Impl::syncOut() {
    for (auto& body : bodies) {
        auto* rigid = btRigidBody::upcast(body->bullet.get());
        if (body->rigidbody->isKinematic()) {
            continue;
        }
        btTransform massPose;
        body->motion->getWorldTransform(massPose);
        const btTransform pose = objectPose(*body, massPose);
        Transform& transform = body->object->transform();
        btQuaternion q = pose.getRotation();
        transform.setPosition(fromBullet(pose.getOrigin()));
        transform.setRotation({q.x(), q.y(), q.z(), q.w()});
        // Read after both setters, so that the next syncIn does not take the simulation's own
        // write for a move made by the game.
        body->lastVersion = transform.version();
        body->rigidbody->velocity = fromBullet(rigid->getLinearVelocity());
        body->rigidbody->angularVelocity = fromBullet(rigid->getAngularVelocity());
    }
}

std::optional<float> PhysicsWorld::castAtScenery(Vec3 from, Vec3 to) const {
    const std::optional<SceneryHit> hit = hitOnScenery(from, to);
    return hit ? std::optional<float>(hit->fraction) : std::nullopt;
}

std::optional<PhysicsWorld::SceneryHit> PhysicsWorld::hitOnScenery(Vec3 from, Vec3 to) const {
    const btVector3 start = toBullet(from);
    const btVector3 end = toBullet(to);
    btCollisionWorld::ClosestRayResultCallback hit(start, end);
    // Bullet's filter must agree both ways: the mask admits only static objects, and the group
    // makes the ray count as a body to them.
    hit.m_collisionFilterGroup = kGroupBody;
    hit.m_collisionFilterMask = kGroupStatic;
    impl_->world.rayTest(start, end, hit);
    if (!hit.hasHit()) {
        return std::nullopt;
    }
    return SceneryHit{static_cast<float>(hit.m_closestHitFraction),
                      fromBullet(hit.m_hitNormalWorld.normalized())};
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() {
    // Attachments take their parts out of the Bullet world, so this must happen while impl_ still
    // exists.
    for (PhysicsAttachment* attachment : impl_->attachments) {
        attachment->detachFromBodies(*this);
    }
}

btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() {
    return impl_->world;
}

// The remainder carries over to the next call: from an empty accumulator, 0.04 s gives two steps
// and leaves about 0.0067 s. The slack can leave the sum slightly below zero, which is set back to
// 0.
int PhysicsWorld::stepsFor(double scaledDelta) {
    accumulator_ += scaledDelta;
    int steps = 0;
    // The small slack keeps one step per 60 Hz frame despite rounding in the sum.
    while (accumulator_ >= kFixedStep - 1e-9) {
        accumulator_ -= kFixedStep;
        ++steps;
    }
    if (accumulator_ < 0) {
        accumulator_ = 0;
    }
    return steps;
}

void PhysicsWorld::simulate() {
    if (dirty_) {
        // Cleared before the callbacks, so a markDirty made by an attachment holds for the next
        // step.
        dirty_ = false;
        for (PhysicsAttachment* attachment : impl_->attachments) {
            attachment->detachFromBodies(*this);
        }
        impl_->rebuild(gravity);
        impl_->stepsSinceRebuild = 0;
        for (PhysicsAttachment* attachment : impl_->attachments) {
            attachment->attachToBodies(*this);
        }
    } else {
        impl_->applySceneryChanges();
    }
    impl_->syncIn();
    // With 0 as the maximum of substeps, Bullet takes one step of exactly this length and keeps no
    // time of its own; stepsFor does that.
    impl_->world.stepSimulation(static_cast<btScalar>(kFixedStep), 0);
    impl_->balanceScenery();
    ++steps_;
    impl_->syncOut();
    impl_->triggers.update(impl_->dispatcher);
}

void PhysicsWorld::sceneryMoved(const GameObject& object, bool subtree) {
    impl_->scenery.moved(object, subtree);
}

void PhysicsWorld::track(Collider& collider) {
    impl_->colliders.emplace_back(&collider);
    // Judged at the moment of enabling. If the rigidbody on the same object is enabled later, its
    // own track marks the world dirty, and the rebuild drops the queued entry and sorts the
    // collider again.
    if (partOfBody(collider)) {
        markDirty();
    } else {
        impl_->sceneryComing.emplace_back(&collider);
    }
}
void PhysicsWorld::untrack(Collider& collider) {
    std::erase_if(impl_->colliders, [&](const Ref<Collider>& c) { return c.get() == &collider; });
    if (partOfBody(collider)) {
        markDirty();
    } else {
        impl_->sceneryLeaving.push_back(&collider);
    }
}
void PhysicsWorld::track(Rigidbody& body) {
    impl_->rigidbodies.emplace_back(&body);
    markDirty();
}
void PhysicsWorld::untrack(Rigidbody& body) {
    std::erase_if(impl_->rigidbodies, [&](const Ref<Rigidbody>& r) { return r.get() == &body; });
    markDirty();
}

void PhysicsWorld::addAttachment(PhysicsAttachment& attachment) {
    impl_->attachments.push_back(&attachment);
    markDirty();
}
void PhysicsWorld::removeAttachment(PhysicsAttachment& attachment) {
    std::erase(impl_->attachments, &attachment);
}

btRigidBody* PhysicsWorld::bulletBody(const Rigidbody& body) const {
    for (const auto& entry : impl_->bodies) {
        if (entry->rigidbody.get() == &body) {
            return btRigidBody::upcast(entry->bullet.get());
        }
    }
    return nullptr;
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponent<Rigidbody>();
}
void Collider::OnEnable() {
    engine().physics().track(*this);
}
void Collider::OnDisable() {
    engine().physics().untrack(*this);
}

void Rigidbody::setKinematic(bool kinematic) {
    // Setting the same value again costs no rebuild.
    if (kinematic != kinematic_) {
        kinematic_ = kinematic;
        engine().physics().markDirty();
    }
}
void Rigidbody::setFreezeRotation(bool freeze) {
    if (freeze != freezeRotation_) {
        freezeRotation_ = freeze;
        engine().physics().markDirty();
    }
}
void Rigidbody::OnEnable() {
    engine().physics().track(*this);
}
void Rigidbody::OnDisable() {
    engine().physics().untrack(*this);
}

}  // namespace cs

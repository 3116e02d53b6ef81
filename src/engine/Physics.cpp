#include "engine/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/BulletBridge.h"
#include "engine/Engine.h"

namespace cs {

namespace {
// Broadphase groups: only bodies meet anything, so the static world never pairs with itself.
constexpr int kGroupBody = 1;
constexpr int kGroupStatic = 2;
constexpr int kGroupTrigger = 4;

btTransform worldPose(const GameObject& object) {
    Vec3 p = object.transform().position();
    Quat q = object.transform().rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(p));
}

bool samePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}
}  // namespace

struct PhysicsWorld::Impl {
    struct Body {
        Ref<Collider> collider;    // the collider this entry stands for (first one of a body)
        Ref<Rigidbody> rigidbody;  // set for moving bodies
        GameObject* object = nullptr;
        bool trigger = false;
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        std::unique_ptr<btDefaultMotionState> motion;
        std::unique_ptr<btCollisionObject> bullet;
        btTransform lastPose;
        std::uint64_t lastVersion = 0;
        std::uint64_t lastWorldVersion = ~std::uint64_t{0};  // of the pose in lastPose
    };
    struct Overlap {
        ObjectId trigger;
        ObjectId other;
        Ref<Collider> triggerCollider;
        Ref<Collider> otherCollider;
        bool operator<(const Overlap& o) const {
            return trigger.index != o.trigger.index ? trigger.index < o.trigger.index
                   : trigger.generation != o.trigger.generation
                       ? trigger.generation < o.trigger.generation
                   : other.index != o.other.index ? other.index < o.other.index
                                                  : other.generation < o.other.generation;
        }
        bool operator==(const Overlap& o) const { return trigger == o.trigger && other == o.other; }
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<Rigidbody>> rigidbodies;
    std::vector<PhysicsAttachment*> attachments;
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<Overlap> previous, current, events;

    ~Impl() { clearWorld(); }
    void clearWorld();
    void rebuild(Vec3 worldGravity);
    void addStatic(Collider& collider);
    void addBody(Rigidbody& rigidbody);
    void syncIn();
    void syncOut();
    void collectOverlaps();
    void dispatch();
};

void PhysicsWorld::Impl::clearWorld() {
    for (auto& body : bodies) {
        if (auto* rigid = btRigidBody::upcast(body->bullet.get())) {
            world.removeRigidBody(rigid);
        } else {
            world.removeCollisionObject(body->bullet.get());
        }
    }
    bodies.clear();
}

void PhysicsWorld::Impl::addStatic(Collider& collider) {
    auto body = std::make_unique<Body>();
    body->collider = &collider;
    body->object = &collider.gameObject();
    body->trigger = collider.isTrigger;
    auto shape = collider.makeShape(lossyScale(*body->object));
    auto compound = std::make_unique<btCompoundShape>();
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), toBullet(collider.center)),
                            shape.get());
    body->bullet = std::make_unique<btCollisionObject>();
    body->bullet->setCollisionShape(compound.get());
    body->shapes.push_back(std::move(shape));
    body->shapes.push_back(std::move(compound));
    body->lastPose = worldPose(*body->object);
    body->bullet->setWorldTransform(body->lastPose);
    body->bullet->setUserPointer(body.get());
    body->bullet->setActivationState(DISABLE_DEACTIVATION);
    int group = kGroupStatic;
    if (body->trigger) {
        body->bullet->setCollisionFlags(body->bullet->getCollisionFlags() |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
        group = kGroupTrigger;
    }
    world.addCollisionObject(body->bullet.get(), group, kGroupBody);
    bodies.push_back(std::move(body));
}

void PhysicsWorld::Impl::addBody(Rigidbody& rigidbody) {
    auto body = std::make_unique<Body>();
    body->rigidbody = &rigidbody;
    body->object = &rigidbody.gameObject();
    auto compound = std::make_unique<btCompoundShape>();
    Vec3 scale = lossyScale(*body->object);
    for (const auto& component : body->object->components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider == nullptr || collider->isTrigger || !collider->isActiveAndEnabled()) {
            continue;
        }
        if (!body->collider) {
            body->collider = collider;
        }
        auto shape = collider->makeShape(scale);
        compound->addChildShape(
            btTransform(btQuaternion::getIdentity(), toBullet(collider->center)), shape.get());
        body->shapes.push_back(std::move(shape));
    }
    if (!body->collider) {
        return;  // a body with no solid collider takes no part in the simulation
    }
    bool kinematic = rigidbody.isKinematic();
    btScalar mass = kinematic ? 0.0f : std::max(rigidbody.mass, 0.001f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        compound->calculateLocalInertia(mass, inertia);
    }
    body->lastPose = worldPose(*body->object);
    body->motion = std::make_unique<btDefaultMotionState>(body->lastPose);
    auto rigid = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(
        mass, body->motion.get(), compound.get(), inertia));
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
    body->shapes.push_back(std::move(compound));
    body->lastVersion = body->object->transform().version();
    btRigidBody* raw = rigid.get();
    body->bullet = std::move(rigid);
    world.addRigidBody(raw, kGroupBody, kGroupBody | kGroupStatic | kGroupTrigger);
    if (!rigidbody.useGravity) {
        raw->setGravity(btVector3(0, 0, 0));
    }
    bodies.push_back(std::move(body));
}

void PhysicsWorld::Impl::rebuild(Vec3 worldGravity) {
    clearWorld();
    world.setGravity(toBullet(worldGravity));
    std::erase_if(rigidbodies, [](const Ref<Rigidbody>& r) { return !r; });
    std::erase_if(colliders, [](const Ref<Collider>& c) { return !c; });
    for (const auto& rigidbody : rigidbodies) {
        if (rigidbody->isActiveAndEnabled()) {
            addBody(*rigidbody);
        }
    }
    for (const auto& collider : colliders) {
        Rigidbody* owner = collider->attachedRigidbody();
        bool partOfBody = owner != nullptr && owner->isActiveAndEnabled() && !collider->isTrigger;
        if (!partOfBody && collider->isActiveAndEnabled()) {
            addStatic(*collider);
        }
    }
}

void PhysicsWorld::Impl::syncIn() {
    for (auto& body : bodies) {
        auto* rigid = btRigidBody::upcast(body->bullet.get());
        if (rigid == nullptr) {
            // Scenery that did not move (nor did its parents) needs no new pose.
            const std::uint64_t worldVersion = body->object->transform().worldVersion();
            if (worldVersion == body->lastWorldVersion) {
                continue;
            }
            body->lastWorldVersion = worldVersion;
            const btTransform pose = worldPose(*body->object);
            if (!samePose(pose, body->lastPose)) {
                body->lastPose = pose;
                body->bullet->setWorldTransform(pose);
                world.updateSingleAabb(body->bullet.get());
            }
            continue;
        }
        const btTransform pose = worldPose(*body->object);
        Rigidbody& component = *body->rigidbody;
        if (component.isKinematic()) {
            body->motion->setWorldTransform(pose);
            continue;
        }
        if (body->object->transform().version() != body->lastVersion) {
            rigid->setWorldTransform(pose);
            body->motion->setWorldTransform(pose);
        }
        rigid->setLinearVelocity(toBullet(component.velocity));
        rigid->setAngularVelocity(toBullet(component.angularVelocity));
    }
}

void PhysicsWorld::Impl::syncOut() {
    for (auto& body : bodies) {
        auto* rigid = btRigidBody::upcast(body->bullet.get());
        if (rigid == nullptr || body->rigidbody->isKinematic()) {
            continue;
        }
        btTransform pose;
        body->motion->getWorldTransform(pose);
        Transform& transform = body->object->transform();
        btQuaternion q = pose.getRotation();
        transform.setPosition(fromBullet(pose.getOrigin()));
        transform.setRotation({q.x(), q.y(), q.z(), q.w()});
        body->lastVersion = transform.version();
        body->rigidbody->velocity = fromBullet(rigid->getLinearVelocity());
        body->rigidbody->angularVelocity = fromBullet(rigid->getAngularVelocity());
    }
}

void PhysicsWorld::Impl::collectOverlaps() {
    current.clear();
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        auto* a = static_cast<Body*>(manifold->getBody0()->getUserPointer());
        auto* b = static_cast<Body*>(manifold->getBody1()->getUserPointer());
        if (a->trigger == b->trigger || a->object == b->object) {
            continue;
        }
        bool touching = false;
        for (int j = 0; j < manifold->getNumContacts() && !touching; ++j) {
            touching = manifold->getContactPoint(j).getDistance() <= 0.0f;
        }
        if (!touching) {
            continue;
        }
        Body* trigger = a->trigger ? a : b;
        Body* other = a->trigger ? b : a;
        ObjectId otherId = other->rigidbody ? other->rigidbody->id() : other->collider->id();
        current.push_back({trigger->collider->id(), otherId, trigger->collider, other->collider});
    }
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());
}

namespace {
template <class Fn>
void sendToObject(GameObject& object, Fn&& fn) {
    if (object.destroyPending() || !object.activeInHierarchy()) {
        return;
    }
    Ref<GameObject> guard(&object);
    for (std::size_t i = 0; guard && i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        if (!component.destroyPending()) {
            fn(component);
        }
    }
}

void sendContact(const Ref<Collider>& trigger, const Ref<Collider>& other, bool entering) {
    Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    GameObject* otherObject =
        body != nullptr ? &body->gameObject() : (other ? &other->gameObject() : nullptr);
    if (trigger && other) {
        sendToObject(trigger->gameObject(), [&](Component& c) {
            entering ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
        });
    }
    if (trigger && other && otherObject != nullptr) {
        sendToObject(*otherObject, [&](Component& c) {
            entering ? c.OnTriggerEnter(*trigger) : c.OnTriggerExit(*trigger);
        });
    }
}
}  // namespace

void PhysicsWorld::Impl::dispatch() {
    events.clear();
    std::set_difference(current.begin(), current.end(), previous.begin(), previous.end(),
                        std::back_inserter(events));
    std::size_t entries = events.size();
    std::set_difference(previous.begin(), previous.end(), current.begin(), current.end(),
                        std::back_inserter(events));
    previous.swap(current);
    for (std::size_t i = 0; i < events.size(); ++i) {
        sendContact(events[i].triggerCollider, events[i].otherCollider, i < entries);
    }
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() {
    for (PhysicsAttachment* attachment : impl_->attachments) {
        attachment->detachFromBodies(*this);
    }
}

btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() {
    return impl_->world;
}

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
        dirty_ = false;
        for (PhysicsAttachment* attachment : impl_->attachments) {
            attachment->detachFromBodies(*this);
        }
        impl_->rebuild(gravity);
        for (PhysicsAttachment* attachment : impl_->attachments) {
            attachment->attachToBodies(*this);
        }
    }
    impl_->syncIn();
    impl_->world.stepSimulation(static_cast<btScalar>(kFixedStep), 0);
    ++steps_;
    impl_->syncOut();
    impl_->collectOverlaps();
    impl_->dispatch();
}

void PhysicsWorld::track(Collider& collider) {
    impl_->colliders.emplace_back(&collider);
    markDirty();
}
void PhysicsWorld::untrack(Collider& collider) {
    std::erase_if(impl_->colliders, [&](const Ref<Collider>& c) { return c.get() == &collider; });
    markDirty();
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

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(Vec3 scale) const {
    Vec3 half = size * scale * 0.5f;
    return std::make_unique<btBoxShape>(
        btVector3(std::abs(half.x), std::abs(half.y), std::abs(half.z)));
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(Vec3 scale) const {
    float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return std::make_unique<btSphereShape>(radius * s);
}

void Rigidbody::setKinematic(bool kinematic) {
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

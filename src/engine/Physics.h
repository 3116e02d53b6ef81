#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class btCollisionShape;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace cs {

class GameObject;
class Rigidbody;
class PhysicsWorld;

// A collision volume on a game object. A trigger reports entry and exit of bodies and lets them
// pass; a solid one (with no body of its own) is part of the static world.
class Collider : public Component {
  public:
    using Component::Component;
    bool isTrigger = false;
    Vec3 center{};

    // The shape scaled by the object's scale; the caller owns it.
    virtual std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const = 0;
    // Bullet collision-object flags the shape needs beyond the world's own.
    virtual int collisionFlags() const { return 0; }
    // The hold (m/s²) of the surface at a triangle of the shape (0: none); see TriangleMesh.
    virtual float surfaceHold(int /*triangle*/) const { return 0; }
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Behaviour<BoxCollider, Collider> {
  public:
    using Behaviour::Behaviour;
    Vec3 size{1, 1, 1};
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
};

class SphereCollider : public Behaviour<SphereCollider, Collider> {
  public:
    using Behaviour::Behaviour;
    float radius = 0.5f;
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
};

// A moving body made of the solid colliders on its own object. Dynamic bodies are moved by the
// simulation; kinematic ones follow their transform.
class Rigidbody : public Behaviour<Rigidbody> {
  public:
    using Behaviour::Behaviour;
    float mass = 1.0f;
    bool useGravity = true;
    // Where the mass is centred, in the object's own frame: the body turns about this point and
    // `velocity` is its velocity. Read when the body is built.
    Vec3 centerOfMass{};
    Vec3 velocity{};
    Vec3 angularVelocity{};

    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool kinematic_ = false;
    bool freezeRotation_ = false;
};

// Something kept in the Bullet world next to the bodies the world builds (a vehicle). A rebuild
// destroys those bodies and makes new ones, so the world tells its attachments around each one.
class PhysicsAttachment {
  public:
    virtual ~PhysicsAttachment() = default;
    // The bodies are about to go: take out of the Bullet world what was put in, and drop every
    // pointer to them.
    virtual void detachFromBodies(PhysicsWorld& world) = 0;
    // The bodies were built anew: find yours with PhysicsWorld::bulletBody.
    virtual void attachToBodies(PhysicsWorld& world) = 0;
};

// The physics world, on Bullet: bodies, static colliders and triggers, stepped at a fixed step.
class PhysicsWorld {
  public:
    static constexpr double kFixedStep = 1.0 / 60.0;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A body came, went or changed: the Bullet world is rebuilt before the next step. (A static
    // collider or trigger that comes or goes is only added or taken out.)
    void markDirty() { dirty_ = true; }
    // A transform that static colliders hang from changed (Transform reports it): the object's
    // colliders, or with `subtree` every static one, are looked at before the next step.
    void sceneryMoved(const GameObject& object, bool subtree);
    // A transform that static colliders hang from changed: their poses are read again.
    void sceneryMoved();
    // Advances by one fixed step and reports trigger entries and exits.
    void simulate();
    // Fixed steps owed for `scaledDelta` seconds of game time.
    int stepsFor(double scaledDelta);

    Vec3 gravity{0, -9.81f, 0};
    std::uint64_t stepCount() const { return steps_; }
    btDiscreteDynamicsWorld& bulletWorld();

    void track(Collider& collider);
    void untrack(Collider& collider);
    void track(Rigidbody& body);
    void untrack(Rigidbody& body);

    // Attachments are told of every rebuild, in the order they were added. Adding one marks the
    // world dirty, so it is attached before the next step; removing one does not call it back.
    void addAttachment(PhysicsAttachment& attachment);
    void removeAttachment(PhysicsAttachment& attachment);
    // The Bullet body built for `body`: nullptr when it takes no part (not tracked, or no
    // solid collider). Valid until the next rebuild.
    btRigidBody* bulletBody(const Rigidbody& body) const;
    // How far along from → to (0 to 1) a ray first meets the static world's solids; nothing when
    // it meets none. Bodies and triggers are passed through.
    std::optional<float> castAtScenery(Vec3 from, Vec3 to) const;
    // The same ray's first meeting, with the unit normal of the face it met.
    struct SceneryHit {
        float fraction;
        Vec3 normal;
    };
    std::optional<SceneryHit> hitOnScenery(Vec3 from, Vec3 to) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool dirty_ = true;
    double accumulator_ = 0;
    std::uint64_t steps_ = 0;
};

}  // namespace cs

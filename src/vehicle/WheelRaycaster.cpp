/*
 * Casts a car's wheel rays and keeps the nearest solid hit. The broadphase hands BroadphaseCast
 * the candidate objects, and castAt tests their shapes, replacing the shared Hit only with a
 * nearer one. Distances are fractions of the whole ray, 0 at its start and 1 at its end, so hits
 * on different shapes compare directly. castRay then stores the met surface's hold under the ray's
 * start point, where holdFrom finds it later.
 */
#include "vehicle/WheelRaycaster.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/PhysicsBody.h"

namespace cs {

namespace {

// The nearest hit so far along the ray, as a fraction of its length.
struct Hit {
    // Hits must be strictly nearer than this, so one exactly at the ray's end does not count.
    btScalar fraction = 1;
    btVector3 normal{0, 1, 0};
    const btCollisionObject* object = nullptr;
    int triangle = -1;  // on a triangle mesh
};

// Bullet's closest hit, and the triangle it was on.
struct ClosestTriangle final : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorld) override {
        const btScalar fraction = ClosestRayResultCallback::addSingleResult(result, normalInWorld);
        if (result.m_localShapeInfo != nullptr) {
            // Bullet reports a further triangle only when it is nearer, so the last index stored
            // belongs to the closest hit.
            triangle = result.m_localShapeInfo->m_triangleIndex;
        }
        return fraction;
    }
    int triangle = -1;
};

// A ray in a shape's local frame: origin and full length vector.
struct LocalRay {
    btVector3 origin;
    btVector3 delta;
};

LocalRay toLocal(const btTransform& frame, const btVector3& from, const btVector3& to) {
    btTransform inverse = frame.inverse();
    // The difference is a direction, so it is rotated but not translated; a rotation's transpose
    // is its inverse. Lengths are kept, so a fraction found locally holds in the world too.
    return {inverse(from), frame.getBasis().transpose() * (to - from)};
}

// Slab test; a ray starting inside the box does not hit it.
bool hitBox(const LocalRay& ray, const btVector3& half, btScalar& fraction, btVector3& normal) {
    // Tracks the latest entry into and the earliest exit from the three slabs, starting outside
    // the valid 0 to 1. For a half height of 1, a ray from y = 3 with delta -4 enters at 0.5 and
    // leaves at 1, so it hits the top face halfway.
    btScalar enter = -1;
    btScalar exit = 2;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        btScalar o = ray.origin[i];
        btScalar d = ray.delta[i];
        // A ray parallel to this slab never crosses its planes: it either misses the box outright
        // or is left to the other axes.
        if (std::abs(d) < SIMD_EPSILON) {
            if (o < -half[i] || o > half[i]) {
                return false;
            }
            continue;
        }
        btScalar in = (-half[i] - o) / d;
        btScalar out = (half[i] - o) / d;
        if (in > out) {
            std::swap(in, out);
        }
        if (in > enter) {
            enter = in;
            axis = i;
        }
        exit = std::min(exit, out);
        if (enter > exit) {
            return false;
        }
    }
    // A negative entry means the ray starts inside the box or beyond it.
    if (axis < 0 || enter < 0 || enter > 1) {
        return false;
    }
    fraction = enter;
    normal = btVector3(0, 0, 0);
    // The face entered looks back against the ray.
    normal[axis] = ray.delta[axis] > 0 ? -1 : 1;
    return true;
}

bool hitSphere(const LocalRay& ray, btScalar radius, btScalar& fraction, btVector3& normal) {
    btScalar a = ray.delta.length2();
    btScalar b = ray.origin.dot(ray.delta);
    btScalar c = ray.origin.length2() - radius * radius;
    // The quadratic is a t² + 2b t + c = 0, so the usual factors 4 and 2 cancel out. For radius 1,
    // a start at y = 3 and delta -4, a = 16, b = -12 and c = 8 give 16 here and t = 0.5 below.
    btScalar discriminant = b * b - a * c;
    // A negative c means the ray starts inside the sphere, which is no hit, as with the box.
    if (a < SIMD_EPSILON || c < 0 || discriminant < 0) {
        return false;
    }
    btScalar t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0 || t > 1) {
        return false;
    }
    fraction = t;
    normal = (ray.origin + ray.delta * t).normalized();
    return true;
}

// Meets one shape placed at `frame`; shapes other than boxes, spheres and compounds of them go
// to Bullet's own test.
void castAt(const btCollisionObject& object, const btCollisionShape& shape,
            const btTransform& frame, const btVector3& from, const btVector3& to, Hit& hit) {
    btScalar fraction = 1;
    btVector3 normal;
    bool found = false;
    if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            // Child frames multiply onto the parent's, so nested compounds work, and all children
            // compete for the same hit.
            castAt(object, *compound.getChildShape(i), frame * compound.getChildTransform(i), from,
                   to, hit);
        }
        return;
    }
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto& box = static_cast<const btBoxShape&>(shape);
        // The margin belongs to the box's real size; without it the wheels would meet the surface
        // too deep.
        found = hitBox(toLocal(frame, from, to), box.getHalfExtentsWithMargin(), fraction, normal);
    } else if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const auto& sphere = static_cast<const btSphereShape&>(shape);
        found = hitSphere(toLocal(frame, from, to), sphere.getRadius(), fraction, normal);
    } else {
        ClosestTriangle callback(from, to);
        btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from),
                                        btTransform(btMatrix3x3::getIdentity(), to),
                                        const_cast<btCollisionObject*>(&object), &shape, frame,
                                        callback);
        if (callback.hasHit()) {
            if (callback.m_closestHitFraction < hit.fraction) {
                hit = {callback.m_closestHitFraction, callback.m_hitNormalWorld.normalized(),
                       &object, callback.triangle};
            }
        }
        return;
    }
    if (found && fraction < hit.fraction) {
        hit = {fraction, frame.getBasis() * normal, &object, -1};
    }
}

// Visits the objects whose bounds the ray crosses, as Bullet's own ray test does.
struct BroadphaseCast final : btBroadphaseRayCallback {
    BroadphaseCast(const btVector3& from, const btVector3& to, const btCollisionObject& self)
        : from_(from), to_(to), self_(&self) {
        btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] =
                direction[i] == btScalar(0) ? BT_LARGE_FLOAT : btScalar(1) / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1 : 0;
        }
        // With a unit direction this is the ray's length, the farthest the broadphase needs to
        // look.
        m_lambda_max = direction.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object != self_ && object->hasContactResponse()) {
            castAt(*object, *object->getCollisionShape(), object->getWorldTransform(), from_, to_,
                   hit);
        }
        // Objects do not come in order of distance, so a hit must not end the search.
        return true;
    }

    Hit hit;

  private:
    btVector3 from_;
    btVector3 to_;
    const btCollisionObject* self_;
};

float holdOf(const btCollisionObject& object, int triangle) {
    // The cast is unchecked: a user pointer that is set must point to a PhysicsBody.
    const auto* body = static_cast<const PhysicsBody*>(object.getUserPointer());
    if (body == nullptr || !body->collider) {
        return 0;
    }
    return body->collider->surfaceHold(triangle);
}

}  // namespace

void WheelRaycaster::remember(const btVector3& from, float hold) {
    // A start point already stored is updated in place; a new one takes the slots in turn, so a
    // fifth distinct point replaces the first.
    for (RayHold& entry : holds_) {
        if (entry.from == from) {
            entry.hold = hold;
            return;
        }
    }
    holds_[next_] = {from, hold};
    next_ = (next_ + 1) % holds_.size();
}

float WheelRaycaster::holdFrom(const btVector3& from) const {
    for (const RayHold& entry : holds_) {
        // The match is exact, so the caller must pass the same point the ray was cast from, not
        // one worked out again.
        if (entry.from == from) {
            return entry.hold;
        }
    }
    return 0;
}

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to,
                              btVehicleRaycasterResult& result) {
    BroadphaseCast cast(from, to, chassis_);
    world_.getBroadphase()->rayTest(from, to, cast);
    if (cast.hit.object == nullptr) {
        // A miss is stored as well, or an earlier hold from the same point would live on.
        remember(from, 0);
        return nullptr;
    }
    remember(from, holdOf(*cast.hit.object, cast.hit.triangle));
    result.m_distFraction = cast.hit.fraction;
    result.m_hitPointInWorld = from.lerp(to, cast.hit.fraction);
    result.m_hitNormalInWorld = cast.hit.normal;
    const btRigidBody* body = btRigidBody::upcast(cast.hit.object);
    // A null return tells the vehicle the ray met nothing, so a hit has to yield some body.
    return const_cast<btRigidBody*>(body != nullptr ? body : &ground_);
}

}  // namespace cs

/*
 * Finds each touching wheel's hold by the start point of its ray, so it must run while
 * WheelRaycaster still remembers those casts.
 */
#include "vehicle/SurfaceHold.h"

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "vehicle/WheelRaycaster.h"

namespace cs {

bool applySurfaceHold(btRaycastVehicle& vehicle, const WheelRaycaster& rays, float dt) {
    btRigidBody& chassis = *vehicle.getRigidBody();
    // Zero inverse mass marks a body that forces cannot move, and would divide by zero below.
    if (chassis.getInvMass() <= 0) {
        return false;
    }
    const btScalar quarterMass = 0.25f / chassis.getInvMass();
    bool held = false;
    for (int i = 0; i < vehicle.getNumWheels(); ++i) {
        const btWheelInfo::RaycastInfo& ray = vehicle.getWheelInfo(i).m_raycastInfo;
        const float hold = ray.m_isInContact ? rays.holdFrom(ray.m_hardPointWS) : 0.0f;
        if (hold <= 0) {
            continue;
        }
        held = true;
        // Acceleration times mass times time: a hold of 10 on a 1200 kg car over 0.02 s gives 60 N
        // s a wheel.
        const btVector3 impulse = ray.m_contactNormalWS * (-hold * quarterMass * dt);
        chassis.applyImpulse(impulse, ray.m_contactPointWS - chassis.getCenterOfMassPosition());
    }
    return held;
}

}  // namespace cs

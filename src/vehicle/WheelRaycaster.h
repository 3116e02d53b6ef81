#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include <array>

class btCollisionObject;
class btCollisionWorld;
class btRigidBody;

namespace cs {

// The suspension rays of one car's wheels. They pass the car's own chassis and triggers, and
// meet boxes and spheres exactly: Bullet's general ray test converges to within a fraction of
// the shape's size, which on a road box hundreds of metres long makes the wheels jitter.
// Bullet's vehicle wants a rigid body under each wheel while the static world here is made of
// plain collision objects: a hit on one of those reports `ground`, a body that never moves.
class WheelRaycaster final : public btVehicleRaycaster {
  public:
    WheelRaycaster(btCollisionWorld& world, const btCollisionObject& chassis, btRigidBody& ground)
        : world_(world), chassis_(chassis), ground_(ground) {}

    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override;
    // The hold (m/s², see Collider::surfaceHold) of what the last ray cast from `from` met: 0
    // for a surface without one, a miss, or a ray not among the last few cast.
    float holdFrom(const btVector3& from) const;

  private:
    struct RayHold {
        btVector3 from;
        float hold = 0;
    };
    void remember(const btVector3& from, float hold);

    std::array<RayHold, 4> holds_{};  // one a wheel
    std::size_t next_ = 0;
    btCollisionWorld& world_;
    const btCollisionObject& chassis_;
    btRigidBody& ground_;
};

}  // namespace cs

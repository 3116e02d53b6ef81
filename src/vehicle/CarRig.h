#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/Math.h"
#include "engine/Physics.h"
#include "vehicle/RaycastCar.h"

class btDiscreteDynamicsWorld;
class btRigidBody;
struct btWheelInfo;

namespace cs {

class WheelRaycaster;

// Where a car's wheels hang, in its own frame, from its chassis box.
struct WheelLayout {
    std::array<Vec3, RaycastCar::kWheelCount> connections;
    float wheelbase = 0;

    static WheelLayout of(const RaycastCar& car);
};

// The Bullet side of one RaycastCar: a raycast vehicle on the car's chassis body, made again
// after every rebuild of the physics world. At the start of each of its physics steps it turns
// the car's throttle and steering into wheel forces, and adds drag, downforce and a leveling
// pull while the car is (nearly) off the ground.
class CarRig final : public PhysicsAttachment {
  public:
    explicit CarRig(RaycastCar& car);
    ~CarRig() override;
    CarRig(const CarRig&) = delete;
    CarRig& operator=(const CarRig&) = delete;

    void detachFromBodies(PhysicsWorld& world) override;
    void attachToBodies(PhysicsWorld& world) override;

    // After the last physics step; nothing while the car is not simulated.
    std::optional<RaycastCar::WheelPose> wheelPose(int index) const;
    // The deepest point where the chassis touches a solid, while simulated.
    std::optional<Vec3> chassisContact() const;
    // The wheel layout's axle distance while simulated; nothing otherwise.
    std::optional<float> wheelbase() const;

  private:
    class Vehicle;
    struct Pedals {
        float engine;
        float brake;
    };
    Pedals pedals(float speed, float mass) const;
    void drive(float dt);
    void steer(float target, float speed, float dt);
    void applyAerodynamics(btRigidBody& chassis, float speed, float mass, float dt);
    void resistRoll(btRigidBody& chassis, float mass, float dt);
    float springCompression(const btWheelInfo& wheel) const;
    bool chassisTouches(const btRigidBody& chassis) const;
    void level(btRigidBody& chassis, float dt);
    void countContacts();

    RaycastCar& car_;
    std::unique_ptr<btRigidBody> ground_;  // stands for the static world under a wheel
    std::unique_ptr<WheelRaycaster> raycaster_;
    std::unique_ptr<Vehicle> vehicle_;
    btDiscreteDynamicsWorld* world_ = nullptr;
    WheelLayout layout_;
    float steer_ = 0;   // the steering input as the wheels have it, -1..1
    int grounded_ = 0;  // wheels touching after the last step
    std::array<float, RaycastCar::kWheelCount> wheelRotation_{};
};

}  // namespace cs

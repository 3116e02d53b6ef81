#pragma once

#include <memory>
#include <optional>

#include "engine/Math.h"
#include "vehicle/VehicleController.h"

namespace cs {

class CarRig;

// The physics-backed car: a Bullet raycast vehicle on the object's Rigidbody (not kinematic),
// whose solid BoxCollider is the chassis. The car drives along its local +z with y up; four
// wheels hang below the chassis box, placed from its size. Each fixed step it reads the
// player's inputs (unless a driver sets externalInput), then the vehicle turns throttle and
// steering into wheel forces inside the physics step. A disabled car gets no drive and brakes
// gently to a stop; the vehicle follows every rebuild of the physics world.
class RaycastCar : public Behaviour<RaycastCar, VehicleController> {
  public:
    using Behaviour::Behaviour;
    ~RaycastCar() override;

    static constexpr int kWheelCount = 4;  // front left, front right, rear left, rear right

    // Drive per unit of engineTorque, shared by the four wheels, as an acceleration (m/s²) so
    // the car drives the same whatever its body's mass: 0.45 N a unit on a 1200 kg car.
    static constexpr float kAccelerationPerTorque = 0.45f / 1200.0f;

    // An autopilot sets this and fills throttleInput and steerInput itself.
    bool externalInput = false;

    // Wheels and suspension.
    float wheelRadius = 0.4f;
    float wheelWidth = 0.3f;
    float groundClearance = 0.25f;       // chassis box bottom above a flat road at rest
    float suspensionRestLength = 0.5f;   // metres
    float suspensionTravel = 0.3f;       // metres a wheel can be pushed up from its rest length
    float suspensionStiffness = 25.0f;   // spring per unit of car mass (1/s²)
    float suspensionCompression = 3.0f;  // damping per unit of car mass (1/s), compressing
    float suspensionRelaxation = 4.5f;   // and extending
    float frictionSlip = 2.0f;           // tyre grip, as a multiple of the wheel's load
    float rollInfluence = 0.1f;          // how much of the side forces' roll the chassis feels
    float antiRollStiffness = 20.0f;     // per unit of car mass (1/s²), per metre of difference
    float centerOfMassDrop = 0.35f;      // metres below the chassis box's centre
    // Handling.
    float brakeDeceleration = 10.0f;             // m/s² at full brake
    float coastDeceleration = 0.6f;              // m/s² of rolling resistance with no throttle
    float idleDeceleration = 3.0f;               // m/s² while the controller is disabled
    float reverseSpeed = 30.0f;                  // km/h cap going backwards
    float dragPerSpeedSquared = 0.9f / 1200.0f;  // m/s² of drag per (m/s)² of speed
    float downforcePerSpeedSquared = 1.5f / 1200.0f;  // m/s² of downforce per (m/s)²
    float maxCorneringAcceleration = 14.0f;           // m/s² the steering angle is limited to
    float steerRate = 4.0f;                           // steering input units per second
    float airLevelingRate = 3.0f;                     // 1/s: how fast a car in the air turns level

    float speedKmh() const override;
    // The sideways acceleration (m/s²) the steering holds the car to at speed: more for a car
    // with a wider steering angle.
    float corneringLimit() const;
    // The widest the front wheels turn (degrees) at `speed` (m/s): the steering angle at walking
    // pace, less as the speed grows so the car stays within its cornering limit.
    float steerLimit(float speed) const;
    // Front to rear axle, metres.
    float wheelbase() const;
    // Wheels whose ray touches the ground this step.
    int wheelsOnGround() const;

    struct WheelPose {
        Vec3 position;
        Quat rotation;  // the wheel's frame: axle along local x, rolling about it
        bool grounded = false;
        Vec3 contact;  // where its ray met the ground, while grounded
        Vec3 groundNormal{0, 1, 0};
        float grip = 1.0f;  // 1 while the tyre holds; less the more it slides
    };
    // A wheel's world pose after the last physics step (the rest pose before the first one).
    WheelPose wheelPose(int index) const;
    // Where the chassis box itself touches something solid after the last physics step.
    std::optional<Vec3> chassisContact() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // The Bullet side (CarRig.h), built when the car wakes; a copy of the car (a template's
    // instance) builds its own.
    struct RigHandle {
        std::unique_ptr<CarRig> rig;
        RigHandle();
        RigHandle(const RigHandle& other);
        RigHandle& operator=(const RigHandle&) = delete;
        ~RigHandle();
    };

    void readInputs();

    Ref<CarTouchInput> touch_;  // the scene's driving controls, found on first use

    RigHandle handle_;
};

}  // namespace cs

#pragma once

#include "engine/Component.h"

namespace cs {

// One car's drive: the game sets its tuning and throttle and switches it on and off; how the
// values act on the car is the controller's business (the engine's vehicle physics). This base only
// holds the values; the physics-backed controller derives from it.
class VehicleController : public Behaviour<VehicleController> {
  public:
    using Behaviour::Behaviour;

    float topSpeed = 120.0f;      // km/h cap
    float maxSteerAngle = 30.0f;  // degrees
    float engineTorque = 400.0f;
    float throttleInput = 0.0f;  // -1 (brake, reverse) to 1
    float steerInput = 0.0f;     // -1 (left) to 1 (right)

    // Cuts the engine: no drive until the throttle is given again.
    virtual void killEngine() { engineKilled_ = true; }
    bool engineKilled() const { return engineKilled_; }

  protected:
    bool engineKilled_ = false;
};

// The steering-input switches every car reads; both off means the left and right buttons.
struct VehicleInputSettings {
    bool useAccelerometer = false;
    bool useSteeringWheel = false;
};

}  // namespace cs

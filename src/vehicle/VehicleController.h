#pragma once

#include "engine/Component.h"

namespace cs {

// One car's drive: the game sets its tuning and switches it on and off; the player's inputs
// reach it through the steering switches and the touch-input component. How the values act on
// the car is the controller's business: this base holds them, and the physics-backed
// controller derives from it.
class VehicleController : public Behaviour<VehicleController> {
  public:
    using Behaviour::Behaviour;

    float topSpeed = 100.0f;      // km/h cap
    float maxSteerAngle = 30.0f;  // degrees
    float engineTorque = 20000.0f;
    float chaseDistance = 8.0f;  // how far behind the car its chase camera sits

    // What the driver asks for this frame, -1 to 1: brake or reverse to full throttle, left to
    // right. The controller fills them from the inputs each frame.
    float throttleInput = 0.0f;
    float steerInput = 0.0f;

    // Silences the engine; the car is not stopped by it.
    virtual void killEngine() { engineKilled_ = true; }
    bool engineKilled() const { return engineKilled_; }
    // Current speed in km/h (0 for a controller without physics).
    virtual float speedKmh() const { return 0.0f; }

  protected:
    bool engineKilled_ = false;
};

// The steering-input switches every car reads; both off means the left and right buttons.
struct VehicleInputSettings {
    bool useAccelerometer = false;
    bool useSteeringWheel = false;
};

// The race HUD's driving controls, as one component the vehicle controller reads: held pedals
// and arrow buttons, the on-screen wheel and the boost button.
class CarTouchInput : public Behaviour<CarTouchInput> {
  public:
    using Behaviour::Behaviour;

    bool gasHeld = false;
    bool brakeHeld = false;
    bool leftHeld = false;
    bool rightHeld = false;
    float wheel = 0.0f;  // the on-screen wheel, -1 (full left) to 1 (full right)

    void pressBoost() { boostPressed_ = true; }
    void releaseBoost() { boostPressed_ = false; }
    void clearPressed() { boostPressed_ = false; }
    bool boostPressed() const { return boostPressed_; }

  private:
    bool boostPressed_ = false;
};

}  // namespace cs

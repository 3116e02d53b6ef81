/*
 * Turns keyboard, tilt and touch input into clamped throttle and steering values, and answers
 * questions about speed, steering limits and wheels. Awake builds the rig and OnDestroy drops it;
 * in between, the wheel and chassis queries ask the rig first. When it is absent or has no answer,
 * they fall back on the car's own layout, or on no contact.
 */
#include "vehicle/RaycastCar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "vehicle/CarRig.h"

namespace cs {

// Defined here because unique_ptr needs the complete CarRig to destroy it, and the header only
// declares that class.
RaycastCar::RigHandle::RigHandle() = default;
// The copy starts without a rig, since a rig is built on one particular car.
RaycastCar::RigHandle::RigHandle(const RigHandle& /*other*/) {}
RaycastCar::RigHandle::~RigHandle() = default;
RaycastCar::~RaycastCar() = default;

void RaycastCar::Awake() {
    if (auto* body = gameObject().GetComponent<Rigidbody>()) {
        body->centerOfMass = Vec3{0, -centerOfMassDrop, 0};
    }
    handle_.rig = std::make_unique<CarRig>(*this);
}

void RaycastCar::OnDestroy() {
    handle_.rig.reset();
}

// Inputs are read once a frame, so what the driver asks for is there also in frames without a
// physics step (slow motion).
void RaycastCar::Update() {
    if (!externalInput) {
        readInputs();
    }
}

void RaycastCar::readInputs() {
    Engine& game = engine();
    const Input& input = game.input();
    // While none is found the search runs again on the next call, so controls that appear later
    // are picked up.
    if (!touch_) {
        touch_ = game.scenes().findObjectOfType<CarTouchInput>();
    }
    const CarTouchInput* touch = touch_.get();
    auto held = [](bool pressed) { return pressed ? 1.0f : 0.0f; };

    float throttle = input.GetAxis("Vertical");
    if (touch != nullptr) {
        // Gas and brake held together cancel out. Keyboard and pedal add up, so both at full give
        // 2, which the clamp brings back to 1.
        throttle += held(touch->gasHeld) - held(touch->brakeHeld);
    }
    throttleInput = std::clamp(throttle, -1.0f, 1.0f);

    const VehicleInputSettings& settings = game.global<VehicleInputSettings>();
    float steer = 0;
    // Tilt wins when both switches are on. A reading of 0.5 already steers fully.
    if (settings.useAccelerometer) {
        steer = input.acceleration().x * 2.0f;
    } else if (settings.useSteeringWheel) {
        steer = touch != nullptr ? touch->wheel : 0.0f;
    } else {
        steer = input.GetAxis("Horizontal");
        if (touch != nullptr) {
            steer += held(touch->rightHeld) - held(touch->leftHeld);
        }
    }
    steerInput = std::clamp(steer, -1.0f, 1.0f);
}

float RaycastCar::speedKmh() const {
    const auto* rigidbody = gameObject().GetComponent<Rigidbody>();
    if (rigidbody == nullptr) {
        return 0.0f;
    }
    // Only the part along the nose counts: reversing gives a negative speed, sliding sideways
    // gives none, and 10 m/s forward reads 36.
    return dot(rigidbody->velocity, transform().forward()) * 3.6f;
}

float RaycastCar::corneringLimit() const {
    // Car 0's stock steering angle holds the car to maxCorneringAcceleration.
    constexpr float kReferenceAngle = 32.0f;
    const float scale = std::max(maxSteerAngle, 1.0f) / kReferenceAngle;
    // With the default 14 m/s², a 16 degree car scales by 0.5, raised to 0.8, and gets 11.2.
    return maxCorneringAcceleration * std::clamp(scale, 0.8f, 1.4f);
}

float RaycastCar::steerLimit(float speed) const {
    constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
    const float speedSquared = speed * speed;
    if (speedSquared <= 1.0f) {
        return maxSteerAngle;
    }
    // A turn of radius wheelbase / tan(angle) needs speed² / radius of sideways acceleration;
    // solving for the angle gives this. With a 2.5 m wheelbase and a limit of 14, 20 m/s allows
    // atan(35 / 400), about 5 degrees.
    return std::min(maxSteerAngle,
                    std::atan(wheelbase() * corneringLimit() / speedSquared) * kDegrees);
}

// Read every frame by the steering: the simulated rig's layout, measured when it was built.
float RaycastCar::wheelbase() const {
    if (handle_.rig) {
        if (auto metres = handle_.rig->wheelbase()) {
            return *metres;
        }
    }
    return WheelLayout::of(*this).wheelbase;
}

std::optional<Vec3> RaycastCar::chassisContact() const {
    return handle_.rig ? handle_.rig->chassisContact() : std::nullopt;
}

int RaycastCar::wheelsOnGround() const {
    int count = 0;
    for (int i = 0; i < kWheelCount; ++i) {
        count += wheelPose(i).grounded ? 1 : 0;
    }
    return count;
}

RaycastCar::WheelPose RaycastCar::wheelPose(int index) const {
    index = std::clamp(index, 0, kWheelCount - 1);
    if (handle_.rig) {
        if (auto pose = handle_.rig->wheelPose(index)) {
            return *pose;
        }
    }
    // Not simulated (yet): the wheel at its rest length below the chassis.
    Vec3 local = WheelLayout::of(*this).connections[index] - Vec3{0, suspensionRestLength, 0};
    const Transform& t = transform();
    WheelPose pose;
    pose.position = t.position() + t.rotation().rotate(local);
    // The pose keeps its default of not grounded, so wheelsOnGround counts none of these.
    pose.rotation = t.rotation();
    return pose;
}

}  // namespace cs

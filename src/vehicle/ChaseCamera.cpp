#include "vehicle/ChaseCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/Physics.h"

namespace cs {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTravelSpeed = 3.0f;  // m/s above which the camera follows the travel

Vec3 normalized(Vec3 v) {
    float length = v.length();
    return length > 0.0f ? v * (1.0f / length) : v;
}

// The rotation that turns +z towards `forward` with +y as near world up as it can be.
Quat lookRotation(Vec3 forward) {
    Vec3 z = normalized(forward);
    Vec3 x = normalized(cross({0, 1, 0}, z));
    if (x.length() == 0.0f) {
        x = {1, 0, 0};  // straight up or down
    }
    Vec3 y = cross(z, x);
    // The matrix with columns x, y, z, as a quaternion.
    float trace = x.x + y.y + z.z;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, 0.25f * s};
    }
    if (x.x > y.y && x.x > z.z) {
        float s = std::sqrt(1.0f + x.x - y.y - z.z) * 2.0f;
        return {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    }
    if (y.y > z.z) {
        float s = std::sqrt(1.0f + y.y - x.x - z.z) * 2.0f;
        return {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
    }
    float s = std::sqrt(1.0f + z.z - x.x - y.y) * 2.0f;
    return {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
}

// The heading of `forward` about +y; `fallback` when it points (nearly) straight up or down.
float headingOf(Vec3 forward, float fallback) {
    return std::hypot(forward.x, forward.z) > 0.1f ? std::atan2(forward.x, forward.z) : fallback;
}

// One step of a critically damped spring pulling `value` (moving at `rate`) to `goal`, solved
// exactly for `dt`, so it is stable at any step and never overshoots from rest.
void springTowards(float& value, float& rate, float goal, float omega, float dt) {
    const float offset = value - goal;
    const float drift = rate + omega * offset;
    const float decay = std::exp(-omega * dt);
    value = goal + (offset + drift * dt) * decay;
    rate = (drift - omega * (offset + drift * dt)) * decay;
}

}  // namespace

void ChaseCamera::snap() {
    if (!target) {
        return;
    }
    const Transform& car = target->transform();
    yaw_ = headingOf(car.forward(), yaw_);
    yawRate_ = 0;
    height_ = car.position().y + height;
    heightRate_ = 0;
    velocity_ = {};
    placed_ = true;
    place();
}

void ChaseCamera::LateUpdate() {
    if (!target) {
        return;
    }
    const Transform& car = target->transform();
    if (!placed_ || (car.position() - last_).length() > snapDistance) {
        snap();
        return;
    }
    const float dt = engine().time().deltaTime();
    if (dt <= 0.0f) {
        place();
        return;
    }
    velocity_ = (car.position() - last_) * (1.0f / dt);
    // The goal heading is unwrapped to lie within half a turn of the camera's own.
    const float goal = yaw_ + std::remainder(travelHeading(car) - yaw_, 2.0f * kPi);
    springTowards(yaw_, yawRate_, goal, turnRate, dt);
    yaw_ = std::remainder(yaw_, 2.0f * kPi);
    springTowards(height_, heightRate_, car.position().y + height, heightRate, dt);
    place();
}

// Where the car is going, flattened: its velocity once it moves forwards at some pace, its nose
// while it is slow or backing up, and a blend between.
float ChaseCamera::travelHeading(const Transform& car) const {
    const Vec3 nose = car.forward();
    const float noseHeading = headingOf(nose, yaw_);
    const Vec3 flat{velocity_.x, 0, velocity_.z};
    const float speed = flat.length();
    if (speed < 1.0f || dot(flat, nose) <= 0.0f) {
        return noseHeading;
    }
    const float travel = std::atan2(flat.x, flat.z);
    const float weight = std::clamp((speed - 1.0f) / (kTravelSpeed - 1.0f), 0.0f, 1.0f);
    return noseHeading + std::remainder(travel - noseHeading, 2.0f * kPi) * weight;
}

Vec3 ChaseCamera::aimPoint() const {
    const Vec3 lead{velocity_.x * lookAheadSeconds, 0, velocity_.z * lookAheadSeconds};
    const float length = lead.length();
    const Vec3 ahead = length > maxLookAhead ? lead * (maxLookAhead / length) : lead;
    return target->transform().position() + Vec3{0, lookHeight, 0} + ahead;
}

void ChaseCamera::place() {
    const Vec3 car = target->transform().position();
    last_ = car;
    const Vec3 behind{std::sin(yaw_) * distance, 0, std::cos(yaw_) * distance};
    Vec3 position{car.x - behind.x, height_, car.z - behind.z};
    const Vec3 pivot = car + Vec3{0, lookHeight, 0};
    if (auto blocked = engine().physics().castAtScenery(pivot, position)) {
        const Vec3 reach = position - pivot;
        const float length = reach.length();
        const float kept = std::max(*blocked * length - wallClearance, 0.0f);
        position = pivot + reach * (length > 0.0f ? kept / length : 0.0f);
    }
    transform().setPosition(position);
    const Vec3 aim = aimPoint();
    if ((aim - position).length() > 1e-4f) {
        transform().setRotation(lookRotation(aim - position));
    }
}

}  // namespace cs

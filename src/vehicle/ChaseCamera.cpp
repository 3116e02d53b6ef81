#include "vehicle/ChaseCamera.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"

namespace cs {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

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

// `from` moved towards `to` by `blend` of the way, the short way round.
float easeAngle(float from, float to, float blend) {
    float delta = std::remainder(to - from, 2.0f * kPi);
    return std::remainder(from + delta * blend, 2.0f * kPi);
}

}  // namespace

void ChaseCamera::snap() {
    if (!target) {
        return;
    }
    const Transform& car = target->transform();
    yaw_ = headingOf(car.forward(), yaw_);
    height_ = car.position().y + height;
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
    yaw_ = easeAngle(yaw_, headingOf(car.forward(), yaw_), 1.0f - std::exp(-turnRate * dt));
    const float wanted = car.position().y + height;
    height_ += (wanted - height_) * (1.0f - std::exp(-heightRate * dt));
    place();
}

void ChaseCamera::place() {
    const Vec3 car = target->transform().position();
    last_ = car;
    const Vec3 behind{std::sin(yaw_) * distance, 0, std::cos(yaw_) * distance};
    const Vec3 position{car.x - behind.x, height_, car.z - behind.z};
    transform().setPosition(position);
    const Vec3 aim = car + Vec3{0, lookHeight, 0};
    if ((aim - position).length() > 1e-4f) {
        transform().setRotation(lookRotation(aim - position));
    }
}

}  // namespace cs

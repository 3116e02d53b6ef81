/*
 * Keeps pitch and distance within their limits under drags and wheel turns, and derives the
 * camera's pose.
 */
#include "app/desktop/window/OrbitCamera.h"

#include <algorithm>
#include <cmath>

namespace cs {

namespace {

constexpr float kDegreesPerPixel = 0.3f;
constexpr float kZoomPerNotch = 0.85f;

}  // namespace

void OrbitCamera::drag(float dx, float dy) {
    yaw_ = std::fmod(yaw_ + dx * kDegreesPerPixel, 360.0f);
    pitch_ = std::clamp(pitch_ + dy * kDegreesPerPixel, kLowest, kHighest);
}

void OrbitCamera::zoom(float notches) {
    // Notches multiply: from 9, one up gives 7.65 and one down about 10.6.
    distance_ = std::clamp(distance_ * std::pow(kZoomPerNotch, notches), kNearest, kFarthest);
}

OrbitCamera::Pose OrbitCamera::around(Vec3 point) const {
    const Quat rotation = Quat::euler(pitch_, yaw_, 0.0f);
    // Backs away from the point along the camera's own forward axis, so it faces the point.
    return {point - rotation.rotate({0.0f, 0.0f, distance_}), rotation};
}

}  // namespace cs

#include "race/RoadFrame.h"

#include <cmath>

namespace cs {

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kFacingAlong = 0.9f;  // |up.z| above which +Z cannot be the reference

}  // namespace

Vec3 alongSurface(Vec3 v, Vec3 up) {
    const Vec3 laid = v - up * dot(v, up);
    const float length = laid.length();
    // Divided, not multiplied by the inverse, as the level direction seen from above is made.
    return length > 1e-6f ? Vec3{laid.x / length, laid.y / length, laid.z / length} : Vec3{0, 0, 1};
}

Vec3 rightOnSurface(Vec3 forward, Vec3 up) {
    return cross(up, forward);
}

float yawOnSurface(Vec3 v, Vec3 up) {
    // A reference pair on the surface, laid as +X and +Z lie on a level road: +Z laid on it
    // and its right, or, on a surface facing +Z, +X laid on it and what lies to its left.
    Vec3 ahead;
    Vec3 right;
    if (std::abs(up.z) < kFacingAlong) {
        ahead = alongSurface({0, 0, 1}, up);
        right = rightOnSurface(ahead, up);
    } else {
        right = alongSurface({1, 0, 0}, up);
        ahead = cross(right, up);
    }
    return std::atan2(dot(v, right), dot(v, ahead)) * kRadToDeg;
}

}  // namespace cs

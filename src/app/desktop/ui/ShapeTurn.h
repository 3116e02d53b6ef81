#pragma once

#include <cmath>
#include <numbers>

#include "engine/Math.h"

namespace cs {

// `point` turned `degrees` clockwise about `centre`, in window pixels (y down).
inline Vec2 turnedAbout(Vec2 point, Vec2 centre, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    return {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
}

}  // namespace cs

#pragma once

#include "engine/Math.h"

namespace cs {

// A camera circling a point, turned by a drag and brought nearer or farther by the wheel.
class OrbitCamera {
  public:
    struct Pose {
        Vec3 position;
        Quat rotation;  // looks at the point
    };

    // A drag of (dx, dy) window pixels: right turns the camera round to the left of the point,
    // down lifts it above.
    void drag(float dx, float dy);
    // Wheel notches: up (positive) comes nearer.
    void zoom(float notches);
    Pose around(Vec3 point) const;
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    float distance() const { return distance_; }

    static constexpr float kNearest = 3.0f, kFarthest = 60.0f;
    static constexpr float kLowest = -10.0f, kHighest = 85.0f;

  private:
    float yaw_ = 30.0f;    // degrees about the vertical
    float pitch_ = 20.0f;  // degrees above the point
    float distance_ = 9.0f;
};

}  // namespace cs

#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace cs {

// Follows a car from behind and above, looking a little ahead of it; goes on the object with the
// Camera. It keeps `distance` behind the target, along the direction the car travels (its nose
// while it is slow or reversing), flattened so the view stays level while the car pitches, rolls
// or flips. Its heading and height follow by critically damped springs in scaled frame time: no
// overshoot, no swinging after the car's nose as it steers, and it holds still while the game
// is paused (time scale 0). Where a wall or the road stands between the car and that place, the
// camera comes in to this side of it. Runs in LateUpdate, after the car moved. The first frame,
// or a jump of the target farther than `snapDistance` (a respawn), places it at once.
class ChaseCamera : public Behaviour<ChaseCamera> {
  public:
    using Behaviour::Behaviour;

    Ref<GameObject> target;
    float distance = 8.0f;
    float height = 3.0f;
    float lookHeight = 1.0f;         // the point looked at, above the target's origin
    float lookAheadSeconds = 0.15f;  // of the car's travel the aim leads by
    float maxLookAhead = 4.0f;       // metres
    float turnRate = 4.0f;           // 1/s: the heading spring's natural frequency
    float heightRate = 3.0f;         // 1/s: the height spring's
    float wallClearance = 0.3f;      // metres kept from a wall the camera is pulled in by
    float snapDistance = 50.0f;      // a target that moved more than this in a frame is jumped to

    void LateUpdate() override;
    // Puts the camera right behind the target now.
    void snap();

  private:
    float travelHeading(const Transform& car) const;
    Vec3 aimPoint() const;
    void place();

    bool placed_ = false;
    float yaw_ = 0;  // radians about +y, 0 facing +z
    float yawRate_ = 0;
    float height_ = 0;  // the camera's world height
    float heightRate_ = 0;
    Vec3 last_{};      // the target's position last frame
    Vec3 velocity_{};  // the target's, as measured between frames
};

}  // namespace cs

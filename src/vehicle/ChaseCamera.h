#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace cs {

// Follows a car from behind and above, looking at it; goes on the object with the Camera.
// It keeps `distance` behind the target along a heading that swings after the target's own
// (flattened, so the view stays level while the car pitches, rolls or flips) and eases its
// height, both by exponential ease in scaled frame time: it holds still while the game is
// paused (time scale 0). Runs in LateUpdate, after the car moved. The first frame, or a jump
// of the target farther than `snapDistance` (a respawn), places it at once.
class ChaseCamera : public Behaviour<ChaseCamera> {
  public:
    using Behaviour::Behaviour;

    Ref<GameObject> target;
    float distance = 8.0f;
    float height = 3.0f;
    float lookHeight = 1.0f;     // the point looked at, above the target's origin
    float turnRate = 3.0f;       // 1/s: how fast the heading swings after the target's
    float heightRate = 2.0f;     // 1/s: how fast the camera's height follows
    float snapDistance = 50.0f;  // a target that moved more than this in a frame is jumped to

    void LateUpdate() override;
    // Puts the camera right behind the target now.
    void snap();

  private:
    void place();

    bool placed_ = false;
    float yaw_ = 0;     // radians about +y, 0 facing +z
    float height_ = 0;  // the camera's world height
    Vec3 last_{};       // the target's position last frame
};

}  // namespace cs

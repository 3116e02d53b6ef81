#pragma once

#include "app/desktop/render/EffectRandom.h"
#include "engine/Math.h"

namespace cs {

// A short shake of the picture after a hard landing or a crash: the drawn view is nudged
// across the screen, never the camera the game moves and reads.
class CameraShake {
  public:
    static constexpr float kDecay = 0.45f;  // seconds a full shake takes to settle

    // Starts a shake of `strength` (0 to 1), unless a stronger one is under way.
    void kick(float strength);
    void step(float dt, EffectRandom& random);
    void clear() {
        strength_ = 0;
        offset_ = {};
    }

    float strength() const { return strength_; }
    // Clip space's nudge, to multiply the view-projection with on the left.
    Mat4 nudge() const;

  private:
    float strength_ = 0;
    Vec2 offset_{};
};

}  // namespace cs

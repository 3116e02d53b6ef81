#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace cs {

class EffectQuads;

// The dark tracks sliding tyres leave on the road: a ring of short strips, the oldest given up
// for the newest, each fading out over its life. A wheel's strips join end to end while it
// slides on.
class SkidMarks {
  public:
    static constexpr std::size_t kCapacity = 720;
    static constexpr float kLife = 9.0f;  // seconds a mark takes to fade away

    SkidMarks();

    // Where a wheel touches the ground this frame, and whether it slides there.
    void wheel(int index, Vec3 contact, Vec3 normal, Vec3 axle, bool sliding);
    // A wheel off the ground, or gone: its track ends.
    void lift(int index);
    void step(float dt);
    void clear();
    void addTo(EffectQuads& quads) const;

    std::size_t count() const { return strips_.size(); }

  private:
    struct Strip {
        Vec3 from, to;
        Vec3 halfFrom, halfTo;  // across the tyre, lying on the ground
        float age = 0;
    };
    struct Track {
        bool on = false;
        Vec3 last, half;
    };

    std::vector<Strip> strips_;
    std::size_t oldest_ = 0;
    std::array<Track, 4> tracks_{};
};

}  // namespace cs

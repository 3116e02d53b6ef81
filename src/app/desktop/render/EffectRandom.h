#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace cs {

// The effects' own dice, apart from the game's random stream, so that drawing them never moves
// what the game does; seeded the same in every window.
class EffectRandom {
  public:
    explicit EffectRandom(std::uint32_t seed = 0x9e3779b9u) : state_(seed == 0 ? 1 : seed) {}

    // Uniform in [0, 1).
    float unit() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
    }
    float between(float low, float high) { return low + (high - low) * unit(); }
    // Uniform in the cube of half side `half` round the origin.
    Vec3 spread(float half) {
        return {between(-half, half), between(-half, half), between(-half, half)};
    }

  private:
    std::uint32_t state_;
};

}  // namespace cs

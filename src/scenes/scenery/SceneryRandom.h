#pragma once

#include <cstdint>

namespace cs {

// The scenery's own seeded draws, apart from the game's: placing scenery never moves the
// game's random sequence.
class SceneryRandom {
  public:
    explicit SceneryRandom(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}

    // Uniform in [0, 1).
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
    }
    float range(float low, float high) { return low + (high - low) * next(); }

  private:
    std::uint32_t state_;
};

// A smooth value in [0, 1] over the plane, the same for the same point and seed.
float valueNoise(float x, float z, std::uint32_t seed);

}  // namespace cs

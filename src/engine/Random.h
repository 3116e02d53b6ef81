#pragma once

#include <cstdint>

namespace cs {

// The engine's seeded generator (xoshiro256**, seeded through splitmix64). Its range mappings
// are our own, so the same seed gives the same draws with any standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint64_t next();
    // Uniform and unbiased over [low, high); returns low when high <= low.
    std::int32_t Range(std::int32_t low, std::int32_t high);
    // Uniform over [low, high).
    float Range(float low, float high);
    // Uniform over [0, 1).
    double unit();

  private:
    std::uint64_t s_[4];
};

}  // namespace cs

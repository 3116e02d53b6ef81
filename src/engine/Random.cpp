/*
 * Draws seeded pseudo-random numbers: reseed fills the four state words, next steps them, and unit
 * and both Range overloads map its 64-bit result to their ranges. All draws share that state, so
 * adding or dropping one call shifts the draws after it.
 */
#include "engine/Random.h"

namespace cs {

namespace {
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
    std::uint64_t state = seed;
    for (auto& word : s_) {
        word = splitmix(state);
    }
}

std::uint64_t Random::next() {
    std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

std::int32_t Random::Range(std::int32_t low, std::int32_t high) {
    if (high <= low) {
        return low;
    }
    // Widening before the subtraction avoids overflow: -2147483648 to 2147483647 gives a span of
    // 4294967295.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    // Rejection keeps every value equally likely: drop draws from the incomplete last block.
    std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t draw;
    do {
        draw = next();
    } while (draw >= limit);
    return static_cast<std::int32_t>(low + static_cast<std::int64_t>(draw % span));
}

double Random::unit() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and never 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

float Random::Range(float low, float high) {
    if (!(high > low)) {
        return low;
    }
    float value = low + static_cast<float>(unit() * (static_cast<double>(high) - low));
    // Rounding to float can land on high, which the half-open range excludes.
    return value < high ? value : low;
}

}  // namespace cs

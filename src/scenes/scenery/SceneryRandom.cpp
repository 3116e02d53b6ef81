/*
 * Smooth noise over the plane: the corners of a one-unit grid get repeatable pseudo-random values
 * from an integer hash, and a point blends the four corners of its cell.
 */
#include "scenes/scenery/SceneryRandom.h"

#include <cmath>

namespace cs {

namespace {

float latticeValue(int x, int z, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(z) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float valueNoise(float x, float z, std::uint32_t seed) {
    // Floor, not a plain cast, keeps negative points in the right cell: x = -0.25 gives cell -1
    // and offset 0.75.
    const float fx = std::floor(x);
    const float fz = std::floor(z);
    const int ix = static_cast<int>(fx);
    const int iz = static_cast<int>(fz);
    const float tx = smooth(x - fx);
    const float tz = smooth(z - fz);
    const float a = latticeValue(ix, iz, seed);
    const float b = latticeValue(ix + 1, iz, seed);
    const float c = latticeValue(ix, iz + 1, seed);
    const float d = latticeValue(ix + 1, iz + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

}  // namespace cs

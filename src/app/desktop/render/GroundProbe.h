#pragma once

#include <optional>
#include <span>

#include "app/desktop/render/CubeDrawList.h"
#include "engine/Math.h"

namespace cs {

struct GroundHit {
    Vec3 point;
    Vec3 normal;  // unit, of the face met
    float drop;   // from where the ray started
};

// The top of the first solid cube straight below `from` within `reach`; cars' parts, and
// cubes `from` is inside, are passed through.
std::optional<GroundHit> groundBelow(Vec3 from, std::span<const CubeInstance> cubes, float reach);

// A car's blob shadow: an ellipse lying on the ground under it, fainter the higher the car is;
// nothing when no ground is in reach below it, or the ground there is a wall.
struct BlobShape {
    Vec3 centre, side, along;  // half the quad's width and length, lying on the ground
    float strength;
};
std::optional<BlobShape> blobUnder(const Mat4& car, std::span<const CubeInstance> cubes);
// The blob on ground already found under the car, `drop` below it: nothing when that is out of
// reach.
constexpr float kBlobReach = 12.0f;  // a car higher above the ground than this casts none
std::optional<BlobShape> blobOn(const Mat4& car, const GroundHit& ground);

}  // namespace cs

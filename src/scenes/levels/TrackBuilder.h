#pragma once

#include <span>

#include "engine/GameObject.h"
#include "scenes/levels/TrackPieces.h"

namespace cs {

// The road's footprint in root coordinates.
struct TrackBounds {
    Vec3 min;
    Vec3 max;
};

// Lays a level under `root`: the spawn, the road through `pieces` and on to the finish and its
// run-off, what the pieces carry, crash zones under the gaps and the driving line.
TrackBounds buildTrack(GameObject& root, const TrackStyle& style, std::span<const Piece> pieces);

// A crash zone as a floor `depth` below the lowest road, reaching `margin` past the road.
void addCrashFloor(GameObject& root, const TrackBounds& bounds, float depth, float margin);

}  // namespace cs

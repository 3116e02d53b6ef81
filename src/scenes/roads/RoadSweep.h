#pragma once

#include <vector>

#include "engine/Math.h"
#include "scenes/roads/RoadPieces.h"
#include "scenes/roads/RoadSection.h"

namespace cs {

// One cross-section of a swept road: where the centre of its surface is, the road's frame there
// (up is the surface's normal at the centre, banked; right points across to its right edge)
// and the section's shape in that frame.
struct RoadSample {
    Vec3 position;
    Vec3 forward{0, 0, 1};
    Vec3 up{0, 1, 0};
    Vec3 right{1, 0, 0};
    float distance = 0;  // along the walked centre line from the start
    SectionShape shape{};
    float hold = 0;          // of the road leading here
    int piece = 0;           // the piece leading here
    bool gapBefore = false;  // no road between the previous sample and this one

    // The point of the section at `p` (across, up) in the world.
    Vec3 place(Vec2 p) const { return position + right * p.x + up * p.y; }
};

// Where the road starts: the centre of its surface, heading (degrees about +y, 0 along +z).
struct RoadStart {
    Vec3 position;
    float heading = 0;
};

// Walks the pieces one after another from `start` and samples the road every metre or two,
// and on every place where two pieces or a piece's stretches meet. A piece's section blends in
// from the one before it over its first metres.
std::vector<RoadSample> sweepRoad(const std::vector<RoadPiece>& pieces, const RoadStart& start);

}  // namespace cs

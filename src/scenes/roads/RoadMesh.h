#pragma once

#include <vector>

#include "engine/TriangleMesh.h"
#include "scenes/roads/RoadSweep.h"

namespace cs {

// A swept road's triangles: the driving surface (what the car collides with, kerb stripes and
// the dashed centre line painted in its colours, each triangle with its piece's hold) and the
// shell under it (the underside, the sides along its edges and the ends where it stops at a
// gap), drawn only.
struct RoadMeshes {
    TriangleMesh surface;
    TriangleMesh shell;
};

RoadMeshes buildRoadMeshes(const std::vector<RoadSample>& samples);

}  // namespace cs

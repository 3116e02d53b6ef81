#pragma once

#include <vector>

#include "scenes/levels/TrackPath.h"

namespace cs {

// How far a point of the ground plane is from the road's edge, over the whole road.
class RoadClearance {
  public:
    explicit RoadClearance(const std::vector<PathNode>& nodes) : nodes_(nodes) {}

    // Metres past the nearest edge, seen from above (negative on the road).
    float at(Vec3 point) const;

  private:
    const std::vector<PathNode>& nodes_;
};

}  // namespace cs

#pragma once

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace cs {

// A level's driving line for the autopilot, from the spawn to past the finish. The three lists
// run side by side: where to drive, the speed to hold there (km/h) and whether nitro pays from
// there on. Points are kept in the coordinates of this object's parent, the level root, so they
// follow the level wherever the race places it.
class TrackWaypoints : public Behaviour<TrackWaypoints> {
  public:
    using Behaviour::Behaviour;

    std::vector<Vec3> points;
    std::vector<float> speeds;
    std::vector<bool> boost;

    std::size_t size() const { return points.size(); }
    // Point `i` in world coordinates, through the parent's transform (as given when unparented).
    Vec3 worldPoint(std::size_t i) const;
};

}  // namespace cs

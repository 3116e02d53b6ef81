#pragma once

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace cs {

// A level's driving line for the autopilot, from the spawn to past the finish. The lists run
// side by side: where to drive, the speed the stock car holds there (km/h), whether nitro pays
// from there on for it, and the most the road allows there whatever the car (km/h; 0 where
// only the curve and the car set the pace, such as a ramp's lip that throws a faster car past
// its landing deck), the road's half width on the way to the point (metres) and whether that
// way has no road under it (a jump's gap), and whether the road holds the car to it there (a
// loop, a wall, a pipe: the car goes round such a bend as fast as it likes; empty: nowhere). Points
// are kept in the coordinates of this object's parent, the level root, so they follow the level
// wherever the race places it.
class TrackWaypoints : public Behaviour<TrackWaypoints> {
  public:
    using Behaviour::Behaviour;

    std::vector<Vec3> points;
    std::vector<float> speeds;
    std::vector<bool> boost;
    std::vector<float> caps;
    std::vector<float> halfWidths;
    std::vector<bool> gaps;
    std::vector<bool> held;
    std::vector<Vec3> ups;  // the road surface's normal at each point; straight up where missing

    std::size_t size() const { return points.size(); }
    // Point `i` in world coordinates, through the parent's transform (as given when unparented).
    Vec3 worldPoint(std::size_t i) const;
    // The road's normal at point `i` in world coordinates, turned as the parent is.
    Vec3 worldUp(std::size_t i) const;
};

}  // namespace cs

#pragma once

#include <vector>

#include "race/TrackWaypoints.h"
#include "scenes/levels/TrackPath.h"
#include "scenes/levels/TrackPieces.h"

namespace cs {

// The speed (km/h) a piece of road is driven at: the car's stock top speed, more on long
// straights where nitro pays, less where grip, a ramp or a narrow deck ask for it.
float cruiseSpeed(const Piece& piece, float width);
// The landing deck after a jump: no nitro until the car is down again.
inline constexpr float kLandingSpeed = 100.0f;

// The driving line from the spawn to `until` along the road: the path's nodes, each with the
// speed the stock car takes it at (braking in time for what comes next), whether it uses nitro
// there and the cap a ramp sets for every car.
void fillDrivingLine(TrackWaypoints& line, const std::vector<PathNode>& nodes, float until);

}  // namespace cs

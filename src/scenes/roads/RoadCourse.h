#pragma once

#include <vector>

#include "scenes/roads/RoadPieces.h"

namespace cs {

// The proving ground's course: a straight, a banked turn, a loop, a wall ride, a half-pipe, a
// pipe, a crest and a dip, a jump, a bridge and a hurdle, with straights between them.
std::vector<RoadPiece> showcaseCourse();

}  // namespace cs

#pragma once

#include "scenes/levels/TrackPieces.h"
#include "scenes/roads/RoadPieces.h"

namespace cs {

// A level's smooth pieces (bank, crest, loop, wall ride, half-pipe, pipe, bridge, hurdle) are
// swept into a triangle-mesh road; the rest are box slabs.
bool isSwept(PieceShape shape);

// The swept road piece a level's piece stands for, `width` wide where it has no width of its
// own; on a road laid on the ground a bank keeps its low edge out of the ground.
RoadPiece roadPieceOf(const Piece& piece, float width, bool onGround);

}  // namespace cs

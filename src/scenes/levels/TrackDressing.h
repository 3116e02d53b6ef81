#pragma once

#include "engine/GameObject.h"
#include "scenes/levels/TrackPath.h"
#include "scenes/levels/TrackPieces.h"

namespace cs {

// Where a laid piece lies along the road, for what it carries.
struct PieceSpan {
    float start = 0;
    float end = 0;
    float dressFrom = 0;  // pick-ups start here: past the gap of a jump
    float stuntAt = 0;
    GameObject* stunt = nullptr;
};

// The objects a level's pieces carry go under these two.
struct Dressing {
    GameObject& pickups;
    GameObject& markers;
    const TrackPath& path;
    const TrackStyle& style;
};

void dressPiece(const Dressing& dressing, const PieceSpan& span, unsigned extras);

}  // namespace cs

#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "scenes/levels/LevelDescription.h"
#include "scenes/levels/TrackPath.h"

namespace cs {

// The laid road, and where what is placed along it goes: pick-ups under one object, markers
// and crash zones under the other.
struct Dressing {
    GameObject& pickups;
    GameObject& markers;
    const TrackPath& path;
    const std::vector<JumpSpan>& jumps;  // laid so far
};

void place(const Dressing& dressing, const Placement& placement);
void placeFinish(const Dressing& dressing, const FinishPlacement& finish);

}  // namespace cs

#pragma once

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "scenes/roads/RoadPieces.h"
#include "scenes/roads/RoadSweep.h"

namespace cs {

// A swept road laid under a parent: `RoadSurface` (drawn, and collided with) and `RoadShell`
// (drawn), their triangles shared by renderer and collider; a hurdle piece's bar turns over its
// middle. The samples stay, for whatever drives along the road.
struct LaidRoad {
    std::shared_ptr<const std::vector<RoadSample>> samples;
    GameObject* surface = nullptr;
    GameObject* shell = nullptr;
};

LaidRoad layRoad(GameObject& parent, const std::vector<RoadPiece>& pieces, const RoadStart& start);

}  // namespace cs

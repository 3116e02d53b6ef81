#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "scenes/roads/RoadFollower.h"
#include "scenes/roads/RoadPieces.h"
#include "scenes/roads/RoadSweep.h"

namespace cs {

// The road yard's camera, on the object with the Camera: it watches a loop or a jump from
// beside it and follows the car through every other piece from behind, along the road (not
// the car, which may be on a wall or upside down), looking at the car.
class RoadYardCamera : public Behaviour<RoadYardCamera> {
  public:
    using Behaviour::Behaviour;
    Ref<RoadFollower> follower;
    std::shared_ptr<const std::vector<RoadSample>> road;
    std::vector<PieceKind> pieces;
    float behind = 10.0f;  // metres back along the road
    float above = 3.0f;    // metres off its surface

    void LateUpdate() override;

  private:
    Vec3 sideView(int piece) const;
    Vec3 chaseView(std::size_t sample) const;
};

// A rotation whose forward (+z) is `forward` and whose up leans to `up`.
Quat lookRotation(Vec3 forward, Vec3 up);

}  // namespace cs

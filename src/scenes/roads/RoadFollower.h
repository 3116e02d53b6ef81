#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "scenes/roads/RoadSweep.h"

namespace cs {

class RaycastCar;

// Drives the RaycastCar on its object along a swept road at full throttle, steering for the
// road's centre (or its `lane`) a few metres ahead of the car, whichever way up the road is.
class RoadFollower : public Behaviour<RoadFollower> {
  public:
    using Behaviour::Behaviour;
    std::shared_ptr<const std::vector<RoadSample>> road;
    float lookAhead = 9.0f;  // metres
    float throttle = 1.0f;
    // Where across the section to drive at a distance along the road (across, up in the
    // section's frame); the centre of the road when unset.
    std::function<Vec2(float distance)> lane;

    void Start() override;
    void Update() override;
    // The sample nearest the car, as last found.
    std::size_t sampleIndex() const { return index_; }
    // The car is back at the road's start.
    void restart() { index_ = 0; }

  private:
    void findNearest(Vec3 position);

    RaycastCar* car_ = nullptr;
    std::size_t index_ = 0;
};

}  // namespace cs

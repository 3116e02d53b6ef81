#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "scenes/roads/RoadSweep.h"

namespace cs {

class RaycastCar;

// Drives the RaycastCar on its object along a swept road at full throttle, steering for the
// road's centre a few metres ahead of the car, whichever way up the road is.
class RoadFollower : public Behaviour<RoadFollower> {
  public:
    using Behaviour::Behaviour;
    std::shared_ptr<const std::vector<RoadSample>> road;
    float lookAhead = 9.0f;  // metres
    float throttle = 1.0f;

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

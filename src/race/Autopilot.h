#pragma once

#include <cstddef>

#include "engine/Component.h"

namespace cs {

class RaycastCar;
class TrackWaypoints;

// Drives the car it sits on along the running level's waypoints, through the same inputs a
// player uses: throttle and steering on the controller, the nitro button when a straight allows.
class Autopilot : public Behaviour<Autopilot> {
  public:
    using Behaviour::Behaviour;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::size_t waypoint() const { return next_; }

  private:
    void steer(RaycastCar& car, const TrackWaypoints& line);
    void drive(RaycastCar& car, const TrackWaypoints& line);
    void boost(const TrackWaypoints& line);
    void advance(const TrackWaypoints& line);

    std::size_t next_ = 0;
    bool boosting_ = false;
};

}  // namespace cs

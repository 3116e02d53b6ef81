#pragma once

#include <cstddef>

#include "engine/Component.h"
#include "race/SpeedPlan.h"

namespace cs {

class RaycastCar;
class TrackWaypoints;

// Drives the car it sits on along the running level's waypoints, through the same inputs a
// player uses: throttle and steering on the controller, the nitro button where the road ahead
// is faster than the car. The speed it aims for comes from the line's curves, crests and ramps
// and from what this car's grip and brakes allow, so a stronger car is driven harder.
class Autopilot : public Behaviour<Autopilot> {
  public:
    using Behaviour::Behaviour;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::size_t waypoint() const { return next_; }

  private:
    void plan(const RaycastCar& car, TrackWaypoints& line);
    void advance();
    void followNearest(Vec3 position);
    void steer(RaycastCar& car, float along);
    void drive(RaycastCar& car, float along);
    void boost(const RaycastCar& car, float along);
    void releaseBoost();

    Ref<TrackWaypoints> planned_;  // the line `plan_` was made for
    float plannedSteer_ = 0;       // and the steering angle of the car it was made for
    SpeedPlan plan_;
    std::size_t next_ = 1;  // the end of the segment the car is on
    bool boosting_ = false;
    float cruiseTop_ = 0;  // the car's top speed without nitro
};

}  // namespace cs

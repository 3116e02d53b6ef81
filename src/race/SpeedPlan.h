#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace cs {

// What a driver dares ask of a car: sideways grip in a curve and braking, both in m/s².
struct DrivingLimits {
    float cornering = 8.0f;
    float braking = 6.0f;
};

// The fastest each point of a driving line can be passed (km/h), for a car with `limits`: the
// curve through the point and its neighbours, crests that would throw the car off the road,
// the `caps` the road sets whatever the car (0: none), and braking in time for every point
// further on. Points with no limit at all get `freeSpeed`. Where the road holds the car to it
// (`held`; none when empty) no curve nor crest limits it.
std::vector<float> planSpeeds(const std::vector<Vec3>& points, const std::vector<float>& caps,
                              const DrivingLimits& limits, float freeSpeed,
                              const std::vector<bool>& held = {});

// A driving line in world coordinates with its planned speeds, looked up by the distance
// along it.
struct SpeedPlan {
    std::vector<Vec3> points;
    std::vector<float> distances;  // along the line from its first point, metres
    std::vector<float> speeds;     // km/h

    SpeedPlan() = default;
    SpeedPlan(std::vector<Vec3> linePoints, const std::vector<float>& caps,
              const DrivingLimits& limits, float freeSpeed, const std::vector<bool>& held = {});

    float length() const { return distances.empty() ? 0.0f : distances.back(); }
    // Between the points, as a car braking evenly would pass them.
    float speedAt(float distance) const;
    // The slowest planned speed from `distance` over the next `ahead` metres.
    float slowestAhead(float distance, float ahead) const;
    // The line's point at `distance` (continued straight past its end).
    Vec3 pointAt(float distance) const;
    // Distance along the line of `position`'s foot on the segment that ends at point `next`.
    float distanceOn(std::size_t next, Vec3 position) const;

  private:
    std::size_t segmentEnd(float distance) const;
};

}  // namespace cs

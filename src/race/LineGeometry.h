#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace cs {

class TrackWaypoints;

// Where a point stands against the driving line.
struct LineProjection {
    float along = 0;      // metres along the line from its start
    float offset = 0;     // metres from the line, positive to its right (facing along it)
    Vec3 onLine;          // the nearest point of the line
    Vec3 direction;       // the line's direction there (unit, level)
    float halfWidth = 0;  // the road's half width there
};

// The line some distance further on, as seen from a point of it.
struct LineAhead {
    float distance = 0;   // metres further along
    float turn = 0;       // degrees the line turns on the way, positive to the right
    float rise = 0;       // metres of height change
    float halfWidth = 0;  // the road's half width there
    bool gap = false;     // no road under that point
};

// A level's driving line in world coordinates, measured along its length: where a car stands
// against it and how it runs on ahead. Degrees turn about +Y, positive from +Z towards +X, the
// right of a driver facing +Z.
class LineGeometry {
  public:
    explicit LineGeometry(const TrackWaypoints& line);
    LineGeometry(std::vector<Vec3> points, std::vector<float> halfWidths, std::vector<bool> gaps);

    float length() const { return distances_.empty() ? 0.0f : distances_.back(); }
    bool empty() const { return points_.size() < 2; }
    LineProjection project(Vec3 position) const;
    LineAhead ahead(float from, float distance) const;
    Vec3 pointAt(float along) const;
    Vec3 directionAt(float along) const;

  private:
    std::size_t segmentAt(float along) const;
    Vec3 segmentDirection(std::size_t segment) const;

    std::vector<Vec3> points_;
    std::vector<float> halfWidths_;  // of the way leading to each point
    std::vector<bool> gaps_;
    std::vector<float> distances_;
};

// Degrees about +Y of a direction, from +Z towards +X; and a difference of such degrees
// brought into -180..180.
float yawDegrees(Vec3 direction);
float wrapDegrees(float degrees);

}  // namespace cs

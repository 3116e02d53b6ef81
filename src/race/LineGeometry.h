#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace cs {

class TrackWaypoints;

// Where a point stands against the driving line, across it in the road's own frame (its
// surface's normal, the line's direction along the surface and the right of that), which means
// the same upside down in a loop or on a wall as on a level road.
struct LineProjection {
    float along = 0;      // metres along the line from its start
    float offset = 0;     // metres from the line across the road, positive to its right
    Vec3 onLine;          // the nearest point of the line
    Vec3 direction;       // the line's direction there seen from above (unit, level)
    Vec3 forward;         // the line's direction along the road's surface (unit)
    Vec3 up{0, 1, 0};     // the road surface's normal there
    Vec3 right{1, 0, 0};  // across the road to its right
    float halfWidth = 0;  // the road's half width there
};

// The line some distance further on, as seen from a point of it.
struct LineAhead {
    float distance = 0;   // metres further along
    float turn = 0;       // degrees the line turns about the road's normal, positive right
    float rise = 0;       // metres of height change
    float halfWidth = 0;  // the road's half width there
    bool gap = false;     // no road under that point
};

// A level's driving line in world coordinates, measured along its length: where a car stands
// against it and how it runs on ahead. Degrees turn about the road surface's normal, +Y on a
// level road, positive from +Z towards +X there, the right of a driver facing +Z. Each point may
// say which way the road's surface faces there (straight up where it does not).
class LineGeometry {
  public:
    explicit LineGeometry(const TrackWaypoints& line);
    LineGeometry(std::vector<Vec3> points, std::vector<float> halfWidths, std::vector<bool> gaps,
                 std::vector<Vec3> ups = {});

    float length() const { return distances_.empty() ? 0.0f : distances_.back(); }
    bool empty() const { return points_.size() < 2; }
    LineProjection project(Vec3 position) const;
    LineAhead ahead(float from, float distance) const;
    Vec3 pointAt(float along) const;
    Vec3 directionAt(float along) const;

  private:
    std::size_t segmentAt(float along) const;
    Vec3 segmentDirection(std::size_t segment) const;
    Vec3 upOn(std::size_t segment, float t) const;

    std::vector<Vec3> points_;
    std::vector<Vec3> ups_;          // the road surface's normal at each point
    std::vector<float> halfWidths_;  // of the way leading to each point
    std::vector<bool> gaps_;
    std::vector<float> distances_;
};

// Degrees about +Y of a direction, from +Z towards +X; and a difference of such degrees
// brought into -180..180.
float yawDegrees(Vec3 direction);
float wrapDegrees(float degrees);

// Degrees between a car's `forward` and the line's direction where the car stands, about the
// road surface's normal there: positive when the car points right of the line.
float headingOnRoad(const LineProjection& at, Vec3 forward);

}  // namespace cs

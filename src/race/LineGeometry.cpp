/*
 * Turns a list of road points into a line measured by length, then answers where a position stands
 * against it and how it bends, rises and narrows further on. The constructor brings the lists to
 * one length and sums the distances; lookups by distance go through `segmentAt`, while `project`
 * searches by position. Fewer than two points make no segment, so the queries check `empty()`
 * before they index.
 */
#include "race/LineGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "race/RoadFrame.h"
#include "race/TrackWaypoints.h"

namespace cs {

namespace {

constexpr float kRadToDeg = 57.29578f;

Vec3 level(Vec3 v) {
    const float length = std::sqrt(v.x * v.x + v.z * v.z);
    // A vertical or zero direction has no heading, so +Z stands in and a division by almost
    // nothing is avoided.
    return length > 1e-6f ? Vec3{v.x / length, 0, v.z / length} : Vec3{0, 0, 1};
}

constexpr Vec3 kSky{0, 1, 0};

std::vector<Vec3> worldPoints(const TrackWaypoints& line) {
    std::vector<Vec3> points;
    points.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        points.push_back(line.worldPoint(i));
    }
    return points;
}

std::vector<Vec3> worldUps(const TrackWaypoints& line) {
    std::vector<Vec3> ups;
    ups.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        ups.push_back(line.worldUp(i));
    }
    return ups;
}

Vec3 unit(Vec3 v) {
    const float length = v.length();
    return length > 1e-6f ? Vec3{v.x / length, v.y / length, v.z / length} : kSky;
}

}  // namespace

float yawDegrees(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

float headingOnRoad(const LineProjection& at, Vec3 forward) {
    // Wrapping matters across the seam: a car at 10 degrees on a line at 350 differs by -340,
    // which becomes 20 to the right.
    return wrapDegrees(yawOnSurface(forward, at.up) - yawOnSurface(at.forward, at.up));
}

// The result lies above -180 and up to 180: 270 becomes -90, and -180 becomes 180.
float wrapDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) {
        degrees -= 360.0f;
    } else if (degrees <= -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

LineGeometry::LineGeometry(const TrackWaypoints& line)
    : LineGeometry(worldPoints(line), line.halfWidths, line.gaps, worldUps(line)) {}

LineGeometry::LineGeometry(std::vector<Vec3> points, std::vector<float> halfWidths,
                           std::vector<bool> gaps, std::vector<Vec3> ups)
    : points_(std::move(points)),
      ups_(std::move(ups)),
      halfWidths_(std::move(halfWidths)),
      gaps_(std::move(gaps)) {
    // Short lists are filled with defaults and long ones cut, so one index is valid in all of
    // them.
    ups_.resize(points_.size(), kSky);
    halfWidths_.resize(points_.size(), 0.0f);
    gaps_.resize(points_.size(), false);
    distances_.reserve(points_.size());
    float total = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        // Running totals: legs of 3 m and 4 m give 0, 3, 7. A repeated point adds a segment of no
        // length, which the divisions further down guard against.
        total += i == 0 ? 0.0f : (points_[i] - points_[i - 1]).length();
        distances_.push_back(total);
    }
}

Vec3 LineGeometry::segmentDirection(std::size_t segment) const {
    return level(points_[segment + 1] - points_[segment]);
}

// The surface's normal `t` of the way along a segment.
Vec3 LineGeometry::upOn(std::size_t segment, float t) const {
    const Vec3 from = ups_[segment];
    // Blending two unit normals shortens the result, so it is brought back to length one.
    return unit(from + (ups_[segment + 1] - from) * t);
}

std::size_t LineGeometry::segmentAt(float along) const {
    // Leaving out the first and last distance confines the answer to real segments. With 0, 10,
    // 25, 40, a value of 12 gives segment 1, anything below 10 gives 0 and anything from 25 up
    // gives 2.
    const auto next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, along);
    return static_cast<std::size_t>(next - distances_.begin()) - 1;
}

Vec3 LineGeometry::pointAt(float along) const {
    if (empty()) {
        return points_.empty() ? Vec3{} : points_.front();
    }
    const std::size_t segment = segmentAt(along);
    const float span = std::max(distances_[segment + 1] - distances_[segment], 1e-6f);
    // Not clamped, so a distance before the start or past the end carries on straight along the
    // first or last segment.
    const float t = (along - distances_[segment]) / span;
    return points_[segment] + (points_[segment + 1] - points_[segment]) * t;
}

Vec3 LineGeometry::directionAt(float along) const {
    return empty() ? Vec3{0, 0, 1} : segmentDirection(segmentAt(along));
}

LineProjection LineGeometry::project(Vec3 position) const {
    LineProjection best;
    if (empty()) {
        return best;
    }
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vec3 a = points_[i];
        const Vec3 span = points_[i + 1] - a;
        const float lengthSquared = std::max(dot(span, span), 1e-9f);
        // The clamp keeps the nearest point on the segment itself, so a position beyond the line's
        // end projects onto the end point.
        const float t = std::clamp(dot(position - a, span) / lengthSquared, 0.0f, 1.0f);
        const Vec3 onLine = a + span * t;
        const float distance = (position - onLine).length();
        // On a tie the earlier segment is kept.
        if (distance < nearest) {
            nearest = distance;
            best.along = distances_[i] + (distances_[i + 1] - distances_[i]) * t;
            best.onLine = onLine;
            best.direction = segmentDirection(i);
            best.up = upOn(i, t);
            best.forward = alongSurface(span, best.up);
            // Widths belong to the way leading to a point, so segment i takes the value of point i
            // + 1.
            best.halfWidth = halfWidths_[i + 1];
        }
    }
    best.right = rightOnSurface(best.forward, best.up);
    best.offset = dot(position - best.onLine, best.right);
    return best;
}

LineAhead LineGeometry::ahead(float from, float distance) const {
    LineAhead sample;
    sample.distance = distance;
    if (empty()) {
        return sample;
    }
    // Stops at the line's end, so near the finish the sample covers less than `distance`, though
    // `sample.distance` keeps what was asked for.
    const float to = std::min(from + distance, length());
    const std::size_t first = segmentAt(from);
    const std::size_t last = segmentAt(to);
    // Each bend measured on the road's surface where the two segments meet.
    for (std::size_t i = first; i < last; ++i) {
        const Vec3 up = ups_[i + 1];
        const Vec3 in = alongSurface(points_[i + 1] - points_[i], up);
        const Vec3 out = alongSurface(points_[i + 2] - points_[i + 1], up);
        sample.turn += wrapDegrees(yawOnSurface(out, up) - yawOnSurface(in, up));
    }
    sample.rise = pointAt(to).y - pointAt(from).y;
    sample.halfWidth = halfWidths_[last + 1];
    sample.gap = gaps_[last + 1];
    return sample;
}

}  // namespace cs

/*
 * Works out how fast a car may go at each point of a line and answers queries by distance along
 * it. Each point is first limited by its cap, its turn and its crest; a backward pass then lowers
 * speeds so that the car can brake in time for what follows. SpeedPlan stores points, speeds and
 * running distances as parallel arrays, which its queries interpolate. Speeds are in km/h outside
 * and in m/s inside the formulas.
 */
#include "race/SpeedPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace cs {

namespace {

constexpr float kKmhPerMs = 3.6f;
constexpr float kGravity = 9.81f;
constexpr float kCrestGrip = 0.6f;  // of gravity, the most a crest may lift the car by

float horizontal(Vec3 v) {
    return std::hypot(v.x, v.z);
}

// The radius of the circle through three points, seen from above.
float turnRadius(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 bc = c - b;
    const Vec3 ac = c - a;
    const float twiceArea = std::abs(ab.x * bc.z - ab.z * bc.x);
    // Points in a straight line, or on top of each other, have no circle; the infinite radius then
    // sets no limit on the speed.
    if (twiceArea < 1e-6f) {
        return std::numeric_limits<float>::infinity();
    }
    // The radius is the product of the sides over four times the triangle's area, and `twiceArea`
    // already holds two of the four.
    return horizontal(ab) * horizontal(bc) * horizontal(ac) / (2.0f * twiceArea);
}

// How sharply the road tips over a crest at b (1/m); 0 in a dip or on an even slope.
float crestCurvature(Vec3 a, Vec3 b, Vec3 c) {
    const float in = horizontal(b - a);
    const float out = horizontal(c - b);
    // Legs with almost no horizontal length would make the slopes below blow up.
    if (in < 1e-3f || out < 1e-3f) {
        return 0.0f;
    }
    // Slope in minus slope out, spread over the mean leg length. With 10 m legs, 1 m up and then 1
    // m down, it is (0.1 + 0.1) / 10 = 0.02 per metre, which pointLimit turns into about 62 km/h.
    const float bend = (b.y - a.y) / in - (c.y - b.y) / out;
    return std::max(bend, 0.0f) / (0.5f * (in + out));
}

// The list may be shorter than the line, or empty; points past its end count as not held.
bool heldAt(const std::vector<bool>& held, std::size_t i) {
    return i < held.size() && held[i];
}

float pointLimit(const std::vector<Vec3>& p, const std::vector<float>& caps,
                 const std::vector<bool>& held, std::size_t i, const DrivingLimits& limits,
                 float freeSpeed) {
    float speed = freeSpeed;
    // A missing cap, or one of zero or less, means no cap.
    const bool capped = i < caps.size() && caps[i] > 0.0f;
    if (capped) {
        speed = std::min(speed, caps[i]);
    }
    // The shape limits need a neighbour on both sides, and none of the three points may be held.
    // Testing for 0 first also keeps `i - 1` from wrapping around.
    if (i == 0 || i + 1 >= p.size() || heldAt(held, i - 1) || heldAt(held, i) ||
        heldAt(held, i + 1)) {
        return speed;
    }
    const float radius = turnRadius(p[i - 1], p[i], p[i + 1]);
    // Sideways acceleration is speed squared over radius, so a limit of 8 m/s² on a 50 m radius
    // allows 20 m/s, or 72 km/h.
    speed = std::min(speed, std::sqrt(limits.cornering * radius) * kKmhPerMs);
    // A ramp's lip is a crest by shape; its cap already says how fast to leave it.
    const float crest = capped ? 0.0f : crestCurvature(p[i - 1], p[i], p[i + 1]);
    if (crest > 0.0f) {
        speed = std::min(speed, std::sqrt(kCrestGrip * kGravity / crest) * kKmhPerMs);
    }
    return speed;
}

}  // namespace

std::vector<float> planSpeeds(const std::vector<Vec3>& points, const std::vector<float>& caps,
                              const DrivingLimits& limits, float freeSpeed,
                              const std::vector<bool>& held) {
    std::vector<float> speeds(points.size(), freeSpeed);
    for (std::size_t i = 0; i < points.size(); ++i) {
        speeds[i] = pointLimit(points, caps, held, i, limits, freeSpeed);
    }
    // Runs from the end because each point depends on the final speed of the next one. If the next
    // allows 36 km/h (10 m/s), braking at 5 m/s² over 30 m gives sqrt(100 + 300) = 20 m/s, so this
    // point may have at most 72 km/h.
    for (std::size_t i = points.size(); i-- > 1;) {
        const float next = speeds[i] / kKmhPerMs;
        const float gap = (points[i] - points[i - 1]).length();
        const float reachable = std::sqrt(next * next + 2.0f * limits.braking * gap) * kKmhPerMs;
        speeds[i - 1] = std::min(speeds[i - 1], reachable);
    }
    return speeds;
}

// `speeds` is computed from the member `points`, as `linePoints` has been moved from by then;
// `points` must stay declared before `speeds` in the class.
SpeedPlan::SpeedPlan(std::vector<Vec3> linePoints, const std::vector<float>& caps,
                     const DrivingLimits& limits, float freeSpeed, const std::vector<bool>& held)
    : points(std::move(linePoints)), speeds(planSpeeds(points, caps, limits, freeSpeed, held)) {
    distances.assign(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        distances[i] = distances[i - 1] + (points[i] - points[i - 1]).length();
    }
}

// Gives the index of the point that ends the segment holding `distance`, kept within the first and
// last segments. For distances 0, 10 and 25, the distance 10 gives 2, and so does 30. Callers must
// make sure there are at least two points, or the clamp's bounds cross.
std::size_t SpeedPlan::segmentEnd(float distance) const {
    auto after = std::upper_bound(distances.begin(), distances.end(), distance);
    const auto last = static_cast<std::ptrdiff_t>(distances.size()) - 1;
    return static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(after - distances.begin(), 1, last));
}

float SpeedPlan::speedAt(float distance) const {
    if (points.size() < 2) {
        return speeds.empty() ? 0.0f : speeds.front();
    }
    const std::size_t b = segmentEnd(distance);
    // The floor avoids a division by zero where two points coincide.
    const float span = std::max(distances[b] - distances[b - 1], 1e-3f);
    const float t = std::clamp((distance - distances[b - 1]) / span, 0.0f, 1.0f);
    // Blends the squares because speed squared changes evenly with distance under constant
    // acceleration. Halfway between 36 and 72 km/h this gives about 57, not 54.
    const float from = speeds[b - 1] * speeds[b - 1];
    const float to = speeds[b] * speeds[b];
    return std::sqrt(from + (to - from) * t);
}

float SpeedPlan::slowestAhead(float distance, float ahead) const {
    // Between two points the speed only rises or only falls, so the slowest value lies at an end
    // of the stretch or at a point inside it.
    float slowest = speedAt(distance);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (distances[i] > distance && distances[i] <= distance + ahead) {
            slowest = std::min(slowest, speeds[i]);
        }
    }
    return std::min(slowest, speedAt(distance + ahead));
}

Vec3 SpeedPlan::pointAt(float distance) const {
    if (points.size() < 2) {
        return points.empty() ? Vec3{} : points.front();
    }
    const std::size_t b = segmentEnd(distance);
    const float span = std::max(distances[b] - distances[b - 1], 1e-3f);
    const float t = (distance - distances[b - 1]) / span;
    // Held at the first point before the start but not limited above, so a distance past the end
    // continues straight along the last segment.
    return points[b - 1] + (points[b] - points[b - 1]) * std::max(t, 0.0f);
}

float SpeedPlan::distanceOn(std::size_t next, Vec3 position) const {
    if (points.size() < 2) {
        return 0.0f;
    }
    next = std::clamp<std::size_t>(next, 1, points.size() - 1);
    const Vec3 from = points[next - 1];
    const Vec3 run = points[next] - from;
    const float span = std::max(distances[next] - distances[next - 1], 1e-3f);
    // Projects the position onto the segment that ends at `next`. The clamp keeps the answer
    // within that segment, so a car beyond it gets the segment's end until the caller passes a
    // later `next`.
    const float along = dot(position - from, run) / span;
    return distances[next - 1] + std::clamp(along, 0.0f, span);
}

}  // namespace cs

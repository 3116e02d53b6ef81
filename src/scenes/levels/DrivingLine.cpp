/*
 * Works out how fast a car should take each part of a track and writes the result into the
 * parallel arrays of TrackWaypoints. A piece's shape, radius, bank and width give its speed in
 * km/h. Path nodes up to a given distance are then copied, their speeds lowered from the end
 * backwards to leave room for braking, and boost is marked last from the lowered speeds.
 */
#include "scenes/levels/DrivingLine.h"

#include <algorithm>
#include <cmath>

namespace cs {

namespace {
constexpr float kCruise = 100.0f;       // the stock top speed
constexpr float kNitroCruise = 160.0f;  // where a boost can be used up
constexpr float kNitroFrom = 140.0f;
constexpr float kLongStraight = 150.0f;
constexpr float kNarrowBelow = 7.0f;
constexpr float kNarrowSpeed = 70.0f;
constexpr float kRampSpeed = 95.0f;  // clears an 18 m gap and lands on the deck
constexpr float kCornerGrip = 4.5f;  // m/s² asked of the tyres in a curve
constexpr float kBraking = 5.0f;     // m/s² when slowing for what comes next
constexpr float kKmhPerMs = 3.6f;
constexpr float kGravity = 9.81f;
constexpr float kDegToRad = 0.017453293f;
constexpr float kStuntSpeed = 110.0f;  // round a loop, up a wall, through a pipe

float shapeSpeed(const Piece& piece) {
    switch (piece.shape) {
        case PieceShape::Straight:
            return piece.length >= kLongStraight ? kNitroCruise : kCruise;
        case PieceShape::Curve:
        case PieceShape::Chicane:
            // Uses v = sqrt(a * r): a radius of 50 m gives sqrt(225) = 15 m/s, or 54 km/h. From
            // about 171 m the cruise cap takes over.
            return std::min(kCruise, kKmhPerMs * std::sqrt(kCornerGrip * piece.radius));
        case PieceShape::Hill:
            return kCruise;
        case PieceShape::Jump:
            return kRampSpeed;
        case PieceShape::Bank: {
            // Positive means leaning into the turn. For a left-signed turn of -90, a bank of -20
            // becomes 20 and adds grip, while a bank of 20 becomes -20, which is cut to 0 below
            // and leaves the flat curve's speed.
            const float into = piece.turn < 0 ? -piece.bank : piece.bank;
            const float lean = std::tan(std::max(into, 0.0f) * kDegToRad);
            return std::min(kCruise,
                            kKmhPerMs * std::sqrt((kCornerGrip + kGravity * lean) * piece.radius));
        }
        case PieceShape::Loop:
        case PieceShape::WallRide:
        case PieceShape::Pipe:
            return kStuntSpeed;
        case PieceShape::Crest:
        case PieceShape::HalfPipe:
        case PieceShape::Bridge:
        case PieceShape::Hurdle:
            return kCruise;
    }
    return kCruise;
}

// No faster than the car can brake down to the speed of the next point.
void brakeInTime(std::vector<float>& speeds, const std::vector<PathNode>& nodes) {
    // Also keeps size() - 1 below from wrapping when there are no points.
    if (speeds.size() < 2) {
        return;
    }
    // Runs backwards because each limit depends on the already lowered speed of the point after
    // it. The test comes before the decrement, so index 0 is still handled.
    for (std::size_t i = speeds.size() - 1; i-- > 0;) {
        float next = speeds[i + 1] / kKmhPerMs;
        float gap = nodes[i + 1].distance - nodes[i].distance;
        // From v² = next² + 2 * a * gap: to be down to 54 km/h (15 m/s) after 20 m, sqrt(225 +
        // 200) allows about 20.6 m/s, or 74 km/h.
        float reachable = std::sqrt(next * next + 2 * kBraking * gap) * kKmhPerMs;
        speeds[i] = std::min(speeds[i], reachable);
    }
}
}  // namespace

float cruiseSpeed(const Piece& piece, float width) {
    float speed = shapeSpeed(piece);
    return width < kNarrowBelow ? std::min(speed, kNarrowSpeed) : speed;
}

void fillDrivingLine(TrackWaypoints& line, const std::vector<PathNode>& nodes, float until) {
    std::size_t count = 0;
    // Counting stops at the first node past the limit, so the nodes must be ordered by distance.
    // One exactly at the limit is kept.
    while (count < nodes.size() && nodes[count].distance <= until) {
        ++count;
    }
    line.points.clear();
    line.speeds.clear();
    line.caps.clear();
    line.halfWidths.clear();
    line.gaps.clear();
    line.held.clear();
    line.ups.clear();
    for (std::size_t i = 0; i < count; ++i) {
        float ahead = i + 1 < nodes.size() ? nodes[i + 1].speed : nodes[i].speed;
        line.points.push_back(nodes[i].position);
        // Taking the lower of a node's speed and the next one's starts a slowdown a point early;
        // the first node uses only the next one's. Node speeds of 0, 100 and 54 become 100, 54 and
        // 54.
        line.speeds.push_back(i == 0 ? ahead : std::min(nodes[i].speed, ahead));
        line.caps.push_back(nodes[i].cap);
        line.halfWidths.push_back(nodes[i].width * 0.5f);
        line.gaps.push_back(nodes[i].gap);
        line.held.push_back(nodes[i].held);
        line.ups.push_back(nodes[i].up);
    }
    brakeInTime(line.speeds, nodes);
    // Has to follow the braking pass: a point lowered from 160 to 130 falls under the threshold
    // and gets no boost.
    line.boost.assign(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        line.boost[i] = line.speeds[i] >= kNitroFrom;
    }
}

}  // namespace cs

/*
 * Walks the road's centre line piece by piece, laying slabs or a swept mesh and recording nodes as
 * it goes. The last node and the heading are the whole state of the walk: every piece starts from
 * them and moves them on, so pieces must come in road order. A slab starts at the last node, so it
 * has to be laid before the node at its far end is added. Without a road object the same walk
 * records nodes and lays nothing. Afterwards at() reads positions back by distance.
 */
#include "scenes/levels/TrackPath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "scenes/levels/RoadLaying.h"

namespace cs {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegToRad = kPi / 180.0f;

constexpr float kOverlap = 0.15f;  // every slab reaches this far into its neighbours
constexpr float kStraightStop = 20.0f;
constexpr float kCurveStepDegrees = 8.0f;
constexpr float kCurveStepLength = 10.0f;
constexpr float kHillStep = 10.0f;
constexpr float kRaisedAbove = 0.6f;  // metres of road above the ground that want walls

// The ramp steepens in three slabs to its lip angle.
constexpr float kRampSlab = 4.0f;
constexpr std::array<float, 3> kRampPitch{4.0f, 8.0f, 12.0f};
constexpr float kLandingDeck = 50.0f;
constexpr float kLandingDescent = 40.0f;

constexpr float kSweptStop = 4.0f;  // the most road between a swept road's driving-line points

int stepsFor(float amount, float step) {
    // Rounds up, with at least one step, so no step exceeds the limit. The small allowance keeps
    // rounding error from adding a step: 40 by 20 stays 2, while 45 by 20 gives 3.
    return std::max(1, static_cast<int>(std::ceil(amount / step - 1e-4f)));
}
}  // namespace

TrackPath::TrackPath(GameObject& road, const TrackStyle& style) : TrackPath(style) {
    road_ = &road;
}

TrackPath::TrackPath(const TrackStyle& style) : style_(style) {
    // With this node in place there is always a last node, which end(), distance() and nodeAt()
    // rely on.
    nodes_.push_back({{0, style.surfaceHeight, 0}, 0, style.width, 0});
}

Vec3 TrackPath::ahead(float along, float up) const {
    return RoadPose{end(), heading_, 0}.offset(along, 0, up);
}

float TrackPath::thicknessFor(Vec3 from, Vec3 to) const {
    if (!style_.reachesGround) {
        return style_.thickness;
    }
    Vec3 run = to - from;
    float cosPitch = std::hypot(run.x, run.z) / std::max(run.length(), 1e-3f);
    float depth = std::max(from.y, to.y) - style_.groundTop + style_.thickness;
    // A tilted slab's thickness reaches down by only its cosine, so the depth is divided by it.
    // Rising from 0 to 3 over a level 4, with the ground at 0 and a thickness of 0.5, the depth is
    // 3.5 and the slab 4.375 thick; its high end then also reaches 0.5 below ground.
    return std::max(style_.thickness, depth / cosPitch);
}

void TrackPath::slabTo(GameObject* parent, Vec3 to, float width, float extend, Color color) {
    if (parent == nullptr) {
        return;
    }
    const Slab slab{end(), to, width, thicknessFor(end(), to), extend};
    addRoadSlab(*parent, slab, color);
    barriersAlong(slab);
}

// Where the road stands above the ground a car that leaves it could not drive back: walls on
// both edges there, and on the outside of tight bends.
void TrackPath::barriersAlong(const Slab& slab) {
    if (style_.barrierHeight <= 0) {
        return;
    }
    // The lower end decides: with the ground at 0, a slab from 0.5 to 2 does not count as raised.
    const bool raised = std::min(slab.from.y, slab.to.y) - style_.groundTop > kRaisedAbove;
    for (float side : {-1.0f, 1.0f}) {
        // `outside_` is 0 except in a tight bend, and so matches neither side elsewhere.
        if (raised || side == outside_) {
            addEdgeBarrier(*road_, slab, side, style_.barrierHeight, style_.barrier);
        }
    }
}

void TrackPath::nodeAt(Vec3 to, float width, float speed) {
    // Distance adds up straight lines between nodes, so a bend counts as its chords, slightly less
    // than the true arc. Gap, cap and the like start at their defaults, and callers set them on
    // the last node afterwards.
    float distance = nodes_.back().distance + (to - end()).length();
    nodes_.push_back({to, distance, width, speed});
}

void TrackPath::apron(float length) {
    if (road_ == nullptr) {
        return;
    }
    // Adds no node, so distances still count from the spawn and the next piece starts there.
    Vec3 start = end() - RoadPose{end(), heading_, 0}.forward() * length;
    addRoadSlab(*road_, {start, end(), style_.width, thicknessFor(start, end()), kOverlap},
                style_.road);
}

void TrackPath::straight(float length, float width, float speed) {
    slabTo(road_, ahead(length, 0), width, kOverlap, style_.road);
    // One slab covers the whole length and the nodes only mark stops along it: 45 metres give
    // stops at 15, 30 and 45. The start is copied because each new node moves end().
    Vec3 start = end();
    int stops = stepsFor(length, kStraightStop);
    for (int i = 1; i <= stops; ++i) {
        nodeAt(RoadPose{start, heading_, 0}.offset(length * i / stops, 0, 0), width, speed);
    }
}

void TrackPath::curve(float turn, float radius, float width, float speed) {
    float arc = radius * std::abs(turn) * kDegToRad;
    // The stricter limit wins. A turn of 90 at radius 20 is an arc of 31.4, which asks for 12
    // steps by angle and 4 by length, so 12 steps of 7.5 degrees with chords of 2.62.
    int steps =
        std::max(stepsFor(std::abs(turn), kCurveStepDegrees), stepsFor(arc, kCurveStepLength));
    float step = turn / steps;
    float chord = 2 * radius * std::sin(std::abs(step) * 0.5f * kDegToRad);
    // The outer corners of two slabs at an angle leave a wedge open unless each reaches on.
    float extend = width * 0.5f * std::tan(std::abs(step) * 0.5f * kDegToRad) + kOverlap;
    // A positive turn goes right, so its outside is the left edge. Bends wider than the style's
    // barrier radius get 0.
    outside_ = radius <= style_.barrierRadius ? (turn > 0 ? -1.0f : 1.0f) : 0.0f;
    for (int i = 0; i < steps; ++i) {
        // A chord points midway between the headings at its two ends, so half the step is turned
        // before it and half after. The nodes then lie on the true arc and the heading ends
        // exactly `turn` further on.
        heading_ += step * 0.5f;
        Vec3 to = ahead(chord, 0);
        slabTo(road_, to, width, extend, style_.road);
        nodeAt(to, width, speed);
        heading_ += step * 0.5f;
    }
    outside_ = 0;
}

void TrackPath::hill(float length, float rise, float width, float speed) {
    RoadPose start{end(), heading_, 0};
    int steps = stepsFor(length, kHillStep);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        // The cosine is flat at both ends: a rise of 4 is at 0.59 after a quarter of the length, 2
        // at half and 4 at the end. Measuring from the start keeps errors from adding up.
        Vec3 to = start.offset(length * t, 0, rise * (1 - std::cos(kPi * t)) * 0.5f);
        slabTo(road_, to, width, kOverlap, style_.road);
        nodeAt(to, width, speed);
    }
}

JumpSpan TrackPath::jump(float gap, float width, float rampSpeed, float landingSpeed) {
    JumpSpan span;
    span.rampStart = distance();
    // The ramp's slabs get an object of their own so a stunt zone can point to the ramp alone; it
    // stays null when nothing is laid.
    span.ramp = road_ != nullptr ? &road_->createChild("Ramp") : nullptr;
    float baseHeight = end().y;
    for (float pitch : kRampPitch) {
        Vec3 to =
            ahead(kRampSlab * std::cos(pitch * kDegToRad), kRampSlab * std::sin(pitch * kDegToRad));
        slabTo(span.ramp, to, width, kOverlap, style_.ramp);
        nodeAt(to, width, rampSpeed);
        nodes_.back().cap = rampSpeed;
    }
    span.gapStart = distance();
    // The far side is level with the lip, and the deck carries on at that height.
    nodeAt(ahead(gap, 0), width, rampSpeed);  // over the gap: no slab
    nodes_.back().cap = rampSpeed;
    nodes_.back().gap = true;
    span.gapEnd = distance();
    straight(kLandingDeck, width, landingSpeed);
    // The three ramp slabs climb about 1.67, so the rise here is about -1.67 and brings the road
    // back to its height before the ramp.
    hill(kLandingDescent, baseHeight - end().y, width, landingSpeed);
    return span;
}

void TrackPath::swept(const std::vector<RoadPiece>& pieces, float speed) {
    const RoadStart start{end(), heading_};
    if (road_ != nullptr) {
        sweptNodes(*layRoad(*road_, pieces, start).samples, pieces, speed);
    } else {
        sweptNodes(sweepRoad(pieces, start), pieces, speed);
    }
}

// A point of the driving line every few metres, and on each side of a gap.
void TrackPath::sweptNodes(const std::vector<RoadSample>& samples,
                           const std::vector<RoadPiece>& pieces, float speed) {
    // The first sample is where the road already ends and has its node, so the loop starts at the
    // second. `samples` must not be empty.
    float kept = samples.front().distance;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const RoadSample& sample = samples[i];
        const bool last = i + 1 == samples.size();
        const bool beforeGap = !last && samples[i + 1].gapBefore;
        // The last sample and those on either side of a gap are kept however close they are, so
        // the stretch marked as a gap covers the void and no road.
        if (!last && !beforeGap && !sample.gapBefore && sample.distance - kept < kSweptStop) {
            continue;
        }
        kept = sample.distance;
        nodeAt(sample.position, pieces[static_cast<std::size_t>(sample.piece)].section.width,
               speed);
        nodes_.back().gap = sample.gapBefore;
        nodes_.back().up = sample.up;
        nodes_.back().held = sample.hold > 0;
        // Faster, and the car round a loop or up a wall is thrown off its line.
        nodes_.back().cap = sample.hold > 0 ? speed : 0.0f;
    }
    // The next piece sets off the way the sweep ends; only the level direction carries over.
    heading_ = headingOf(samples.back().forward);
}

RoadPose TrackPath::at(float distance) const {
    if (nodes_.size() < 2) {
        return {end(), heading_, nodes_.back().width};
    }
    // The search leaves out the first node and falls back on the last, so there is always a node
    // before `next`. With nodes at 0, 20 and 40, 30 falls halfway along the second stretch, while
    // 50 gives t = 1.5 and -10 gives t = -0.5, which carry the end stretches on.
    auto next = std::lower_bound(nodes_.begin() + 1, nodes_.end() - 1, distance,
                                 [](const PathNode& n, float d) { return n.distance < d; });
    const PathNode& a = *(next - 1);
    const PathNode& b = *next;
    float span = std::max(b.distance - a.distance, 1e-4f);
    float t = (distance - a.distance) / span;
    return {a.position + (b.position - a.position) * t, headingOf(b.position - a.position), b.width,
            b.up};
}

}  // namespace cs

/*
 * Builds road cross-sections with a fixed number of points and blends one into another. profileOf
 * describes a section as a path of lines and arcs, and shapeOf places points along that path by
 * distance, then shifts them so that the middle of the path is the origin. Since a given point
 * index has the same role in each kind of section, blend can pair segments by index, mixing their
 * lengths and headings instead of their positions. bandOf relies on the same layout, so changing
 * the point spacing in shapeOf means changing it too.
 */
#include "scenes/roads/RoadSection.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace cs {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kKerbWidth = 0.9f;
constexpr float kLineWidth = 0.3f;
constexpr float kLipHeight = 0.8f;
// Of the 31 segments, two are edges and one is the centre line, leaving 14 road segments on each
// side. The split needs an odd number of segments.
constexpr int kRoadSegmentsASide = (kSectionSegments - 3) / 2;

// A profile walked from its left end: straight runs and arcs (positive angles turn left, that
// is towards the driving side).
class Profile {
  public:
    Profile(Vec2 start, float heading) : at_(start), heading_(heading) {}
    Profile& line(float length) {
        parts_.push_back({at_, heading_, length, 0});
        at_ = {at_.x + std::cos(heading_) * length, at_.y + std::sin(heading_) * length};
        return *this;
    }
    // The curvature comes out as plus or minus 1 / radius, with the sign of the angle. Radius and
    // angle must both be nonzero, as their product is the divisor.
    Profile& arc(float radius, float angle) {
        parts_.push_back(
            {at_, heading_, radius * std::abs(angle), angle / (radius * std::abs(angle))});
        // The end point comes from the same formula that at() uses, so the next part starts where
        // this one is drawn to end.
        at_ = pointOf(parts_.back(), parts_.back().length);
        heading_ += angle;
        return *this;
    }
    // Makes a sharp corner: the heading changes but no length is added.
    Profile& turn(float angle) {
        heading_ += angle;
        return *this;
    }
    float length() const {
        float total = 0;
        for (const Part& part : parts_) {
            total += part.length;
        }
        return total;
    }
    // Uses up the distance part by part; one beyond the last part, even by a rounding error, gives
    // the path's end point.
    Vec2 at(float distance) const {
        for (const Part& part : parts_) {
            if (distance <= part.length) {
                return pointOf(part, distance);
            }
            distance -= part.length;
        }
        return at_;
    }

  private:
    struct Part {
        Vec2 start;
        float heading;
        float length;
        float curvature;  // turn per unit length
    };
    static Vec2 pointOf(const Part& part, float d) {
        if (part.curvature == 0) {
            return {part.start.x + std::cos(part.heading) * d,
                    part.start.y + std::sin(part.heading) * d};
        }
        // Integrates the direction along the arc. Starting at the origin heading straight down
        // with a radius of 4, a quarter turn to the left ends at heading 0, which gives x = 4 * (0
        // + 1) = 4 and y = -4 * (1 - 0) = -4.
        const float r = 1.0f / part.curvature;
        const float a = part.heading + part.curvature * d;
        return {part.start.x + r * (std::sin(a) - std::sin(part.heading)),
                part.start.y - r * (std::cos(a) - std::cos(part.heading))};
    }

    Vec2 at_;
    float heading_;
    std::vector<Part> parts_;
};

// Paths run from the left edge to the right with the driving side on their left, as segmentNormal
// expects. The chained calls return a reference, so std::move lets the finished profile be moved
// out instead of copied.
Profile profileOf(const RoadSection& s) {
    const float half = s.width * 0.5f;
    switch (s.kind) {
        case SectionKind::Walled:
            return std::move(Profile({-half, s.wall}, -kPi / 2)
                                 .line(s.wall)
                                 .turn(kPi / 2)
                                 .line(s.width)
                                 .turn(kPi / 2)
                                 .line(s.wall));
        case SectionKind::HalfPipe: {
            // A wall radius above half the width would make the floor's length negative. A 14 m
            // wide section with a radius of 4 keeps a 6 m floor.
            const float r = std::min(s.wall, half);
            return std::move(Profile({-half, r + kLipHeight}, -kPi / 2)
                                 .line(kLipHeight)
                                 .arc(r, kPi / 2)
                                 .line(s.width - 2 * r)
                                 .arc(r, kPi / 2)
                                 .line(kLipHeight));
        }
        case SectionKind::Pipe:
            // The circle starts at the top heading left, which puts the seam overhead and the
            // halfway point, later the origin, at the bottom.
            return std::move(Profile({0, s.width}, kPi).arc(half, 2 * kPi));
        case SectionKind::Flat:
            break;
    }
    return std::move(Profile({-half, 0}, 0).line(s.width));
}

// For walls and lips the edge band is their full height, so the first corner falls on a point and
// the wall is one segment.
float edgeBandOf(const RoadSection& s) {
    switch (s.kind) {
        case SectionKind::Walled:
            return s.wall;
        case SectionKind::HalfPipe:
            return kLipHeight;
        case SectionKind::Flat:
        case SectionKind::Pipe:
            break;
    }
    return kKerbWidth;
}

}  // namespace

Band bandOf(int segment) {
    if (segment == 0 || segment == kSectionSegments - 1) {
        return Band::Edge;
    }
    return segment == kSectionSegments / 2 ? Band::Line : Band::Road;
}

SectionShape shapeOf(const RoadSection& section) {
    const Profile profile = profileOf(section);
    const float total = profile.length();
    // The edge takes at most a tenth of the path, which leaves room for the road and the line on
    // narrow sections.
    const float edge = std::min(edgeBandOf(section), total * 0.1f);
    const float lineStart = (total - kLineWidth) * 0.5f;
    const float roadLength = lineStart - edge;
    SectionShape shape{};
    std::array<float, kSectionPoints> along{};
    along[0] = 0;
    // Fills both sides at once, mirrored about the middle. A flat 10 m road has its edges at 0.9
    // and 9.1 and its line from 4.85 to 5.15, with 14 road segments of about 0.28 m on each side
    // between them; i = 14 writes points 15 and 16, the two ends of the line.
    for (int i = 0; i <= kRoadSegmentsASide; ++i) {
        const float d = edge + roadLength * static_cast<float>(i) / kRoadSegmentsASide;
        along[static_cast<std::size_t>(1 + i)] = d;
        along[static_cast<std::size_t>(kSectionPoints - 2 - i)] = total - d;
    }
    along[kSectionPoints - 1] = total;
    const Vec2 centre = profile.at(total * 0.5f);
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 p = profile.at(along[i]);
        shape[i] = {p.x - centre.x, p.y - centre.y};
    }
    return shape;
}

// Segment by segment, out from the centre line: each one's length and direction blended, so a
// flat road curls up into a pipe without folding over.
SectionShape blend(const SectionShape& a, const SectionShape& b, float t) {
    const auto lengthOf = [](const SectionShape& shape, int j) {
        const Vec2 p = shape[static_cast<std::size_t>(j)];
        const Vec2 q = shape[static_cast<std::size_t>(j + 1)];
        return std::hypot(q.x - p.x, q.y - p.y);
    };
    const auto headingOf = [](const SectionShape& shape, int j) {
        const Vec2 p = shape[static_cast<std::size_t>(j)];
        const Vec2 q = shape[static_cast<std::size_t>(j + 1)];
        return std::atan2(q.y - p.y, q.x - p.x);
    };
    // atan2 jumps by a full turn at 180 degrees, so an angle is moved to within half a turn of its
    // neighbour: -170 next to 170 becomes 190. Without it the mix could swing the long way round.
    const auto unwrap = [](float angle, float near) {
        while (angle - near > kPi) {
            angle -= 2 * kPi;
        }
        while (angle - near < -kPi) {
            angle += 2 * kPi;
        }
        return angle;
    };
    std::array<float, kSectionSegments> headings{};
    std::array<float, kSectionSegments> lengths{};
    constexpr int kMiddle = kSectionSegments / 2;
    float ha = headingOf(a, kMiddle);
    float hb = unwrap(headingOf(b, kMiddle), ha);
    // Reads the current `ha` and `hb` by reference, so both must be updated for segment j before
    // the call. Halfway between headings of 0 and 90 degrees gives 45.
    const auto set = [&](int j) {
        headings[static_cast<std::size_t>(j)] = ha + (hb - ha) * t;
        lengths[static_cast<std::size_t>(j)] =
            lengthOf(a, j) + (lengthOf(b, j) - lengthOf(a, j)) * t;
    };
    set(kMiddle);
    for (int j = kMiddle + 1; j < kSectionSegments; ++j) {
        ha = unwrap(headingOf(a, j), ha);
        hb = unwrap(headingOf(b, j), hb);
        set(j);
    }
    // Goes back to the middle segment's headings, since the left half must unwrap from the centre
    // and not from the right edge.
    ha = headingOf(a, kMiddle);
    hb = unwrap(headingOf(b, kMiddle), ha);
    for (int j = kMiddle - 1; j >= 0; --j) {
        ha = unwrap(headingOf(a, j), ha);
        hb = unwrap(headingOf(b, j), hb);
        set(j);
    }
    SectionShape out{};
    const auto step = [&](int j) {
        const float h = headings[static_cast<std::size_t>(j)];
        const float l = lengths[static_cast<std::size_t>(j)];
        return Vec2{std::cos(h) * l, std::sin(h) * l};
    };
    // The middle segment is centred on the origin, so the road's centre stays on the swept line
    // through the whole blend.
    const Vec2 half = step(kMiddle);
    out[kMiddle] = {-half.x * 0.5f, -half.y * 0.5f};
    out[kMiddle + 1] = {half.x * 0.5f, half.y * 0.5f};
    for (int j = kMiddle + 1; j < kSectionSegments; ++j) {
        const Vec2 d = step(j);
        const Vec2 p = out[static_cast<std::size_t>(j)];
        out[static_cast<std::size_t>(j + 1)] = {p.x + d.x, p.y + d.y};
    }
    // Works towards the left edge, so each step is subtracted from the segment's right end to find
    // its left one.
    for (int j = kMiddle - 1; j >= 0; --j) {
        const Vec2 d = step(j);
        const Vec2 p = out[static_cast<std::size_t>(j + 1)];
        out[static_cast<std::size_t>(j)] = {p.x - d.x, p.y - d.y};
    }
    // A closed section stays closed, exactly.
    if (std::hypot(out.front().x - out.back().x, out.front().y - out.back().y) < 1e-3f) {
        // pointNormal compares the ends with ==, so even a rounding difference would give the seam
        // two different normals.
        out.back() = out.front();
    }
    return out;
}

Vec2 segmentNormal(const SectionShape& shape, int segment) {
    const Vec2 a = shape[static_cast<std::size_t>(segment)];
    const Vec2 b = shape[static_cast<std::size_t>(segment + 1)];
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    // A segment with no length has no direction; straight up is returned instead of dividing by
    // zero.
    if (length < 1e-6f) {
        return {0, 1};
    }
    return {-dy / length, dx / length};
}

}  // namespace cs

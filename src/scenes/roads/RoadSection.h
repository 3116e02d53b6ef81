#pragma once

#include <array>

#include "engine/Math.h"

namespace cs {

// The road's cross-section, drawn left to right across the driving side: a flat road with kerbs,
// one between two walls, a half-pipe (a flat floor between quarter-circle walls) or a closed
// pipe the car drives inside.
enum class SectionKind { Flat, Walled, HalfPipe, Pipe };

struct RoadSection {
    SectionKind kind = SectionKind::Flat;
    float width = 10.0f;  // from edge to edge (a pipe's is its diameter)
    float wall = 1.2f;    // a wall's height, a half-pipe's wall radius
};

// Every section has the same number of points, so neighbouring ones blend point by point: the
// outer edge band (kerb, wall or lip), road bands, the centre line, road bands, the other edge.
inline constexpr int kSectionPoints = 32;
inline constexpr int kSectionSegments = kSectionPoints - 1;
enum class Band { Edge, Road, Line };
Band bandOf(int segment);

// The points across (x, towards the road's right) and up (y) from the centre of the road's
// surface, left to right. A pipe's last point is its first.
using SectionShape = std::array<Vec2, kSectionPoints>;
SectionShape shapeOf(const RoadSection& section);
// `t` of the way from `a` to `b`.
SectionShape blend(const SectionShape& a, const SectionShape& b, float t);
// The unit normal of a segment, on its driving side: to the left of its direction.
Vec2 segmentNormal(const SectionShape& shape, int segment);

}  // namespace cs

#pragma once

#include <cstdint>

#include "engine/TriangleMesh.h"

namespace cs {

// A rectangle of the ground plane.
struct GroundRect {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
};

// Hills rolling up around a flat ground: level at `top` inside `flat`, rising over the first
// `rise` metres past its edge, `extent` metres out on every side.
struct HillField {
    GroundRect flat;
    float top = 0;
    float rise = 60;
    float extent = 320;
    float height = 42;  // of the highest hills over `top`
    std::uint32_t seed = 1;

    float heightAt(float x, float z) const;
};

// The hills as faceted triangles in cells of `cell` metres, leaving out the cells wholly inside
// the flat ground (the level's own ground covers them).
void addHills(TriangleMesh& mesh, const HillField& hills, float cell);

// A wide rolling ground far below a floating course, seen through the haze.
struct DistantGround {
    float centreX = 0, centreZ = 0;
    float halfSide = 700;
    float y = -150;
    float swell = 30;
    std::uint32_t seed = 1;
};
void addDistantGround(TriangleMesh& mesh, const DistantGround& ground, float cell);

}  // namespace cs

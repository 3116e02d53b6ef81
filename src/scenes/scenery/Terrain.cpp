/*
 * Generates two grids of faceted ground: the hills round a level's flat area and the rolling
 * ground far below a course. Both walk square cells, take corner heights from value noise and
 * shade the facets by height, with a little noise in the brightness. A corner depends only on its
 * grid indices and the settings, so neighbouring cells compute the same corner and meet without
 * cracks.
 */
#include "scenes/scenery/Terrain.h"

#include <algorithm>
#include <cmath>

#include "scenes/scenery/LowPolyMesh.h"
#include "scenes/scenery/SceneryPalette.h"
#include "scenes/scenery/SceneryRandom.h"

namespace cs {

namespace {

// Distance from the point to the rectangle, 0 inside it. Past a corner both axes count: 3 beyond
// maxX and 4 beyond maxZ gives 5.
float outsideBy(const GroundRect& r, float x, float z) {
    const float dx = std::max({r.minX - x, 0.0f, x - r.maxX});
    const float dz = std::max({r.minZ - z, 0.0f, z - r.maxZ});
    return std::sqrt(dx * dx + dz * dz);
}

Color mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Color shadeBy(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// Grass low down, meadow higher, bare rock where the slope is steep, snow on the tops.
Color hillColour(float height, float maxHeight, float steepness, float speckle) {
    // Height as a share of the maximum. mix clamps its weight, so each layer below stays absent
    // until its threshold: meadow starts at 0.45 and is full near 0.78, snow starts at 0.82 and is
    // full near 0.99.
    const float t = height / std::max(maxHeight, 1.0f);
    Color c = mix(palette::kGrass, palette::kGrassLight, t * 2.0f);
    c = mix(c, palette::kMeadow, (t - 0.45f) * 3.0f);
    // Rock comes after the grasses and before the snow, so steep slopes lose their green but high
    // tops still turn white.
    c = mix(c, palette::kRock, (steepness - 0.35f) * 3.0f);
    c = mix(c, palette::kSnow, (t - 0.82f) * 6.0f);
    return shadeBy(c, 0.94f + 0.12f * speckle);
}

void addCell(LowPolyMesh& out, const Vec3 (&q)[4], float maxHeight, float top, float speckle) {
    // Split along alternate diagonals so the facets do not line up.
    const bool flip = speckle > 0.5f;
    const int tris[2][3] = {{0, 1, flip ? 2 : 3}, {flip ? 0 : 1, 2, 3}};
    for (const auto& t : tris) {
        const Vec3 a = q[t[0]], b = q[t[1]], c = q[t[2]];
        const Vec3 n = cross(b - a, c - a);
        // 0 for a level facet, 1 for a vertical one; the floor of 1e-6 avoids dividing by zero on
        // a degenerate triangle.
        const float steep = 1.0f - std::abs(n.y) / std::max(n.length(), 1e-6f);
        const float h = (a.y + b.y + c.y) / 3.0f - top;
        out.triangle(a, b, c, hillColour(h, maxHeight, steep, speckle));
    }
}

}  // namespace

float HillField::heightAt(float x, float z) const {
    const float out = outsideBy(flat, x, z);
    if (out <= 0.0f) {
        // Slightly under `top`, so border cells that reach into the flat area lie below the
        // level's own ground instead of flickering against it.
        return top - 0.05f;
    }
    // The ramp is squared below, so the hills leave the flat edge without a kink: halfway through
    // `rise` they have a quarter of their full height.
    const float ramp = std::clamp(out / rise, 0.0f, 1.0f);
    const float broad = valueNoise(x / 110.0f, z / 110.0f, seed);
    const float fine = valueNoise(x / 38.0f, z / 38.0f, seed + 7);
    const float shape = 0.25f + 0.6f * broad + 0.25f * fine;
    return top - 0.05f + height * ramp * ramp * shape;
}

void addHills(TriangleMesh& mesh, const HillField& hills, float cell) {
    LowPolyMesh out(mesh);
    const GroundRect& f = hills.flat;
    const float x0 = f.minX - hills.extent;
    const float z0 = f.minZ - hills.extent;
    // Rounded up, so the grid covers the whole extent and may overshoot it by part of a cell: 740
    // metres in cells of 50 gives 15 columns.
    const int columns = static_cast<int>(std::ceil((f.maxX - f.minX + 2 * hills.extent) / cell));
    const int rows = static_cast<int>(std::ceil((f.maxZ - f.minZ + 2 * hills.extent) / cell));
    const auto corner = [&](int i, int j) {
        const float x = x0 + cell * static_cast<float>(i);
        const float z = z0 + cell * static_cast<float>(j);
        return Vec3{x, hills.heightAt(x, z), z};
    };
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const Vec3 q[4] = {corner(i, j), corner(i, j + 1), corner(i + 1, j + 1),
                               corner(i + 1, j)};
            // q[0] is the cell's lowest corner and q[2] its highest. A cell that only partly
            // overlaps the flat area is kept, which closes the seam at its edge.
            const bool inside =
                q[0].x >= f.minX && q[2].x <= f.maxX && q[0].z >= f.minZ && q[2].z <= f.maxZ;
            if (!inside) {
                addCell(out, q, hills.height, hills.top,
                        valueNoise(static_cast<float>(i) * 0.93f, static_cast<float>(j) * 0.93f,
                                   hills.seed + 3));
            }
        }
    }
}

void addDistantGround(TriangleMesh& mesh, const DistantGround& ground, float cell) {
    LowPolyMesh out(mesh);
    const int count = static_cast<int>(std::ceil(2 * ground.halfSide / cell));
    const float x0 = ground.centreX - ground.halfSide;
    const float z0 = ground.centreZ - ground.halfSide;
    const auto corner = [&](int i, int j) {
        const float x = x0 + cell * static_cast<float>(i);
        const float z = z0 + cell * static_cast<float>(j);
        const float swell = valueNoise(x / 160.0f, z / 160.0f, ground.seed);
        // Squaring the noise flattens the lowlands and leaves few high places: a noise value of
        // 0.5 lifts the ground by only a quarter of `swell`.
        return Vec3{x, ground.y + ground.swell * swell * swell, z};
    };
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            const Vec3 a = corner(i, j), b = corner(i, j + 1), c = corner(i + 1, j + 1),
                       d = corner(i + 1, j);
            const float t = ((a.y + c.y) * 0.5f - ground.y) / std::max(ground.swell, 1.0f);
            const float speckle = valueNoise(static_cast<float>(i) * 0.9f,
                                             static_cast<float>(j) * 0.9f, ground.seed + 5);
            const Color colour = shadeBy(mix(palette::kDistantGround, palette::kDistantHigh, t),
                                         0.93f + 0.14f * speckle);
            out.triangle(a, b, c, colour);
            out.triangle(a, c, d, colour);
        }
    }
}

}  // namespace cs

/*
 * Turns a city plan into decoration geometry, gathered in a core mesh and a detail mesh and then
 * handed to two renderers on nested child objects. Blocks come first, each with its facades and
 * rooftop, then the markings and lamps of the streets in both directions. One random generator
 * with a fixed seed runs through the blocks in order, so the same plan gives the same city, and an
 * added or removed draw changes what is drawn after it. Nothing is built when the world isn't
 * drawn.
 */
#include "scenes/scenery/CityDressing.h"

#include <cmath>
#include <memory>

#include "engine/Rendering.h"
#include "engine/TriangleMesh.h"
#include "scenes/scenery/DrawnOnly.h"
#include "scenes/scenery/LowPolyMesh.h"
#include "scenes/scenery/SceneryPalette.h"
#include "scenes/scenery/SceneryRandom.h"
#include "scenes/scenery/StreetLamp.h"

namespace cs {

namespace {

constexpr float kWindowStep = 4.0f;
constexpr float kFloor = 3.5f;
constexpr float kWindowSide = 2.0f;
constexpr float kProud = 0.06f;      // windows and fronts stand this far off a facade
constexpr float kPaintTop = 0.045f;  // road paint over the street strips
constexpr float kLampStep = 24.0f;
constexpr float kDashStep = 7.0f;
constexpr std::uint32_t kSeed = 2024;

constexpr Color kGlass{0.20f, 0.28f, 0.38f, 1};
constexpr Color kLitGlass{0.24f, 0.32f, 0.42f, 0.5f};  // lit after dark
constexpr Color kShopFront{0.18f, 0.20f, 0.24f, 1};
constexpr Color kPaint{0.92f, 0.92f, 0.88f, 1};

// The writers hold references to the meshes beside them, so the meshes must be declared first, and
// a copied Output would still write into the original's meshes.
struct Output {
    TriangleMesh core, detail;
    LowPolyMesh coreOut{core}, detailOut{detail};
};

// A facade seen from outside: its bottom-left corner, the unit along it (to the right) and its
// outward normal.
struct Facade {
    Vec3 origin, along, out;
    float width, height;
};

// The corners run counter-clockwise seen from outside only while `along` x up equals `out`; a
// facade that breaks this gets its normals turned into the wall.
void rectangle(LowPolyMesh& out, const Facade& f, float x, float y, float w, float h, Color c) {
    const Vec3 up{0, 1, 0};
    const Vec3 base = f.origin + f.out * kProud + f.along * x + up * y;
    out.quad(base, base + f.along * w, base + f.along * w + up * h, base + up * h, c);
}

void addWindows(LowPolyMesh& out, const Facade& f, SceneryRandom& random) {
    // Rows start above the 3 m shop fronts and stop 1.5 m below the top. At height 15 there are
    // rows at 4.5 and 8, as 11.5 + 2 is not below 13.5; at height 8 or less there are none.
    for (float y = 4.5f; y + kWindowSide < f.height - 1.5f; y += kFloor) {
        for (float x = 2.5f; x + kWindowSide < f.width - 1.5f; x += kWindowStep) {
            rectangle(out, f, x, y, kWindowSide, kWindowSide * 0.9f,
                      random.next() < 0.4f ? kLitGlass : kGlass);
        }
    }
}

void addShopFronts(Output& out, const Facade& f, SceneryRandom& random) {
    rectangle(out.coreOut, f, 1.0f, 0.0f, f.width - 2.0f, 3.0f, kShopFront);
    for (float x = 3.0f; x + 6.0f < f.width - 2.0f; x += 9.0f) {
        rectangle(out.coreOut, f, x, 0.4f, 5.0f, 2.2f, kLitGlass);
        const Color awning = random.next() < 0.5f ? palette::kRed : palette::kBlue;
        // The awning is 1.4 deep and centred 0.7 out, so its back edge touches the wall; 5.4 wide
        // over 5 m of glass, it overhangs by 0.2 at each end.
        const Vec3 at = f.origin + f.along * (x + 2.5f) + f.out * 0.7f + Vec3{0, 3.0f, 0};
        out.detailOut.box(at, {5.4f, 0.25f, 1.4f}, std::atan2(f.out.x, f.out.z) * 57.29578f, awning,
                          awning);
    }
}

void addRooftop(Output& out, Vec3 centre, float side, float height, SceneryRandom& random) {
    const Vec3 roof{centre.x, height, centre.z};
    // A cornice whose top is level with the roof, reaching 0.4 past the walls on every side. The
    // next box rises 0.05 above it, which keeps the two top faces from lying in one plane.
    out.coreOut.box(roof - Vec3{0, 0.9f, 0}, {side + 0.8f, 0.9f, side + 0.8f}, 0,
                    palette::kConcreteDark, palette::kConcreteDark);
    out.coreOut.box(roof + Vec3{0, -0.05f, 0}, {side - 1.0f, 0.1f, side - 1.0f}, 0,
                    palette::kConcrete, palette::kSteel);
    for (int i = 0; i < 3; ++i) {
        // The braces evaluate their draws from left to right, which keeps the sequence fixed; the
        // same draws as plain function arguments would have no set order. An offset of 0.3 of the
        // side plus half of a 7 m box stays within the walls when the side is at least 17.5.
        const Vec3 at =
            roof + Vec3{random.range(-0.3f, 0.3f) * side, 0, random.range(-0.3f, 0.3f) * side};
        out.detailOut.box(at, {random.range(3, 7), random.range(1.5f, 3), random.range(3, 7)}, 0,
                          palette::kConcrete, palette::kConcreteDark);
    }
    if (random.next() < 0.5f) {
        // Stacked from the roof up: a post to 3.0, a drum to 6.2 and a cone to 7.4, so a change to
        // one height must move the parts above it.
        const Vec3 tower = roof + Vec3{0.25f * side, 0, -0.25f * side};
        out.detailOut.prism(tower, 0.2f, 0.2f, 3.0f, 4, 45, palette::kSteel);
        out.detailOut.prism(tower + Vec3{0, 3.0f, 0}, 2.2f, 2.2f, 3.2f, 8, 0, palette::kWood);
        out.detailOut.prism(tower + Vec3{0, 6.2f, 0}, 2.4f, 0.0f, 1.2f, 8, 0, palette::kSteel);
    }
}

void addBlock(Output& out, Vec3 centre, float side, float height, SceneryRandom& random) {
    const float h = side * 0.5f;
    // Each origin is the corner at the left hand of someone facing that wall from outside, and
    // `along` x up gives `out`, as rectangle() needs.
    const Facade faces[4] = {
        {centre + Vec3{-h, 0, h}, {1, 0, 0}, {0, 0, 1}, side, height},
        {centre + Vec3{h, 0, -h}, {-1, 0, 0}, {0, 0, -1}, side, height},
        {centre + Vec3{h, 0, h}, {0, 0, -1}, {1, 0, 0}, side, height},
        {centre + Vec3{-h, 0, -h}, {0, 0, 1}, {-1, 0, 0}, side, height},
    };
    for (const Facade& face : faces) {
        addWindows(out.coreOut, face, random);
        addShopFronts(out, face, random);
    }
    addRooftop(out, centre, side, height, random);
}

// The street centres serve both axes, so the same list gives the places where other streets cross
// this one.
bool nearJunction(const CityPlan& plan, float at, float reach) {
    for (const float street : plan.streets) {
        if (std::abs(at - street) < reach) {
            return true;
        }
    }
    return false;
}

// A flat strip of paint: `along` the street (x or z), `a` to `b` along it, across it `from` to
// `to`.
void paintStrip(LowPolyMesh& out, bool alongZ, float a, float b, float from, float to) {
    const auto point = [alongZ](float s, float t) {
        return alongZ ? Vec3{t, kPaintTop, s} : Vec3{s, kPaintTop, t};
    };
    // Swapping the axes mirrors the strip, so the corner order changes too and the normal points
    // up in both cases. This holds only for a < b and from < to.
    if (alongZ) {
        out.quad(point(a, from), point(b, from), point(b, to), point(a, to), kPaint);
    } else {
        out.quad(point(a, from), point(a, to), point(b, to), point(b, from), kPaint);
    }
}

void addMarkings(LowPolyMesh& out, const CityPlan& plan, float street, bool alongZ) {
    const float half = 0.5f * plan.streetWidth;
    for (float s = -plan.edge; s < plan.edge; s += kDashStep) {
        // The dash is 3 m long and is judged by its middle, s + 1.5. On a street 14 wide it is
        // left out when that is less than 9 m from a crossing centre.
        if (!nearJunction(plan, s + 1.5f, half + 2.0f)) {
            paintStrip(out, alongZ, s, s + 3.0f, street - 0.12f, street + 0.12f);
        }
    }
    for (const float cross : plan.streets) {
        for (const float side : {-1.0f, 1.0f}) {
            const float near = cross + side * (half + 1.0f);
            const float far = cross + side * (half + 4.0f);
            // Stripes of 0.65 every 1.3 leave gaps as wide as themselves. A width of 14 gives ten,
            // from -6.2 to the last one ending at 6.15.
            for (float t = -half + 0.8f; t < half - 0.6f; t += 1.3f) {
                // On the negative side `near` is the larger number, so the two are sorted to keep
                // the paint facing up.
                paintStrip(out, alongZ, std::fmin(near, far), std::fmax(near, far), street + t,
                           street + t + 0.65f);
            }
        }
    }
}

void addLamps(LowPolyMesh& out, const CityPlan& plan, float street, bool alongZ) {
    const float kerb = 0.5f * plan.streetWidth + 0.8f;
    for (const float side : {-1.0f, 1.0f}) {
        const float across = street + side * kerb;
        // With the edge at 100 and a street 14 wide centred at 93, the outer row would stand at
        // 100.8, past 99, and is dropped; the inner row at 85.2 stays.
        if (std::abs(across) > plan.edge - 1.0f) {
            continue;  // the city wall's side of an outer street
        }
        for (float s = -plan.edge + 12.0f; s < plan.edge; s += kLampStep) {
            if (nearJunction(plan, s, 0.5f * plan.streetWidth + 2.0f)) {
                continue;
            }
            const Vec3 base = alongZ ? Vec3{across, 0, s} : Vec3{s, 0, across};
            const Vec3 toStreet = alongZ ? Vec3{-side, 0, 0} : Vec3{0, 0, -side};
            addStreetLamp(out, base, toStreet);
        }
    }
}

// Moves the triangles out of the caller's mesh, so this must come after everything has been
// written to it.
void attach(GameObject& object, const char* mesh, TriangleMesh& triangles) {
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.triangles = std::make_shared<const TriangleMesh>(std::move(triangles));
}

}  // namespace

void addCityDressing(GameObject& city, const CityPlan& plan) {
    if (!worldIsDrawn(city)) {
        return;
    }
    Output out;
    SceneryRandom random(kSeed);
    std::size_t next = 0;
    for (const float x : plan.blocks) {
        for (const float z : plan.blocks) {
            // `next` advances with z inside x, matching the x-major heights; the plan must hold a
            // height for every pair of blocks, as the index isn't checked.
            addBlock(out, {x, 0, z}, plan.buildingSide, plan.heights[next++], random);
        }
    }
    for (const float street : plan.streets) {
        // One centre stands for two streets: the one along z at x = street and the one along x at
        // z = street.
        for (const bool alongZ : {true, false}) {
            addMarkings(out.coreOut, plan, street, alongZ);
            addLamps(out.coreOut, plan, street, alongZ);
        }
    }
    GameObject& dressing = city.createChild("CityDressing");
    attach(dressing, "scenery", out.core);
    attach(dressing.createChild("CityDetail"), "scenery-detail", out.detail);
}

}  // namespace cs

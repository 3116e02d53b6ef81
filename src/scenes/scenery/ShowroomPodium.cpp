/*
 * Builds the garage stage's surroundings as one mesh of stacked prisms and a ringed floor, then
 * hangs it and two lamps on the stage as children. The geometry is written through a LowPolyMesh
 * into a local TriangleMesh, which goes to the renderer once it is complete. Where the world is
 * not drawn, the stage is left untouched.
 */
#include "scenes/scenery/ShowroomPodium.h"

#include <cmath>
#include <memory>

#include "engine/Rendering.h"
#include "engine/TriangleMesh.h"
#include "scenes/scenery/DrawnOnly.h"
#include "scenes/scenery/LowPolyMesh.h"
#include "scenes/scenery/SceneryPalette.h"

namespace cs {

namespace {

constexpr float kTurntableBottom = -0.82f;
constexpr float kFloor = -2.0f;
constexpr int kSides = 16;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

constexpr Color kPodium{0.30f, 0.32f, 0.40f, 1};
constexpr Color kPodiumStep{0.40f, 0.42f, 0.50f, 1};
constexpr Color kFloorDark{0.34f, 0.36f, 0.42f, 1};
constexpr Color kFloorLight{0.42f, 0.44f, 0.50f, 1};
constexpr Color kRingLight{1.0f, 0.8f, 0.45f, 0.25f};  // always glowing

Vec3 around(float degrees, float radius, float y) {
    return {std::sin(degrees * kDegreesToRadians) * radius, y,
            std::cos(degrees * kDegreesToRadians) * radius};
}

// Rings of faceted floor out from the podium, every other facet a shade lighter.
void addFloor(LowPolyMesh& out) {
    // The first ring starts at 5.4, inside the step's bottom radius of 5.6, so no gap opens round
    // the podium.
    constexpr float kRings[] = {5.4f, 10.0f, 17.0f, 27.0f, 42.0f};
    for (std::size_t r = 1; r < std::size(kRings); ++r) {
        for (int i = 0; i < kSides; ++i) {
            const float a0 = 360.0f * static_cast<float>(i) / kSides;
            const float a1 = 360.0f * static_cast<float>(i + 1) / kSides;
            // Adding the ring number shifts the pattern by one facet per ring, so shades alternate
            // outward as well as around; an even kSides makes it close up.
            const Color c = (i + static_cast<int>(r)) % 2 == 0 ? kFloorDark : kFloorLight;
            out.quad(around(a1, kRings[r - 1], kFloor), around(a0, kRings[r - 1], kFloor),
                     around(a0, kRings[r], kFloor), around(a1, kRings[r], kFloor), c);
        }
    }
}

void addLamp(GameObject& stage, const char* name, Vec3 at, Color colour) {
    GameObject& lamp = stage.createChild(name);
    lamp.transform().setLocalPosition(at);
    Light& light = lamp.AddComponent<Light>();
    light.color = colour;
    light.intensity = 0.8f;
    light.range = 11.0f;
}

}  // namespace

void addShowroomPodium(GameObject& stage) {
    if (!worldIsDrawn(stage)) {
        return;
    }
    TriangleMesh mesh;
    LowPolyMesh out(mesh);
    // The height is counted from the base: 1.5 - 0.82 = 0.68 brings the top from -1.5 up to -0.82.
    out.prism({0, -1.5f, 0}, 4.4f, 4.2f, 1.5f + kTurntableBottom, kSides, 0, kPodium);
    out.prism({0, kFloor, 0}, 5.6f, 5.4f, 0.5f, kSides, 0, kPodiumStep);
    // A little wider than the podium (4.47 against 4.4) and half sunk in the step, so only a thin
    // band shows.
    out.prism({0, -1.55f, 0}, 4.47f, 4.47f, 0.1f, kSides, 0, kRingLight);
    out.prism({0, kFloor - 0.02f, 0}, 5.7f, 5.7f, 0.1f, kSides, 0, kRingLight);
    addFloor(out);
    GameObject& podium = stage.createChild("Podium");
    MeshRenderer& renderer = podium.AddComponent<MeshRenderer>();
    renderer.mesh = "scenery";
    // The move empties `mesh`, so everything drawn through `out` has to come before it.
    renderer.triangles = std::make_shared<const TriangleMesh>(std::move(mesh));
    addLamp(stage, "PodiumLampWarm", {3.5f, 4.0f, -2.5f}, {1.0f, 0.85f, 0.65f, 1});
    addLamp(stage, "PodiumLampCool", {-3.5f, 3.5f, 2.5f}, {0.6f, 0.75f, 1.0f, 1});
}

}  // namespace cs

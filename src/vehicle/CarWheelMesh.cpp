#include <cmath>

#include "vehicle/CarModelMesh.h"
#include "vehicle/FacetedMesh.h"

namespace cs {

namespace {

constexpr Color kTyre{0.08f, 0.08f, 0.09f, 1};
constexpr Color kTyreWall{0.14f, 0.14f, 0.15f, 1};
constexpr Color kRim{0.72f, 0.74f, 0.78f, 1};
constexpr Color kRimShade{0.30f, 0.31f, 0.34f, 1};
constexpr Color kHub{0.50f, 0.52f, 0.56f, 1};
constexpr int kFacets = 12;
constexpr float kRimShare = 0.68f;  // of the radius
constexpr float kRimDepth = 0.05f;  // how far the rim sits inside the tyre's wall

// A point round the axle: x across, at `angle` from the top, `radius` out.
Vec3 around(float x, float angle, float radius) {
    return {x, radius * std::cos(angle), radius * std::sin(angle)};
}

// One facet's slice of a side: the tyre's wall, its lip down to the rim, the rim.
struct Slice {
    float a0, a1, mid;  // angles: its edges and its middle
    bool spoke;
};

void addSide(TriangleMesh& mesh, float x, float radius, const Slice& slice) {
    const float a0 = slice.a0;
    const float a1 = slice.a1;
    const float side = x > 0 ? 1.0f : -1.0f;
    const float rim = radius * kRimShare;
    const float inner = x - side * kRimDepth;
    const Vec3 out{side, 0, 0};
    addQuad(mesh, around(x, a0, radius), around(x, a1, radius), around(x, a1, rim),
            around(x, a0, rim), out, kTyreWall);
    // The tyre's lip down to the rim faces the axle.
    const Vec3 toAxle = around(0, slice.mid, -1.0f);
    addQuad(mesh, around(x, a0, rim), around(x, a1, rim), around(inner, a1, rim),
            around(inner, a0, rim), toAxle, kRimShade);
    addFacet(mesh, {inner, 0, 0}, around(inner, a0, rim), around(inner, a1, rim), out,
             slice.spoke ? kRim : kRimShade);
}

}  // namespace

TriangleMesh buildWheel(float radius, float width) {
    TriangleMesh mesh;
    const float half = 0.5f * width;
    constexpr float kStep = 6.2831853f / kFacets;
    for (int i = 0; i < kFacets; ++i) {
        // The last facet's far edge is the first's near one, to the bit.
        const Slice slice{kStep * static_cast<float>(i),
                          kStep * static_cast<float>((i + 1) % kFacets),
                          kStep * (static_cast<float>(i) + 0.5f), i % 2 == 0};
        addQuad(mesh, around(-half, slice.a0, radius), around(half, slice.a0, radius),
                around(half, slice.a1, radius), around(-half, slice.a1, radius),
                around(0, slice.mid, 1.0f), kTyre);
        for (const float x : {-half, half}) {
            addSide(mesh, x, radius, slice);
        }
    }
    addBox(mesh, {0, 0, 0}, {half - kRimDepth + 0.03f, 0.07f, 0.07f}, kHub);
    return mesh;
}

}  // namespace cs

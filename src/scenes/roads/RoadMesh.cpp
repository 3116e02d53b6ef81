/*
 * Turns a row of road samples into two triangle meshes, the coloured surface and the shell around
 * its underside. Neighbouring samples are joined by strips of quads, one quad per section segment,
 * unless the later sample is marked as having a gap before it. Surface points come straight from
 * the section's shape, and the shell's points are the same ones pushed back along the averaged
 * normals. All quads go through addQuad, which settles winding and normal, so callers need only
 * give corners in edge order and a rough facing.
 */
#include "scenes/roads/RoadMesh.h"

#include <array>
#include <cmath>

namespace cs {

namespace {

constexpr float kThickness = 0.5f;
constexpr float kStripeLength = 2.5f;
constexpr float kDashLength = 3.0f;
constexpr Color kAsphalt{0.24f, 0.25f, 0.28f, 1};
constexpr Color kHoldAsphalt{0.22f, 0.28f, 0.42f, 1};  // the surfaces that hold the car
constexpr Color kKerbRed{0.82f, 0.12f, 0.1f, 1};
constexpr Color kKerbWhite{0.92f, 0.92f, 0.9f, 1};
constexpr Color kLine{0.95f, 0.93f, 0.8f, 1};
constexpr Color kUnderside{0.36f, 0.34f, 0.31f, 1};
constexpr Color kEdge{0.96f, 0.62f, 0.12f, 1};

Vec3 normalized(Vec3 v) {
    const float length = v.length();
    return length > 1e-9f ? v * (1.0f / length) : v;
}

struct Quad {
    std::array<Vec3, 4> corners;  // around its edge
    Vec3 facing;                  // roughly the way its front faces
    Color colour;
    float hold = 0;
};

// Two triangles, their front facing the way the quad's `facing` points, shaded flat with the
// quad's own normal (a section that changes along the road tilts it away from the section's).
void addQuad(TriangleMesh& mesh, const Quad& q) {
    // The crosses of both triangles are summed, so a twisted quad gets an average normal and a
    // quad with one collapsed triangle still gets a usable one.
    Vec3 normal = normalized(cross(q.corners[1] - q.corners[0], q.corners[2] - q.corners[0]) +
                             cross(q.corners[2] - q.corners[0], q.corners[3] - q.corners[0]));
    const bool forwards = dot(normal, q.facing) >= 0;
    if (!forwards) {
        normal = normal * -1.0f;
    }
    // A quad with no area has no normal of its own and would leave a zero vector, so the caller's
    // facing stands in.
    if (normal.length() < 0.5f) {
        normal = normalized(q.facing);
    }
    // Each quad adds its own four vertices, since sharing them with a neighbour would share
    // normals and colours and lose the flat shading and the sharp stripe edges.
    std::array<std::uint32_t, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) {
        v[i] = mesh.addVertex(q.corners[i], normal, q.colour);
    }
    // Swapping the last two corners of each triangle reverses the winding, keeping it in step with
    // the flipped normal.
    if (forwards) {
        mesh.addTriangle(v[0], v[1], v[2], q.hold);
        mesh.addTriangle(v[0], v[2], v[3], q.hold);
    } else {
        mesh.addTriangle(v[0], v[2], v[1], q.hold);
        mesh.addTriangle(v[0], v[3], v[2], q.hold);
    }
}

// Stripes alternate by whole lengths along the road: at 6 m the kerb is in stripe floor(6 / 2.5) =
// 2, even and so red, and from 7.5 m it is white. Gaps between the centre dashes take the road's
// own colour, which depends on the hold.
Color surfaceColour(Band band, float distance, float hold) {
    const Color road = hold > 0 ? kHoldAsphalt : kAsphalt;
    switch (band) {
        case Band::Edge:
            return static_cast<int>(std::floor(distance / kStripeLength)) % 2 == 0 ? kKerbRed
                                                                                   : kKerbWhite;
        case Band::Line:
            return static_cast<int>(std::floor(distance / kDashLength)) % 2 == 0 ? kLine : road;
        case Band::Road:
            break;
    }
    return road;
}

// Lifts the flat section's normal into the world through the sample's right and up axes; the
// result has no part along the road, even where the section is changing.
Vec3 normalAt(const RoadSample& s, int segment) {
    const Vec2 n = segmentNormal(s.shape, segment);
    return normalized(s.right * n.x + s.up * n.y);
}

// A point's normal: its segments' normals averaged (one segment at an open end).
Vec3 pointNormal(const RoadSample& s, int point) {
    // Exact comparison works here because blend() makes the two ends of a closed section
    // identical. Both ends then average the first and last segments, so the shell meets at the
    // seam.
    const bool closed =
        s.shape.front().x == s.shape.back().x && s.shape.front().y == s.shape.back().y;
    Vec3 sum{};
    if (point > 0) {
        sum = sum + normalAt(s, point - 1);
    } else if (closed) {
        sum = sum + normalAt(s, kSectionSegments - 1);
    }
    if (point < kSectionSegments) {
        sum = sum + normalAt(s, point);
    } else if (closed) {
        sum = sum + normalAt(s, 0);
    }
    return normalized(sum);
}

Vec3 top(const RoadSample& s, int point) {
    return s.place(s.shape[static_cast<std::size_t>(point)]);
}
Vec3 bottom(const RoadSample& s, int point) {
    return top(s, point) - pointNormal(s, point) * kThickness;
}

// Looser than the exact test in pointNormal: ends less than 5 cm apart already count as closed, so
// no side walls are built in the narrow slit.
bool closedSection(const RoadSample& s) {
    const Vec2 a = s.shape.front();
    const Vec2 b = s.shape.back();
    return std::hypot(a.x - b.x, a.y - b.y) < 0.05f;
}

// Takes the hold from the later sample, because the first strip of a piece starts at the previous
// piece's last sample. The stripe colour is chosen at the strip's middle, so one strip is never
// split between two colours.
void addSurfaceStrip(TriangleMesh& mesh, const RoadSample& a, const RoadSample& b) {
    const float distance = (a.distance + b.distance) * 0.5f;
    for (int j = 0; j < kSectionSegments; ++j) {
        addQuad(mesh, {{top(a, j), top(a, j + 1), top(b, j + 1), top(b, j)},
                       normalAt(a, j) + normalAt(b, j),
                       surfaceColour(bandOf(j), distance, b.hold),
                       b.hold});
    }
}

void addShellStrip(TriangleMesh& mesh, const RoadSample& a, const RoadSample& b) {
    for (int j = 0; j < kSectionSegments; ++j) {
        addQuad(mesh, {{bottom(a, j), bottom(a, j + 1), bottom(b, j + 1), bottom(b, j)},
                       (normalAt(a, j) + normalAt(b, j)) * -1.0f,
                       kUnderside});
    }
    // Side walls are left out only when both samples are closed; a strip where a road is still
    // curling up into a pipe keeps them.
    if (closedSection(a) && closedSection(b)) {
        return;
    }
    for (int point : {0, kSectionPoints - 1}) {
        const int segment = point == 0 ? 0 : kSectionSegments - 1;
        // The cross product gives a direction across the road whose sign differs between the two
        // edges, so it is turned to point away from the road's centre.
        Vec3 side = normalized(cross(a.forward, normalAt(a, segment)));
        if (dot(side, top(a, point) - a.position) < 0) {
            side = side * -1.0f;
        }
        addQuad(mesh,
                {{top(a, point), top(b, point), bottom(b, point), bottom(a, point)}, side, kEdge});
    }
}

// The face where the road stops, looking along `facing`.
void addEnd(TriangleMesh& mesh, const RoadSample& s, Vec3 facing) {
    // Fills the thickness between surface and underside, segment by segment, so a pipe's end is a
    // ring and its bore stays open.
    for (int j = 0; j < kSectionSegments; ++j) {
        addQuad(mesh, {{top(s, j), top(s, j + 1), bottom(s, j + 1), bottom(s, j)}, facing, kEdge});
    }
}

}  // namespace

RoadMeshes buildRoadMeshes(const std::vector<RoadSample>& samples) {
    RoadMeshes meshes;
    meshes.surface.doubleSided = true;
    const std::size_t n = samples.size();
    // Strip i joins samples i - 1 and i, so fewer than two samples give empty meshes.
    for (std::size_t i = 1; i < n; ++i) {
        if (samples[i].gapBefore) {
            continue;
        }
        addSurfaceStrip(meshes.surface, samples[i - 1], samples[i]);
        addShellStrip(meshes.shell, samples[i - 1], samples[i]);
    }
    // A face goes wherever road exists on just one side of a sample. With a gap before sample 10,
    // sample 9 gets a face looking forwards and sample 10 one looking backwards; a sample with no
    // road on either side gets none.
    for (std::size_t i = 0; i < n; ++i) {
        const bool roadBefore = i > 0 && !samples[i].gapBefore;
        const bool roadAfter = i + 1 < n && !samples[i + 1].gapBefore;
        if (roadAfter && !roadBefore) {
            addEnd(meshes.shell, samples[i], samples[i].forward * -1.0f);
        }
        if (roadBefore && !roadAfter) {
            addEnd(meshes.shell, samples[i], samples[i].forward);
        }
    }
    return meshes;
}

}  // namespace cs

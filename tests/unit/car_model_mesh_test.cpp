/*
 * Builds the car bodies and a wheel in memory and checks them as plain geometry, with no engine
 * running. everyModel() gathers them all for the tests of closure and facing, while the tests
 * about bodies alone go through carModelProfiles() and build each body again. Corners are matched
 * by position and not by index, because each vertex carries the normal of its own facet and so
 * facets at an angle cannot share one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "vehicle/CarModelMesh.h"

namespace cs {
namespace {

using Point = std::tuple<float, float, float>;

// A tuple has the ordering that map and set need, which Vec3 is not asked to provide. The match is
// exact: corners meant to coincide must have identical coordinates, as a difference of one
// rounding step makes two points.
Point key(Vec3 v) {
    return {v.x, v.y, v.z};
}

struct Named {
    std::string name;
    TriangleMesh mesh;
};

std::vector<Named> everyModel() {
    std::vector<Named> all;
    for (const CarModelProfile& profile : carModelProfiles()) {
        all.push_back({profile.kind, buildCarBody(profile)});
    }
    all.push_back({"wheel", buildWheel(0.4f, 0.3f)});
    return all;
}

// The indices come in threes, one group for each triangle: corner 1 of triangle 2 is indices[7].
Vec3 cornerOf(const TriangleMesh& mesh, std::size_t triangle, int corner) {
    return mesh.positions[mesh.indices[3 * triangle + static_cast<std::size_t>(corner)]];
}

// Closed and consistently wound: every edge is met once each way by the triangles beside it.
TEST(CarModelMesh, EveryModelIsClosedAndConsistentlyWound) {
    for (const Named& model : everyModel()) {
        std::map<std::pair<Point, Point>, int> edges;
        for (std::size_t t = 0; t < model.mesh.triangleCount(); ++t) {
            for (int c = 0; c < 3; ++c) {
                // Edges keep their direction, and the remainder closes the loop: 0 to 1, 1 to 2, 2
                // to 0.
                ++edges[{key(cornerOf(model.mesh, t, c)),
                         key(cornerOf(model.mesh, t, (c + 1) % 3))}];
            }
        }
        int open = 0;
        for (const auto& [edge, count] : edges) {
            const auto back = edges.find({edge.second, edge.first});
            // Where two triangles meet, one runs the edge from A to B and the other from B to A. A
            // hole leaves an edge with no reverse, and a flipped neighbour gives A to B twice with
            // none back. Both are counted as open.
            open += back == edges.end() || back->second != count ? 1 : 0;
        }
        EXPECT_EQ(open, 0) << model.name;
    }
}

// Outward: the enclosed volume is positive, and every vertex's normal is its facet's, along
// the winding (so light falls on the outside).
TEST(CarModelMesh, FacetsFaceOutward) {
    for (const Named& model : everyModel()) {
        const TriangleMesh& mesh = model.mesh;
        // Rules out an empty or nearly empty mesh, for which the loop would have little or nothing
        // to check.
        ASSERT_GT(mesh.triangleCount(), 50u) << model.name;
        float volume = 0;
        for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
            const Vec3 a = cornerOf(mesh, t, 0), b = cornerOf(mesh, t, 1), c = cornerOf(mesh, t, 2);
            // This is the signed volume of the tetrahedron between the origin and the facet. Over
            // a closed mesh the parts outside cancel and the sum is the enclosed volume, negative
            // if the mesh is inside out.
            volume += dot(a, cross(b, c)) / 6.0f;
            const Vec3 turn = cross(b - a, c - a);
            for (int k = 0; k < 3; ++k) {
                const Vec3 n = mesh.normals[mesh.indices[3 * t + static_cast<std::size_t>(k)]];
                // Near 1 needs a normal of unit length that points along the winding. A mesh with
                // both winding and normals reversed would pass here, so the volume check is needed
                // as well. A triangle without area fails, as its scaled normal is not a number.
                EXPECT_NEAR(dot(n, turn * (1.0f / turn.length())), 1.0f, 1e-4f)
                    << model.name << " triangle " << t;
            }
        }
        EXPECT_GT(volume, 0.05f) << model.name;
    }
}

// The body stays inside the 2 × 1.4 × 4.4 collider.
TEST(CarModelMesh, BodiesFitTheCollider) {
    for (const CarModelProfile& profile : carModelProfiles()) {
        for (const Vec3& p : buildCarBody(profile).positions) {
            // The limits are half the collider's sides, measured from the model's origin.
            EXPECT_LE(std::abs(p.x), 1.0f) << profile.kind;
            EXPECT_LE(std::abs(p.y), 0.7f) << profile.kind;
            EXPECT_LE(std::abs(p.z), 2.2f) << profile.kind;
        }
    }
}

// The body is painted where the garage paints and has both pairs of lamps.
TEST(CarModelMesh, BodiesCarryThePaintAndLampSlots) {
    for (const CarModelProfile& profile : carModelProfiles()) {
        std::set<int> slots;
        for (const Color& c : buildCarBody(profile).colours) {
            slots.insert(paintSlotOf(c));
        }
        // The sets must be equal, so a missing lamp fails as surely as an unexpected slot. The -1
        // stands for colours that belong to no slot.
        EXPECT_EQ(slots, (std::set<int>{-1, 0, 1, 2})) << profile.kind;
    }
    for (const CarPaint slot : {CarPaint::Body, CarPaint::Headlight, CarPaint::TailLight}) {
        EXPECT_EQ(paintSlotOf(paintSlotColour(slot)), static_cast<int>(slot));
    }
    EXPECT_EQ(paintSlotOf({0.0f, 0.5f, 1.0f, 1}), -1);
}

// Ten different cars: no two share a silhouette (their side outlines differ somewhere).
TEST(CarModelMesh, TheTenBodiesDiffer) {
    // Collects the distinct corner points of the whole mesh, so the order of vertices and their
    // repeats do not count, and one differing point is enough to tell two bodies apart.
    const auto outline = [](const TriangleMesh& mesh) {
        std::set<Point> points;
        for (const Vec3& p : mesh.positions) {
            points.insert(key(p));
        }
        return points;
    };
    const auto& profiles = carModelProfiles();
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        // Starting after i compares each pair once and no body with itself: 45 pairs for ten
        // bodies.
        for (std::size_t j = i + 1; j < profiles.size(); ++j) {
            EXPECT_NE(outline(buildCarBody(profiles[i])), outline(buildCarBody(profiles[j])))
                << profiles[i].kind << " and " << profiles[j].kind;
        }
    }
}

}  // namespace
}  // namespace cs

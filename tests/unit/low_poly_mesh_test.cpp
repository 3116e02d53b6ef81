// The scenery's faceted shapes: every face is wound counter-clockwise seen from outside (the
// renderer culls the other side), and shaded flat, its three corners sharing its normal.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/TriangleMesh.h"
#include "scenes/scenery/LowPolyMesh.h"

namespace cs {
namespace {

struct Shape {
    std::string name;
    std::function<void(LowPolyMesh&)> add;
    // Must lie behind the plane of each face, since the winding test measures outwards from here;
    // a point in a face's own plane would give 0 and fail.
    Vec3 inside;  // a point within the shape
};

TEST(LowPolyMesh, EveryFaceLooksOutOfItsShapeAndIsShadedFlat) {
    const float jitter[6] = {0.5f, -0.5f, 1, -1, 0.2f, 0};
    const Shape shapes[] = {
        {"box",
         [](LowPolyMesh& m) {
             m.box({0, 0, 0}, {2, 3, 4}, 30, {}, {});
         },
         {0, 1.5f, 0}},
        {"prism",
         [](LowPolyMesh& m) {
             m.prism({0, 0, 0}, 2, 1, 3, 6, 10, {}, true);
         },
         {0, 1, 0}},
        {"cone",
         [](LowPolyMesh& m) {
             m.prism({0, 0, 0}, 2, 0, 3, 5, 0, {}, true);
         },
         {0, 1, 0}},
        {"rock",
         [&](LowPolyMesh& m) {
             m.rock({0, 1, 0}, {2, 1, 2}, jitter, {});
         },
         {0, 1, 0}},
    };
    for (const Shape& shape : shapes) {
        TriangleMesh mesh;
        // Writes into the fresh `mesh`, so no face is measured against another shape's inside
        // point.
        LowPolyMesh out(mesh);
        shape.add(out);
        // An empty mesh would skip the loop below and pass unchecked.
        ASSERT_GT(mesh.triangleCount(), 0u) << shape.name;
        for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
            const Vec3 a = mesh.positions[mesh.indices[3 * t]];
            const Vec3 b = mesh.positions[mesh.indices[3 * t + 1]];
            const Vec3 c = mesh.positions[mesh.indices[3 * t + 2]];
            // Points to the side from which a, b, c run counter-clockwise: (0,0,0), (1,0,0),
            // (0,1,0) give (0,0,1). A face without area gives zero and fails the strict comparison
            // below.
            const Vec3 wound = cross(b - a, c - a);
            const Vec3 centre = (a + b + c) * (1.0f / 3.0f);
            EXPECT_GT(dot(wound, centre - shape.inside), 0.0f) << shape.name << " face " << t;
            for (int corner = 0; corner < 3; ++corner) {
                const Vec3 n = mesh.normals[mesh.indices[3 * t + corner]];
                // For a unit normal this allows about 8 degrees off the face's own; normals
                // averaged across a six-sided prism's edges would be 30 off (0.87) and fail.
                EXPECT_GT(dot(n, wound), 0.99f * wound.length()) << shape.name << " face " << t;
            }
        }
    }
}

}  // namespace
}  // namespace cs

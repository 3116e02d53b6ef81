/*
 * Tests the triangle-mesh collider on a generated flat floor. One test slides a rigid box over
 * many shared triangle edges and watches its height and upward speed; the other reads back the
 * hold value stored with each triangle. Scenes are built in the registration callback, so the
 * pointers the tests keep are filled in only once the scene has been loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/MeshCollider.h"
#include "engine/Physics.h"
#include "engine/Scene.h"

namespace cs {
namespace {

// A flat floor of 1 m squares, each two triangles, its top at y = 0; `tilt` turns it about x.
std::shared_ptr<const TriangleMesh> floorOfSquares(int across, int along) {
    auto mesh = std::make_shared<TriangleMesh>();
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < along; ++j) {
            // Columns are centred on x = 0 and rows start at z = -10. A 20 by 200 floor thus spans
            // x from -10 to 10 and z from -10 to 190, leaving room behind the box and a long run
            // ahead.
            const float x = static_cast<float>(i - across / 2);
            const float z = static_cast<float>(j - 10);
            const std::uint32_t a = mesh->addVertex({x, 0, z}, {0, 1, 0}, grey);
            const std::uint32_t b = mesh->addVertex({x, 0, z + 1}, {0, 1, 0}, grey);
            const std::uint32_t c = mesh->addVertex({x + 1, 0, z + 1}, {0, 1, 0}, grey);
            const std::uint32_t d = mesh->addVertex({x + 1, 0, z}, {0, 1, 0}, grey);
            // Both triangles list their corners so that the cross product of their edges points to
            // +y, matching the vertex normals. Only the first triangle of each square in column 0
            // gets a hold of 5.
            mesh->addTriangle(a, b, c, i == 0 ? 5.0f : 0.0f);
            mesh->addTriangle(a, c, d);
        }
    }
    return mesh;
}

// A car-sized box sliding along the floor, across hundreds of the triangles' edges, keeps to
// the floor: the contacts on those edges push it along the face's normal, not up off an edge.
TEST(MeshColliderTest, ABoxSlidesOverTriangleEdgesWithoutBumping) {
    Engine engine;
    Rigidbody* body = nullptr;
    engine.scenes().registerScene("Floor", [&](Scene& scene) {
        GameObject& floor = scene.createObject("Floor");
        floor.AddComponent<MeshCollider>().mesh = floorOfSquares(20, 200);
        GameObject& box = scene.createObject("Box");
        // Half of the 1.4 m height is 0.7, so the box starts just touching the floor. The 0.3
        // offset and the 30 degree turn keep its edges from lining up with the grid.
        box.transform().setPosition({0.3f, 0.7f, 0});
        box.transform().setRotation(Quat::axisAngle({0, 1, 0}, 30));
        body = &box.AddComponent<Rigidbody>();
        body->mass = 1200;
        box.AddComponent<BoxCollider>().size = {2, 1.4f, 4.4f};
    });
    engine.scenes().LoadScene("Floor");
    engine.step();
    // Lets the box settle first, so that movement from the landing does not count towards the
    // highest values measured below.
    for (int i = 0; i < 30; ++i) {
        engine.step();
    }
    body->velocity = {4, 0, 25};
    float highest = 0;
    float fastestUp = 0;
    for (int i = 0; i < 240; ++i) {
        engine.step();
        highest = std::max(highest, body->transform().position().y);
        fastestUp = std::max(fastestUp, body->velocity.y);
    }
    EXPECT_GT(body->transform().position().z, 20.0f) << "it slid along";
    // Resting height is 0.7, which leaves 5 cm for a bump.
    EXPECT_LT(highest, 0.75f);
    EXPECT_LT(fastestUp, 0.2f);
}

TEST(MeshColliderTest, ReportsTheHoldOfEachTriangle) {
    Engine engine;
    MeshCollider* collider = nullptr;
    engine.scenes().registerScene("Floor", [&](Scene& scene) {
        collider = &scene.createObject("Floor").AddComponent<MeshCollider>();
        // Two squares make triangles 0 to 3. Triangle 0 is the first of column 0 and holds 5;
        // triangle 2 opens column 1 and holds 0. Indices outside the mesh, such as 99 and -1, read
        // as 0.
        collider->mesh = floorOfSquares(2, 1);
    });
    engine.scenes().LoadScene("Floor");
    engine.step();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->surfaceHold(0), 5.0f);
    EXPECT_EQ(collider->surfaceHold(1), 0.0f);
    EXPECT_EQ(collider->surfaceHold(2), 0.0f);
    EXPECT_EQ(collider->surfaceHold(99), 0.0f) << "no such triangle";
    EXPECT_EQ(collider->surfaceHold(-1), 0.0f);
}

}  // namespace
}  // namespace cs

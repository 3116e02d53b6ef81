#include <gtest/gtest.h>

#include <string>

#include "app/desktop/render/MeshShapes.h"

namespace cs {
namespace {

Vec3 centreOf(const ShapePart& part) {
    return part.placement.transformPoint({0, 0, 0});
}

// The intro's blinking marker and the nitro flame are drawn: each has cubes to draw, painted
// with its own material, so the alpha the game sets on it shows.
TEST(MeshShapes, SpritesAndParticlesHaveGeometryPaintedByTheirMaterial) {
    for (const char* mesh : {"sprite", "particles"}) {
        SCOPED_TRACE(mesh);
        const std::vector<ShapePart>& parts = shapeOf(mesh);
        ASSERT_FALSE(parts.empty());
        for (const ShapePart& part : parts) {
            EXPECT_EQ(part.paint, PartPaint::Material);
        }
    }
}

// The flame object sits at the car's tail facing the way the car does: every puff streams out
// behind it (-z), none into the car.
TEST(MeshShapes, TheNitroFlameTrailsBehindItsObject) {
    for (const ShapePart& part : shapeOf("particles")) {
        EXPECT_LT(centreOf(part).z, 0.0f);
    }
}

// A sprite is a flat card facing along z, not a cube.
TEST(MeshShapes, ASpriteIsAFlatCard) {
    const std::vector<ShapePart>& parts = shapeOf("sprite");
    ASSERT_EQ(parts.size(), 1u);
    const Mat4& card = parts[0].placement;
    const Vec3 middle = card.transformPoint({0, 0, 0});
    const float across = (card.transformPoint({1, 0, 0}) - middle).length();
    const float deep = (card.transformPoint({0, 0, 1}) - middle).length();
    EXPECT_LT(deep * 10.0f, across);
}

// Back faces are culled: every triangle of the cube turns counter-clockwise seen from outside,
// so none of a solid cube's outside is left undrawn.
TEST(MeshShapes, EveryCubeTriangleIsWoundCounterClockwiseFromOutside) {
    const std::vector<float> cube = unitCubeVertices();
    ASSERT_EQ(cube.size(), 36u * 6u);
    const auto corner = [&](std::size_t vertex) {
        return Vec3{cube[vertex * 6], cube[vertex * 6 + 1], cube[vertex * 6 + 2]};
    };
    for (std::size_t first = 0; first < 36; first += 3) {
        const Vec3 a = corner(first);
        const Vec3 turn = cross(corner(first + 1) - a, corner(first + 2) - a);
        const Vec3 normal{cube[first * 6 + 3], cube[first * 6 + 4], cube[first * 6 + 5]};
        EXPECT_GT(dot(turn, normal), 0.0f) << "triangle " << first / 3;
        EXPECT_GT(dot(a, normal), 0.0f) << "triangle " << first / 3 << " faces outward";
    }
}

// A part placed with a negative scale would be turned inside out and culled away.
TEST(MeshShapes, NoShapeTurnsAPartInsideOut) {
    for (const char* mesh : {"box", "car", "turntable", "sprite", "particles"}) {
        for (const ShapePart& part : shapeOf(mesh)) {
            const Mat4& m = part.placement;
            const Vec3 a{m.at(0, 0), m.at(1, 0), m.at(2, 0)};
            const Vec3 b{m.at(0, 1), m.at(1, 1), m.at(2, 1)};
            const Vec3 c{m.at(0, 2), m.at(1, 2), m.at(2, 2)};
            EXPECT_GT(dot(a, cross(b, c)), 0.0f) << mesh;
        }
    }
}

}  // namespace
}  // namespace cs

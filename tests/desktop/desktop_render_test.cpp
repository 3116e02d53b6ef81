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

}  // namespace
}  // namespace cs

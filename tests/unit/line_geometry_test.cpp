// The driving line as the driver interface measures it: where a point stands against the line
// and how the line runs on ahead, with the signs a driver expects (right is positive).
#include <gtest/gtest.h>

#include "race/LineGeometry.h"

namespace cs {
namespace {

// 100 m north (+Z), a right-angle turn to the east (+X, a driver's right), 100 m east; a gap
// in the middle of the eastward leg; the road 10 m wide, 6 m on the eastward leg.
LineGeometry ell() {
    return LineGeometry({{0, 0, 0}, {0, 0, 100}, {50, 0, 100}, {100, 5, 100}}, {5, 5, 3, 3},
                        {false, false, false, true});
}

TEST(LineGeometryTest, ProjectsAPointOntoTheLineWithRightPositive) {
    struct Case {
        Vec3 point;
        float along, offset, halfWidth;
    };
    const Case cases[] = {
        {{2, 0, 30}, 30, 2, 5},          // right of the northward leg
        {{-3, 1, 60}, 60, -3, 5},        // left of it
        {{20, 0, 96}, 120, 4, 3},        // south of the eastward leg is its right
        {{0, 0, -10}, 0, 0, 5},          // before the start: the start
        {{130, 0, 100}, 200.25f, 0, 3},  // past the end: the end
    };
    const LineGeometry line = ell();
    for (const Case& c : cases) {
        const LineProjection at = line.project(c.point);
        EXPECT_NEAR(at.along, c.along, 0.3f) << c.point.x << "," << c.point.z;
        EXPECT_NEAR(at.offset, c.offset, 0.3f) << c.point.x << "," << c.point.z;
        EXPECT_FLOAT_EQ(at.halfWidth, c.halfWidth) << c.point.x << "," << c.point.z;
    }
}

TEST(LineGeometryTest, LooksAheadAlongTheLine) {
    const LineGeometry line = ell();
    const LineAhead straight = line.ahead(10, 40);
    EXPECT_FLOAT_EQ(straight.turn, 0);
    EXPECT_FALSE(straight.gap);
    const LineAhead round = line.ahead(90, 20);
    EXPECT_FLOAT_EQ(round.turn, 90);  // a right turn is positive
    EXPECT_FLOAT_EQ(round.halfWidth, 3);
    const LineAhead over = line.ahead(150, 20);
    EXPECT_TRUE(over.gap);
    EXPECT_NEAR(over.rise, 2.0f, 0.01f);
    EXPECT_NEAR(line.ahead(190, 80).distance, 80, 1e-6f);  // clamped at the end, d as asked
}

TEST(LineGeometryTest, TurnsLeftAreNegativeAndDegreesWrap) {
    const LineGeometry left({{0, 0, 0}, {0, 0, 10}, {-10, 0, 10}}, {}, {});
    EXPECT_FLOAT_EQ(left.ahead(5, 10).turn, -90);
    EXPECT_FLOAT_EQ(wrapDegrees(190), -170);
    EXPECT_FLOAT_EQ(wrapDegrees(-190), 170);
    EXPECT_FLOAT_EQ(yawDegrees({1, 0, 0}), 90);
}

}  // namespace
}  // namespace cs

// The driving line as the driver interface measures it: where a point stands against the line
// and how the line runs on ahead, with the signs a driver expects (right is positive).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

constexpr float kDegToRad = 0.017453293f;

// A car's forward turned `degrees` from the road's forward towards the road's right.
Vec3 turnedRight(Vec3 forward, Vec3 right, float degrees) {
    return forward * std::cos(degrees * kDegToRad) + right * std::sin(degrees * kDegToRad);
}

// The same car, 2 m right of the line and pointing 10 degrees right of it, on roads lying every
// way up: each reads as it does on a level road.
TEST(LineGeometryTest, OffsetAndHeadingAreTheRoadsOwnWhateverWayUpItLies) {
    struct Case {
        const char* road;
        Vec3 from, to, up;
        Vec3 right;  // the right of a driver on it
    };
    const Case cases[] = {
        {"level, north", {0, 0, 0}, {0, 0, 100}, {0, 1, 0}, {1, 0, 0}},
        {"upside down over a loop's top, south", {0, 30, 100}, {0, 30, 0}, {0, -1, 0}, {1, 0, 0}},
        {"climbing a loop's side", {0, 0, 0}, {0, 100, 0}, {0, 0, -1}, {1, 0, 0}},
        {"on a wall to the right, north", {0, 0, 0}, {0, 0, 100}, {-1, 0, 0}, {0, 1, 0}},
        {"down a wall to the left, east", {0, 0, 0}, {100, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        const LineGeometry line({c.from, c.to}, {5, 5}, {}, {c.up, c.up});
        const Vec3 forward = (c.to - c.from) * 0.01f;
        const Vec3 car = c.from + forward * 40 + c.right * 2 + c.up * 0.5f;
        const LineProjection at = line.project(car);
        EXPECT_NEAR(at.along, 40, 1e-3f) << c.road;
        EXPECT_NEAR(at.offset, 2, 1e-3f) << c.road;
        EXPECT_NEAR(headingOnRoad(at, turnedRight(forward, c.right, 10)), 10, 1e-3f) << c.road;
        EXPECT_NEAR(headingOnRoad(at, turnedRight(forward, c.right, -150)), -150, 1e-3f) << c.road;
    }
}

// Round a loop the line turns over and over about the sky but not about its road: seen from
// the road it runs straight on, and a bend to the driver's right upside down is to the right.
TEST(LineGeometryTest, TurnsAreMeasuredAboutTheRoadsNormal) {
    std::vector<Vec3> points;
    std::vector<Vec3> ups;
    constexpr int kSteps = 36;
    constexpr float kRadius = 15;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / kSteps;
        points.push_back(
            {0.2f * static_cast<float>(i), kRadius * (1 - std::cos(a)), kRadius * std::sin(a)});
        ups.push_back({0, std::cos(a), -std::sin(a)});
    }
    const LineGeometry loop(points, {}, {}, ups);
    EXPECT_NEAR(loop.ahead(5, 40).turn, 0, 2) << "on its way up and over";
    EXPECT_NEAR(loop.ahead(30, 40).turn, 0, 2) << "over its top";
    const Vec3 ceiling{0, -1, 0};
    const LineGeometry overhead({{0, 30, 20}, {0, 30, 0}, {10, 30, 0}}, {}, {},
                                {ceiling, ceiling, ceiling});
    EXPECT_NEAR(overhead.ahead(10, 10).turn, 90, 1e-3f) << "south, then east upside down";
}

// On a road facing the sky (slabs, hills, straights swept flat) the road's frame is the view
// from above, to the last bit: what drivers read there is what they read before it existed.
TEST(LineGeometryTest, OnALevelRoadTheRoadsFrameIsTheViewFromAboveExactly) {
    const std::vector<Vec3> points{{0, 0, 0},
                                   {3.1f, 0.4f, 47.3f},
                                   {41.7f, 2.9f, 88.2f},
                                   {97.3f, 1.3f, 91.9f},
                                   {133.3f, 0, 61.7f}};
    const LineGeometry line(points, {5, 5, 5, 5, 5}, {});
    const auto level = [](Vec3 v) {
        const float length = std::sqrt(v.x * v.x + v.z * v.z);
        return Vec3{v.x / length, 0, v.z / length};
    };
    const Vec3 cars[] = {
        {1.3f, 0.9f, 20.1f}, {-2.2f, 1.7f, 61.0f}, {70.4f, 2.6f, 93.3f}, {115.5f, 0.3f, 80.2f}};
    const Vec3 facing[] = {
        {0.1f, 0.02f, 0.99f}, {0.7f, -0.1f, 0.7f}, {0.99f, 0.05f, -0.1f}, {0.5f, 0.0f, -0.86f}};
    for (std::size_t i = 0; i < std::size(cars); ++i) {
        const LineProjection at = line.project(cars[i]);
        const Vec3 d = at.direction;
        EXPECT_EQ(at.offset, dot(cars[i] - at.onLine, Vec3{d.z, 0, -d.x})) << i;
        EXPECT_EQ(headingOnRoad(at, facing[i]), wrapDegrees(yawDegrees(facing[i]) - yawDegrees(d)))
            << i;
    }
    float turn = 0;
    for (std::size_t i = 0; i + 2 < points.size(); ++i) {
        turn += wrapDegrees(yawDegrees(level(points[i + 2] - points[i + 1])) -
                            yawDegrees(level(points[i + 1] - points[i])));
    }
    EXPECT_EQ(line.ahead(1, 400).turn, turn);
}

}  // namespace
}  // namespace cs

// The autopilot's speed plan: how fast each point of a driving line may be passed.
#include "race/SpeedPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace cs {
namespace {

constexpr float kFree = 400.0f;
constexpr float kKmhPerMs = 3.6f;

// A straight run-up along +z, then a quarter circle of `radius` turning towards +x.
std::vector<Vec3> runUpAndCurve(float runUp, float radius) {
    std::vector<Vec3> points;
    for (float z = 0; z <= runUp; z += 10.0f) {
        points.push_back({0, 0, z});
    }
    for (int step = 1; step <= 12; ++step) {
        const float a = static_cast<float>(step) / 12.0f * 1.5707963f;
        points.push_back({radius - radius * std::cos(a), 0, runUp + radius * std::sin(a)});
    }
    return points;
}

TEST(SpeedPlanTest, CurvesAreTakenAtTheGripTheCarHasAndBrakedForInTime) {
    const DrivingLimits limits{10.0f, 6.0f};
    const std::vector<Vec3> line = runUpAndCurve(200.0f, 40.0f);
    const std::vector<float> speeds = planSpeeds(line, {}, limits, kFree);
    const float inCurve = std::sqrt(10.0f * 40.0f) * kKmhPerMs;
    EXPECT_NEAR(speeds[line.size() - 4], inCurve, 1.0f);
    // 200 m before the curve the car may still go as fast as it can brake from.
    const float reachable = std::sqrt(std::pow(inCurve / kKmhPerMs, 2.0f) + 2 * 6.0f * 200.0f);
    EXPECT_NEAR(speeds.front(), reachable * kKmhPerMs, 3.0f);
    for (std::size_t i = 1; i < speeds.size(); ++i) {
        const float gap = (line[i] - line[i - 1]).length();
        EXPECT_GE(std::pow(speeds[i] / kKmhPerMs, 2.0f),
                  std::pow(speeds[i - 1] / kKmhPerMs, 2.0f) - 2 * 6.0f * gap - 0.01f)
            << "braking in time for point " << i;
    }
    const std::vector<float> grippier = planSpeeds(line, {}, {20.0f, 6.0f}, kFree);
    EXPECT_GT(grippier[line.size() - 4], speeds[line.size() - 4] * 1.3f);
}

// A ramp's cap holds whatever the car, and a crest of the road is slowed for unless capped.
TEST(SpeedPlanTest, CapsHoldAndCrestsSlowTheCar) {
    const std::vector<Vec3> line{{0, 0, 0},  {0, 0, 20}, {0, 0, 40},
                                 {0, 3, 60}, {0, 0, 80}, {0, 0, 100}};
    const DrivingLimits limits{10.0f, 6.0f};
    const std::vector<float> crest = planSpeeds(line, {}, limits, kFree);
    EXPECT_LT(crest[3], 150.0f);
    EXPECT_EQ(crest[5], kFree);
    const std::vector<float> capped = planSpeeds(line, {0, 0, 0, 95, 0, 0}, limits, kFree);
    EXPECT_FLOAT_EQ(capped[3], 95.0f);
}

// Round a vertical loop the line is a tight bend and a crest seen from above, but the road
// holds the car to it there: only its caps slow the car.
TEST(SpeedPlanTest, WhereTheRoadHoldsTheCarNeitherBendNorCrestSlowsIt) {
    std::vector<Vec3> line{{0, 0, 0}, {0, 0, 20}};
    for (int step = 0; step <= 12; ++step) {
        const float a = static_cast<float>(step) / 12.0f * 6.2831853f;
        line.push_back(
            {0.8f * static_cast<float>(step), 10 - 10 * std::cos(a), 20 + 10 * std::sin(a)});
    }
    line.push_back({10, 0, 60});
    const DrivingLimits limits{10.0f, 6.0f};
    const std::vector<float> loose = planSpeeds(line, {}, limits, kFree);
    EXPECT_LT(loose[8], 100.0f);
    std::vector<bool> held(line.size(), true);
    held.front() = held.back() = false;
    std::vector<float> caps(line.size(), 0.0f);
    caps[8] = 110.0f;
    const std::vector<float> speeds = planSpeeds(line, caps, limits, kFree, held);
    EXPECT_FLOAT_EQ(speeds[8], 110.0f);
    EXPECT_GT(speeds[4], 110.0f);
}

TEST(SpeedPlanTest, LooksUpSpeedsAndPointsAlongTheLine) {
    const SpeedPlan plan({{0, 0, 0}, {0, 0, 10}, {0, 0, 30}}, {0, 40, 0}, {10.0f, 6.0f}, kFree);
    EXPECT_FLOAT_EQ(plan.length(), 30.0f);
    EXPECT_FLOAT_EQ(plan.speedAt(10.0f), 40.0f);
    EXPECT_GT(plan.speedAt(20.0f), 40.0f);
    EXPECT_FLOAT_EQ(plan.slowestAhead(0.0f, 15.0f), 40.0f);
    EXPECT_FLOAT_EQ(plan.pointAt(20.0f).z, 20.0f);
    EXPECT_FLOAT_EQ(plan.distanceOn(2, {3, 0, 25}), 25.0f);
}

}  // namespace
}  // namespace cs

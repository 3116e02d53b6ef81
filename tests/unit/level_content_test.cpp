#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "level_probe.h"
#include "race/TrackMarkers.h"
#include "race/TrackWaypoints.h"
#include "scenes/levels/LevelContent.h"

namespace cs {
namespace {

using namespace probe;

constexpr float kGravity = 9.81f;
// A pipe's floor is round: beside the line a swept road's surface may lie this far off the flat,
// and further, by the bend's sag, between the line's points where the road bends over.
constexpr float kSweptStep = 0.3f;
// Room for the car each side of the line on a swept road.
constexpr float kSweptRoom = 1.5f;
// What a road passing over another leaves between them.
constexpr float kHeadroom = 6.0f;

struct TrackSet {
    const char* name;
    BuildLevel build;
    float firstLength;  // spawn to finish
    float lastLength;
};
const TrackSet kSets[] = {{"GT", &buildGtLevel, 600, 1500},
                          {"Impossible", &buildImpossibleLevel, 500, 1300}};

// Every level of both sets, one by one.
class EveryLevel : public ::testing::TestWithParam<std::tuple<int, int>> {
  protected:
    EveryLevel() : level_(set().build, index()) {}
    const TrackSet& set() const { return kSets[std::get<0>(GetParam())]; }
    int index() const { return std::get<1>(GetParam()); }

    // No road under the middle of a to b: a gap to jump.
    bool isGap(Vec3 a, Vec3 b, Vec3 up) {
        std::vector<Vec3> middle = samples(a, b);
        return std::none_of(middle.begin() + 1, middle.end() - 1, [&](Vec3 p) {
            std::optional<Ground> g = level_.groundBelow(p);
            return (g && std::abs(g->height - p.y) < 0.5f) || level_.surfaceNear(p, up, 0.5f);
        });
    }
    void expectJumpable(std::size_t lip) const;
    void expectSweptRoad(std::size_t i, const std::vector<Vec3>& points,
                         const std::vector<Vec3>& ups);

    Level level_;
};

TEST_P(EveryLevel, HoldsOneSpawnAndEveryRaceMarker) {
    EXPECT_EQ(level_.named("SpawnPoint").size(), 1u);
    for (const char* tag : {"checkpoint", "NOS", "Coins", "gameover"}) {
        EXPECT_FALSE(level_.tagged(tag).empty()) << tag;
    }
    for (const char* tag : {"Finish", "FinishCameraPos"}) {
        EXPECT_EQ(level_.tagged(tag).size(), 1u) << tag;
    }
    for (const GameObject* zone : level_.tagged("Enabler")) {
        EXPECT_NE(zone->GetComponent<StuntEnabler>(), nullptr);
        EXPECT_TRUE(zone->GetComponent<BoxCollider>()->isTrigger);
    }
    // Gift boxes belong to free drive: one beside the road would slow the race.
    EXPECT_TRUE(level_.tagged("Gift").empty());
    EXPECT_TRUE(level_.with<GiftCollector>().empty());
}

TEST_P(EveryLevel, TheDrivingLineRunsFromTheSpawnToPastTheFinish) {
    const TrackWaypoints& line = level_.line();
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(line.speeds.size(), line.size());
    EXPECT_EQ(line.boost.size(), line.size());
    std::vector<Vec3> points = level_.worldLine();

    const Transform& spawn = level_.named("SpawnPoint").at(0)->transform();
    Vec3 toStart = points[0] - spawn.position();
    EXPECT_LT(horizontal(toStart), 1.5f);
    EXPECT_NEAR(toStart.y, -1.0f, 0.5f) << "the car is dropped from about a metre";
    EXPECT_GT(dot(spawn.forward(), flatUnit(points[1] - points[0])), 0.99f)
        << "the car faces down the road";

    const Transform& finish = level_.only("Finish").transform();
    float past = dot(points.back() - finish.position(), finish.forward());
    EXPECT_GT(past, 10.0f);
    EXPECT_LT(past, 40.0f);

    const Transform& camera = level_.only("FinishCameraPos").transform();
    Vec3 toFinish = finish.position() - camera.position();
    EXPECT_GT(dot(camera.forward(), toFinish * (1 / toFinish.length())), 0.9f)
        << "the finish camera looks back at the line";
    EXPECT_GT(dot(camera.position() - finish.position(), finish.forward()), 8.0f);
    EXPECT_GT(std::abs(dot(toFinish, flatUnit(cross(finish.forward(), {0, 1, 0})))), 6.0f)
        << "and stands beside the road";
}

// The road is under the car wherever the line goes, but for gaps a car at the line's speed
// clears, with no step a wheel would catch.
TEST_P(EveryLevel, TheDrivingLineRunsOnTheRoad) {
    std::vector<Vec3> points = level_.worldLine();
    std::vector<Vec3> side = sides(points);
    std::vector<Vec3> ups = level_.worldUps();
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (isGap(points[i - 1], points[i], unit(ups[i - 1] + ups[i]))) {
            expectJumpable(i - 1);
            continue;
        }
        if (!level_.onRoad(points[i - 1]) || !level_.onRoad(points[i])) {
            expectSweptRoad(i, points, ups);
            continue;
        }
        Vec3 middle = (points[i - 1] + points[i]) * 0.5f;
        Vec3 normal = flatUnit(side[i - 1] + side[i]);
        float left = level_.reach(middle, normal * -1) - 0.5f;
        float right = level_.reach(middle, normal) - 0.5f;
        ASSERT_GT(left, 1.5f) << "room for the car at point " << i;
        ASSERT_GT(right, 1.5f) << "room for the car at point " << i;
        for (float across : {-left, 0.0f, right}) {
            for (Vec3 p : beside(points, side, i, across)) {
                std::optional<Ground> g = level_.groundBelow(p);
                ASSERT_TRUE(g && g->name == "Road") << "no road at point " << i << " " << across;
                ASSERT_NEAR(g->height, p.y, kStep) << "a step near point " << i << " " << across;
            }
        }
    }
}

// A swept road from point i - 1 to point i: its surface under the line and beside it, along the
// road's own normal (sideways on a wall, overhead on a loop's top).
void EveryLevel::expectSweptRoad(std::size_t i, const std::vector<Vec3>& points,
                                 const std::vector<Vec3>& ups) {
    const Vec3 run = points[i] - points[i - 1];
    const float bend = std::acos(std::clamp(dot(unit(ups[i - 1]), unit(ups[i])), -1.0f, 1.0f));
    const float sag = run.length() * bend / 8;
    const int steps = std::max(1, static_cast<int>(std::ceil(run.length() / 0.5f)));
    for (int k = 0; k <= steps; ++k) {
        const float t = static_cast<float>(k) / steps;
        const Vec3 up = unit(ups[i - 1] * (1 - t) + ups[i] * t);
        const Vec3 side = unit(cross(up, run));
        for (float across : {-kSweptRoom, 0.0f, kSweptRoom}) {
            const Vec3 p = points[i - 1] + run * t + side * across;
            ASSERT_TRUE(level_.surfaceNear(p, up, kSweptStep + sag))
                << "no swept road near point " << i << " " << across;
        }
    }
}

// From the ramp's lip at `lip`, the gap to the next point: a straight run-up, a lip of 10 to
// 15 degrees, a modest gap that the line's speed clears and a landing that even a fast car
// makes on the road.
void EveryLevel::expectJumpable(std::size_t lip) const {
    std::vector<Vec3> points = level_.worldLine();
    std::vector<float> d = level_.distances();
    ASSERT_GE(lip, 2u);
    Vec3 ramp = points[lip] - points[lip - 1];
    float angle = std::atan2(ramp.y, horizontal(ramp)) / kDegToRad;
    EXPECT_GE(angle, 10.0f);
    EXPECT_LE(angle, 15.0f);
    float gap = horizontal(points[lip + 1] - points[lip]);
    EXPECT_LE(gap, 18.0f);
    for (std::size_t j = lip; j > 0 && d[lip] - d[j] < 60; --j) {
        EXPECT_LT(headingChange(headingOf(ramp), headingOf(points[j] - points[j - 1])), 1.0f)
            << "the run-up to the ramp at point " << lip << " is straight";
    }
    auto flight = [&](float kmh) {
        float v = kmh / 3.6f;
        float up = v * std::sin(angle * kDegToRad);
        float drop = points[lip].y - points[lip + 1].y;
        float t = (up + std::sqrt(up * up + 2 * kGravity * drop)) / kGravity;
        return v * std::cos(angle * kDegToRad) * t;
    };
    EXPECT_GT(flight(level_.line().speeds[lip]), gap + 5) << "at the line's speed";
    Vec3 landing = points[lip] + flatUnit(ramp) * flight(150);
    std::optional<Ground> g = level_.groundBelow(landing, 10);
    EXPECT_TRUE(g && g->name == "Road") << "landing at 150 km/h from point " << lip;
}

// Whether the road holds the car on the way to or from point i (a loop, a wall, a pipe): there
// the road, not the tyres' grip, takes the car round.
bool heldNear(const TrackWaypoints& line, std::size_t i) {
    return i + 1 < line.held.size() && (line.held[i] || line.held[i + 1]);
}

// The line's speeds ask no more than the tyres give in a curve, and nitro only where the road
// ahead is fast.
TEST_P(EveryLevel, TheSpeedsSuitTheRoad) {
    const TrackWaypoints& line = level_.line();
    std::vector<Vec3> points = level_.worldLine();
    std::vector<Vec3> ups = level_.worldUps();
    std::vector<float> d = level_.distances();
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_GE(line.speeds[i], 40.0f);
        EXPECT_LE(line.speeds[i], 180.0f);
        if (i > 0 && i + 1 < points.size() && !heldNear(line, i)) {
            Vec3 a = points[i - 1] - points[i];
            Vec3 b = points[i + 1] - points[i];
            Vec3 c = points[i + 1] - points[i - 1];
            float twiceArea = std::abs(a.x * b.z - a.z * b.x);
            float radius =
                horizontal(a) * horizontal(b) * horizontal(c) / std::max(twiceArea, 1e-6f) / 2;
            float v = line.speeds[i] / 3.6f;
            // A road banked into the turn adds what gravity gives along it.
            Vec3 inward = (points[i - 1] + points[i + 1]) * 0.5f - points[i];
            float lean = horizontal(inward) > 1e-4f ? dot(ups[i], flatUnit(inward)) / ups[i].y : 0;
            EXPECT_LE(v * v / radius, 6.0f + kGravity * std::max(lean, 0.0f))
                << "cornering at point " << i;
        }
        if (i + 1 < points.size()) {
            float now = line.speeds[i] / 3.6f;
            float next = line.speeds[i + 1] / 3.6f;
            EXPECT_GE(next * next, now * now - 2 * 6.0f * (d[i + 1] - d[i]))
                << "braking in time for point " << i + 1;
        }
        for (std::size_t j = i; line.boost[i] && j < points.size() && d[j] - d[i] < 60; ++j) {
            EXPECT_GE(line.speeds[j], 100.0f) << "nitro at point " << i << " then slow at " << j;
        }
    }
}

// Far apart along the road, two stretches are far apart on the map too; but a road may pass
// over or under itself with headroom, and a loop's way out runs beside its way in, with air
// between the two.
TEST_P(EveryLevel, TheRoadNeverRunsOverItself) {
    std::vector<Vec3> points = level_.worldLine();
    std::vector<Vec3> ups = level_.worldUps();
    std::vector<float> d = level_.distances();
    const std::vector<float>& halfWidths = level_.line().halfWidths;
    for (std::size_t i = 0; i < points.size(); ++i) {
        bool loopBetween = false;
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            loopBetween = loopBetween || ups[j].y < -0.5f;
            const Vec3 apart = points[j] - points[i];
            if (d[j] - d[i] <= 80 || horizontal(apart) > 40.0f || std::abs(apart.y) >= kHeadroom) {
                continue;
            }
            ASSERT_TRUE(loopBetween) << i << " and " << j;
            ASSERT_GT(horizontal(apart), halfWidths[i] + halfWidths[j] + 1.0f)
                << i << " and " << j << " beside a loop";
        }
    }
}

// Falling off anywhere ends in a crash zone soon; driving the line never does.
TEST_P(EveryLevel, CrashZonesCatchEveryFallAndNeverTheDrivingLine) {
    std::vector<Vec3> points = level_.worldLine();
    std::vector<Vec3> side = sides(points);
    std::vector<float> d = level_.distances();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Over a loop or a wall the fall is measured from the road at its foot.
        float foot = points[i].y;
        for (std::size_t j = 0; j < points.size(); ++j) {
            if (std::abs(d[j] - d[i]) < 100) {
                foot = std::min(foot, points[j].y);
            }
        }
        for (float across : {-12.0f, 0.0f, 12.0f}) {
            std::optional<float> depth = level_.crashDepthBelow(points[i] + side[i] * across);
            ASSERT_TRUE(depth.has_value()) << "nothing to catch a fall near point " << i;
            EXPECT_GT(*depth, 2.0f);
            EXPECT_LT(*depth - (points[i].y - foot), 40.0f) << "near point " << i;
        }
        if (i > 0) {
            for (Vec3 p : samples(points[i - 1], points[i])) {
                ASSERT_FALSE(level_.inCrashZone(p + Vec3{0, 1, 0})) << "at point " << i;
            }
        }
    }
}

// What the car has to drive through spans the road; what it picks up stands on it; hurdles
// leave room under them.
TEST_P(EveryLevel, MarkersSitWhereTheCarGoes) {
    std::vector<Vec3> points = level_.worldLine();
    std::vector<Vec3> side = sides(points);
    auto crossed = [&](const GameObject& gate, float across) {
        const Box& box = level_.triggerBox(gate);
        for (std::size_t i = 1; i < points.size(); ++i) {
            for (Vec3 p : beside(points, side, i, across)) {
                if (box.contains(p + Vec3{0, 1, 0})) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const char* tag : {"checkpoint", "Finish", "Enabler"}) {
        for (const GameObject* gate : level_.tagged(tag)) {
            for (float across : {-2.0f, 0.0f, 2.0f}) {
                EXPECT_TRUE(crossed(*gate, across)) << tag << " " << across;
            }
        }
    }
    for (const char* tag : {"NOS", "Coins"}) {
        for (const GameObject* item : level_.tagged(tag)) {
            Vec3 p = item->transform().position();
            std::optional<Ground> g = level_.groundBelow(p);
            ASSERT_TRUE(g && g->name == "Road") << tag;
            EXPECT_LT(p.y - g->height, 1.5f) << tag;
        }
    }
    for (const GameObject* hurdle : level_.with<HurdleMover>()) {
        ASSERT_FALSE(hurdle->GetComponent<BoxCollider>()->isTrigger);
        Vec3 p = hurdle->transform().position();
        std::optional<Ground> g = level_.groundBelow(p - Vec3{0, 3.0f, 0});
        ASSERT_TRUE(g.has_value());
        float underside = p.y - hurdle->transform().localScale().y * 0.5f;
        EXPECT_GT(underside - g->height, 2.5f) << "a car fits under the hurdle";
    }
}

std::string levelName(const ::testing::TestParamInfo<std::tuple<int, int>>& level) {
    return std::string(kSets[std::get<0>(level.param)].name) + "_" +
           std::to_string(std::get<1>(level.param));
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel,
                         ::testing::Combine(::testing::Range(0, 2),
                                            ::testing::Range(0, kLevelsPerSet)),
                         levelName);

TEST(LevelSetTest, TracksGrowLongerWithTheLevel) {
    for (const TrackSet& set : kSets) {
        SCOPED_TRACE(set.name);
        float previous = 0;
        for (int index = 0; index < kLevelsPerSet; ++index) {
            Level level(set.build, index);
            float length = level.along(level.only("Finish").transform().position());
            EXPECT_GT(length, previous) << "level " << index;
            previous = length;
            if (index == 0) {
                EXPECT_NEAR(length, set.firstLength, set.firstLength * 0.15f);
            }
            if (index == kLevelsPerSet - 1) {
                EXPECT_NEAR(length, set.lastLength, set.lastLength * 0.15f);
            }
        }
    }
}

// The first level of each set shows every kind of marker the race knows, with the speed zone
// just before the finish so a car slowed by it still gets there.
// A GT road raised above the ground has walls on both its edges, so a car that slides wide
// stays on it; the first level's hill leaves the road a few metres up to the finish.
TEST(LevelSetTest, RaisedGtRoadHasWallsOnBothEdges) {
    Level level(&buildGtLevel, 0);
    const std::vector<Vec3> points = level.worldLine();
    const std::vector<Vec3> side = sides(points);
    const float groundLevel = points.front().y;
    int raised = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i - 1].y - groundLevel < 1.0f || points[i].y - groundLevel < 1.0f) {
            continue;
        }
        ++raised;
        const float halfWidth = level.line().halfWidths[i];
        for (float across : {-halfWidth - 0.2f, halfWidth + 0.2f}) {
            const Vec3 edge =
                (points[i - 1] + points[i]) * 0.5f + flatUnit(side[i - 1] + side[i]) * across;
            const std::optional<Ground> top = level.groundBelow(edge);
            ASSERT_TRUE(top && top->name == "Barrier") << "point " << i << " " << across;
            EXPECT_NEAR(top->height - edge.y, 1.0f, 0.1f) << "point " << i;
        }
    }
    EXPECT_GT(raised, 5);
    EXPECT_TRUE(Level(&buildImpossibleLevel, 0).named("Barrier").empty());
}

// Off the road a GT car is on grass that ends at a fence all round: it can always drive back.
TEST(LevelSetTest, GtGroundIsFencedAllRound) {
    for (int index = 0; index < kLevelsPerSet; ++index) {
        Level level(&buildGtLevel, index);
        ASSERT_EQ(level.named("Ground").size(), 1u);
        const GameObject& ground = *level.named("Ground")[0];
        const Mat4 toWorld = ground.transform().localToWorld();
        const Vec3 half = ground.GetComponent<BoxCollider>()->size * 0.5f;
        const float grass = toWorld.transformPoint({0, half.y, 0}).y;
        for (Vec3 edge : {Vec3{half.x, 0, 0}, Vec3{-half.x, 0, 0}, Vec3{0, 0, half.z},
                          Vec3{0, 0, -half.z}, Vec3{half.x, 0, half.z}}) {
            const Vec3 above = toWorld.transformPoint(edge + Vec3{0, half.y + 1.0f, 0});
            const std::optional<Ground> top = level.groundBelow(above);
            ASSERT_TRUE(top && top->name == "GroundFence") << "level " << index;
            EXPECT_GT(top->height - grass, 1.0f) << "level " << index;
        }
    }
}

TEST(LevelSetTest, TheFirstLevelHoldsEveryKindOfMarker) {
    for (const TrackSet& set : kSets) {
        SCOPED_TRACE(set.name);
        Level level(set.build, 0);
        for (const char* tag :
             {"NOS", "Coins", "checkpoint", "Finish", "gameover", "Enabler", "FinishCameraPos"}) {
            EXPECT_FALSE(level.tagged(tag).empty()) << tag;
        }
        EXPECT_FALSE(level.with<SpeedBracker>().empty());
        EXPECT_FALSE(level.with<HurdleMover>().empty());
        for (const GameObject* marker : level.with<SpeedBracker>()) {
            EXPECT_TRUE(marker->GetComponent<BoxCollider>()->isTrigger);
        }
        ASSERT_EQ(level.named("TriggerEnter").size(), 1u);
        ASSERT_EQ(level.named("TriggerExit").size(), 1u);
        float enter = level.along(level.named("TriggerEnter")[0]->transform().position());
        float exit = level.along(level.named("TriggerExit")[0]->transform().position());
        float finish = level.along(level.only("Finish").transform().position());
        EXPECT_NEAR(exit - enter, 60.0f, 10.0f);
        EXPECT_GT(finish, exit);
        EXPECT_LT(finish - exit, 60.0f);
    }
}

}  // namespace
}  // namespace cs

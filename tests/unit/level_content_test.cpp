#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "race/TrackMarkers.h"
#include "race/TrackWaypoints.h"
#include "scenes/levels/LevelContent.h"

namespace cs {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kGravity = 9.81f;
constexpr float kStep = 0.05f;  // what the road may rise or fall under a wheel, metres

using BuildLevel = void (*)(GameObject&, int);

struct LevelSet {
    const char* name;
    BuildLevel build;
    float firstLength;  // spawn to finish
    float lastLength;
};
const LevelSet kSets[] = {{"GT", &buildGtLevel, 600, 1500},
                          {"Impossible", &buildImpossibleLevel, 500, 1300}};

// Where the race might place a root before its level is built, and move it to after: far out
// and turned.
constexpr Vec3 kBuiltAt{-700, 12, 300};
constexpr float kBuiltYaw = -20;
constexpr Vec3 kMovedTo{2500, -30, -1800};
constexpr float kMovedYaw = 35;

float horizontal(Vec3 v) {
    return std::hypot(v.x, v.z);
}
float headingOf(Vec3 v) {
    return std::atan2(v.x, v.z) / kDegToRad;
}
float headingChange(float from, float to) {
    return std::abs(std::remainder(to - from, 360.0f));
}
Vec3 flatUnit(Vec3 v) {
    float length = horizontal(v);
    return {v.x / length, 0, v.z / length};
}

// A box of the level in the unit box's coordinates, [-0.5, 0.5] on each axis.
struct Box {
    Mat4 toBox;
    Mat4 toWorld;
    const GameObject* object;
    Vec3 centre;
    float radius = 0;  // from the centre, reaching every corner

    explicit Box(const GameObject& o) : object(&o) {
        const auto& collider = *o.GetComponent<BoxCollider>();
        toWorld = o.transform().localToWorld() * Mat4::translation(collider.center) *
                  Mat4::scale(collider.size);
        toBox = toWorld.inverse();
        centre = toWorld.transformPoint({});
        radius = (toWorld.transformPoint({0.5f, 0.5f, 0.5f}) - centre).length() +
                 (toWorld.transformPoint({0.5f, -0.5f, -0.5f}) - centre).length();
    }
    bool near(Vec3 p) const { return horizontal(p - centre) <= radius; }
    bool contains(Vec3 p) const {
        Vec3 q = toBox.transformPoint(p);
        return std::abs(q.x) <= 0.5f && std::abs(q.y) <= 0.5f && std::abs(q.z) <= 0.5f;
    }
    // How far a ray from `from` straight down travels before it meets the box.
    std::optional<float> dropTo(Vec3 from, float reach) const {
        Vec3 o = toBox.transformPoint(from);
        Vec3 d = toBox.transformPoint(from - Vec3{0, 1, 0}) - o;
        float enter = 0;
        float leave = reach;
        for (auto [origin, dir] : {std::pair{o.x, d.x}, {o.y, d.y}, {o.z, d.z}}) {
            if (std::abs(dir) < 1e-9f) {
                if (std::abs(origin) > 0.5f) {
                    return std::nullopt;
                }
                continue;
            }
            float a = (-0.5f - origin) / dir;
            float b = (0.5f - origin) / dir;
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        }
        return enter <= leave ? std::optional(enter) : std::nullopt;
    }
};

struct Ground {
    float height;
    std::string name;
};

// One level, built in a scene of its own and moved afterwards, as the race does with its roots.
class Level {
  public:
    Level(BuildLevel build, int index) {
        engine_.scenes().registerScene("Race", [this, build, index](Scene& scene) {
            root_ = &scene.createObject("levels" + std::to_string(index));
            place(kBuiltAt, kBuiltYaw);
            build(*root_, index);
            place(kMovedTo, kMovedYaw);
        });
        engine_.scenes().LoadScene("Race");
        engine_.step();
        visit(*root_, [this](const GameObject& o) {
            const auto* box = o.GetComponent<BoxCollider>();
            if (box != nullptr) {
                (box->isTrigger ? triggers_ : solids_).emplace_back(o);
            }
        });
    }

    Engine& engine() { return engine_; }
    const GameObject& root() const { return *root_; }

    std::vector<const GameObject*> find(const std::function<bool(const GameObject&)>& test) const {
        std::vector<const GameObject*> found;
        visit(*root_, [&](const GameObject& o) {
            if (test(o)) {
                found.push_back(&o);
            }
        });
        return found;
    }
    std::vector<const GameObject*> tagged(std::string_view tag) const {
        return find([tag](const GameObject& o) { return o.compareTag(tag); });
    }
    std::vector<const GameObject*> named(std::string_view name) const {
        return find([name](const GameObject& o) { return o.name() == name; });
    }
    template <class T>
    std::vector<const GameObject*> with() const {
        return find([](const GameObject& o) { return o.GetComponent<T>() != nullptr; });
    }
    const GameObject& only(std::string_view tag) const { return *tagged(tag).at(0); }

    const TrackWaypoints& line() const {
        return *root_->findChild("Waypoints")->GetComponent<TrackWaypoints>();
    }
    std::vector<Vec3> worldLine() const {
        std::vector<Vec3> points;
        for (std::size_t i = 0; i < line().size(); ++i) {
            points.push_back(line().worldPoint(i));
        }
        return points;
    }
    // Distances along the driving line, point by point.
    std::vector<float> distances() const {
        std::vector<Vec3> points = worldLine();
        std::vector<float> d{0};
        for (std::size_t i = 1; i < points.size(); ++i) {
            d.push_back(d.back() + (points[i] - points[i - 1]).length());
        }
        return d;
    }
    // How far along the driving line the point nearest (seen from above) to `p` lies.
    float along(Vec3 p) const {
        std::vector<Vec3> points = worldLine();
        std::vector<float> d = distances();
        float best = 1e9f;
        float at = 0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            Vec3 run = points[i] - points[i - 1];
            Vec3 to = p - points[i - 1];
            float t = std::clamp((run.x * to.x + run.z * to.z) / (run.x * run.x + run.z * run.z),
                                 0.0f, 1.0f);
            float miss = horizontal(to - run * t);
            if (miss < best) {
                best = miss;
                at = d[i - 1] + (d[i] - d[i - 1]) * t;
            }
        }
        return at;
    }

    // The first solid surface below `p`, looking from 2.5 m above it (under a hurdle's bar).
    std::optional<Ground> groundBelow(Vec3 p, float reach = 5.0f) const {
        Vec3 from = p + Vec3{0, 2.5f, 0};
        std::optional<Ground> best;
        float nearest = reach + 2.5f;
        for (const Box& box : solids_) {
            if (!box.near(p)) {
                continue;
            }
            std::optional<float> drop = box.dropTo(from, nearest);
            if (drop && *drop < nearest) {
                nearest = *drop;
                best = Ground{from.y - *drop, box.object->name()};
            }
        }
        return best;
    }
    bool onRoad(Vec3 p) const {
        std::optional<Ground> g = groundBelow(p);
        return g && g->name == "Road" && std::abs(g->height - p.y) <= kStep;
    }
    // How far the road reaches to the side `side` (a unit vector) of `p`.
    float reach(Vec3 p, Vec3 side) const {
        float out = 0;
        while (out < 12 && onRoad(p + side * (out + 0.25f))) {
            out += 0.25f;
        }
        return out;
    }
    // The crash zone a car falling from `p` lands in: how far down its top is.
    std::optional<float> crashDepthBelow(Vec3 p) const {
        std::optional<float> depth;
        for (const Box& zone : triggers_) {
            if (!zone.object->compareTag("gameover")) {
                continue;
            }
            Vec3 q = zone.toBox.transformPoint(p);
            if (std::abs(q.x) <= 0.5f && std::abs(q.z) <= 0.5f && q.y > 0.5f) {
                float top = zone.toWorld.transformPoint({q.x, 0.5f, q.z}).y;
                depth = std::min(depth.value_or(1e9f), p.y - top);
            }
        }
        return depth;
    }
    const Box& triggerBox(const GameObject& trigger) const {
        return *std::find_if(triggers_.begin(), triggers_.end(),
                             [&](const Box& box) { return box.object == &trigger; });
    }
    bool inCrashZone(Vec3 p) const {
        return std::any_of(triggers_.begin(), triggers_.end(), [&](const Box& box) {
            return box.object->compareTag("gameover") && box.contains(p);
        });
    }

  private:
    void place(Vec3 position, float yaw) {
        root_->transform().setPosition(position);
        root_->transform().setRotation(Quat::axisAngle({0, 1, 0}, yaw));
    }
    static void visit(const GameObject& o, const std::function<void(const GameObject&)>& fn) {
        fn(o);
        for (const auto& child : o.children()) {
            visit(*child, fn);
        }
    }

    Engine engine_;
    GameObject* root_ = nullptr;
    std::vector<Box> solids_;
    std::vector<Box> triggers_;
};

// Every level of both sets, one by one.
class EveryLevel : public ::testing::TestWithParam<std::tuple<int, int>> {
  protected:
    EveryLevel() : level_(set().build, index()) {}
    const LevelSet& set() const { return kSets[std::get<0>(GetParam())]; }
    int index() const { return std::get<1>(GetParam()); }
    bool sky() const { return std::get<0>(GetParam()) == 1; }

    // Points every half metre from a to b.
    static std::vector<Vec3> samples(Vec3 a, Vec3 b) {
        int n = std::max(1, static_cast<int>(std::ceil(horizontal(b - a) / 0.5f)));
        std::vector<Vec3> points;
        for (int k = 0; k <= n; ++k) {
            points.push_back(a + (b - a) * (static_cast<float>(k) / n));
        }
        return points;
    }
    // The line's sideways direction at each point (towards +X of the road), halfway between
    // those of the stretches either side, so a line beside it rounds the outside of a bend.
    static std::vector<Vec3> sides(const std::vector<Vec3>& points) {
        std::vector<Vec3> normals;
        for (std::size_t i = 1; i < points.size(); ++i) {
            Vec3 run = points[i] - points[i - 1];
            normals.push_back(flatUnit({run.z, 0, -run.x}));
        }
        std::vector<Vec3> out{normals.front()};
        for (std::size_t i = 1; i < normals.size(); ++i) {
            out.push_back(flatUnit(normals[i - 1] + normals[i]));
        }
        out.push_back(normals.back());
        return out;
    }
    // Points every half metre along the line from point i - 1 to point i, `across` beside it.
    static std::vector<Vec3> beside(const std::vector<Vec3>& points, const std::vector<Vec3>& side,
                                    std::size_t i, float across) {
        return samples(points[i - 1] + side[i - 1] * across, points[i] + side[i] * across);
    }
    // No road under the middle of a to b: a gap to jump.
    bool isGap(Vec3 a, Vec3 b) const {
        std::vector<Vec3> middle = samples(a, b);
        return std::none_of(middle.begin() + 1, middle.end() - 1, [&](Vec3 p) {
            std::optional<Ground> g = level_.groundBelow(p);
            return g && std::abs(g->height - p.y) < 0.5f;
        });
    }
    void expectJumpable(std::size_t lip) const;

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
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (isGap(points[i - 1], points[i])) {
            expectJumpable(i - 1);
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
    EXPECT_LE(gap, 15.0f);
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

// The line's speeds ask no more than the tyres give in a curve, and nitro only where the road
// ahead is fast.
TEST_P(EveryLevel, TheSpeedsSuitTheRoad) {
    const TrackWaypoints& line = level_.line();
    std::vector<Vec3> points = level_.worldLine();
    std::vector<float> d = level_.distances();
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_GE(line.speeds[i], 40.0f);
        EXPECT_LE(line.speeds[i], 180.0f);
        if (i > 0 && i + 1 < points.size()) {
            Vec3 a = points[i - 1] - points[i];
            Vec3 b = points[i + 1] - points[i];
            Vec3 c = points[i + 1] - points[i - 1];
            float twiceArea = std::abs(a.x * b.z - a.z * b.x);
            float radius =
                horizontal(a) * horizontal(b) * horizontal(c) / std::max(twiceArea, 1e-6f) / 2;
            float v = line.speeds[i] / 3.6f;
            EXPECT_LE(v * v / radius, 6.0f) << "cornering at point " << i;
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

TEST_P(EveryLevel, TheRoadNeverRunsOverItself) {
    std::vector<Vec3> points = level_.worldLine();
    std::vector<float> d = level_.distances();
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if (d[j] - d[i] > 80) {
                ASSERT_GT(horizontal(points[j] - points[i]), 40.0f) << i << " and " << j;
            }
        }
    }
}

// Falling off anywhere ends in a crash zone soon; driving the line never does.
TEST_P(EveryLevel, CrashZonesCatchEveryFallAndNeverTheDrivingLine) {
    std::vector<Vec3> points = level_.worldLine();
    std::vector<Vec3> side = sides(points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (float across : {-12.0f, 0.0f, 12.0f}) {
            std::optional<float> depth = level_.crashDepthBelow(points[i] + side[i] * across);
            ASSERT_TRUE(depth.has_value()) << "nothing to catch a fall near point " << i;
            EXPECT_GT(*depth, 2.0f);
            EXPECT_LT(*depth, 40.0f);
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
    for (const LevelSet& set : kSets) {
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
TEST(LevelSetTest, TheFirstLevelHoldsEveryKindOfMarker) {
    for (const LevelSet& set : kSets) {
        SCOPED_TRACE(set.name);
        Level level(set.build, 0);
        for (const char* tag : {"NOS", "Gift", "Coins", "checkpoint", "Finish", "gameover",
                                "Enabler", "FinishCameraPos"}) {
            EXPECT_FALSE(level.tagged(tag).empty()) << tag;
        }
        EXPECT_FALSE(level.with<SpeedBracker>().empty());
        EXPECT_FALSE(level.with<GiftCollector>().empty());
        EXPECT_FALSE(level.with<HurdleMover>().empty());
        for (const GameObject* marker : level.with<SpeedBracker>()) {
            EXPECT_TRUE(marker->GetComponent<BoxCollider>()->isTrigger);
        }
        for (const GameObject* gift : level.tagged("Gift")) {
            EXPECT_TRUE(gift->GetComponent<BoxCollider>()->isTrigger);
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

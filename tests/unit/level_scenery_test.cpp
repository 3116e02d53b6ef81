// The scenery a level is dressed in: made from its road, it keeps out of the space a car drives
// through on every shipped level, collides with nothing, is the same on every build and is
// built only where a window draws the world.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/host/LevelFiles.h"
#include "engine/MeshCollider.h"
#include "engine/Physics.h"
#include "engine/TriangleMesh.h"
#include "race/TrackWaypoints.h"
#include "scenes/levels/LevelLibrary.h"
#include "unit/level_text.h"

namespace cs {
namespace {

constexpr float kCarHeadroom = 5.5f;  // over the road, kept clear
constexpr float kBesideRoad = 40.0f;  // how far from the road's edge scenery counts as beside it

std::vector<const TriangleMesh*> sceneryOf(const GameObject& root) {
    std::vector<MeshRenderer*> renderers;
    root.findChild("Scenery")->GetComponentsInChildren(renderers);
    std::vector<const TriangleMesh*> meshes;
    for (const MeshRenderer* renderer : renderers) {
        meshes.push_back(renderer->triangles.get());
    }
    return meshes;
}

// The driving line's segments bucketed on a grid seen from above.
class RoadNear {
  public:
    explicit RoadNear(const TrackWaypoints& line) : line_(line) {}

    struct Where {
        float outside = 1e9f;  // metres past the nearest edge seen from above
        float height = 0;      // of the road there
    };
    // The segment nearest `p` from above.
    Where at(Vec3 p) const {
        Where best;
        for (std::size_t i = 1; i < line_.size(); ++i) {
            const Vec3 a = line_.points[i - 1], b = line_.points[i];
            const float ex = b.x - a.x, ez = b.z - a.z;
            const float span = ex * ex + ez * ez;
            float t = span > 0 ? ((p.x - a.x) * ex + (p.z - a.z) * ez) / span : 0;
            t = std::fmin(std::fmax(t, 0.0f), 1.0f);
            const float dx = p.x - a.x - ex * t, dz = p.z - a.z - ez * t;
            const float outside = std::sqrt(dx * dx + dz * dz) - line_.halfWidths[i];
            if (outside < best.outside) {
                best = {outside, a.y + (b.y - a.y) * t};
            }
        }
        return best;
    }

  private:
    const TrackWaypoints& line_;
};

struct Census {
    int overRoad = 0;  // vertices in the space over the road a car drives through
    int beside = 0;    // vertices beside the road
    int below = 0;     // vertices under the road (pillars)
};

Census censusOf(const GameObject& root) {
    const auto& line = *root.findChild("Waypoints")->GetComponent<TrackWaypoints>();
    const RoadNear road(line);
    Census census;
    for (const TriangleMesh* mesh : sceneryOf(root)) {
        // Every third vertex: each face's first corner, which is enough to find a prop.
        for (std::size_t i = 0; i < mesh->positions.size(); i += 3) {
            const Vec3 p = mesh->positions[i];
            const RoadNear::Where where = road.at(p);
            if (where.outside > kBesideRoad) {
                continue;
            }
            if (where.outside > 0.5f) {
                ++census.beside;
            } else if (p.y < where.height - 0.2f) {
                ++census.below;
            } else if (p.y < where.height + kCarHeadroom) {
                ++census.overRoad;
            }
        }
    }
    return census;
}

class LevelScenery : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string problem;
        levels = loadShippedLevels(problem);
        ASSERT_NE(levels, nullptr) << problem;
    }
    std::shared_ptr<const LevelLibrary> levels;
};

TEST_F(LevelScenery, StaysOutOfTheRoadsSpaceAndDressesBesideOrBelowItOnEveryLevel) {
    for (const LevelSet set : {LevelSet::Gt, LevelSet::Impossible}) {
        for (int index = 0; index < kLevelCount; ++index) {
            Engine engine;
            engine.rendering().drawsWorld = true;
            const GameObject& root = test::loadBuiltLevel(engine, levels->level(set, index));
            const Census census = censusOf(root);
            const std::string level =
                (set == LevelSet::Gt ? "gt " : "impossible ") + std::to_string(index + 1);
            EXPECT_EQ(census.overRoad, 0) << level;
            if (set == LevelSet::Gt) {
                EXPECT_GT(census.beside, 300) << level << ": trees, rocks and stands";
            } else {
                EXPECT_GT(census.below, 20) << level << ": pillars under the deck";
            }
        }
    }
}

TEST_F(LevelScenery, CollidesWithNothingAndIsTheSameOnEveryBuild) {
    Engine first, second;
    first.rendering().drawsWorld = second.rendering().drawsWorld = true;
    const GameObject& a = test::loadBuiltLevel(first, levels->level(LevelSet::Gt, 0));
    const GameObject& b = test::loadBuiltLevel(second, levels->level(LevelSet::Gt, 0));
    std::vector<Collider*> colliders;
    a.findChild("Scenery")->GetComponentsInChildren(colliders);
    EXPECT_TRUE(colliders.empty());
    const auto meshesA = sceneryOf(a);
    const auto meshesB = sceneryOf(b);
    ASSERT_EQ(meshesA.size(), 2u);  // the scenery and its finer part
    ASSERT_EQ(meshesB.size(), 2u);
    for (std::size_t m = 0; m < meshesA.size(); ++m) {
        ASSERT_EQ(meshesA[m]->positions.size(), meshesB[m]->positions.size());
        EXPECT_EQ(meshesA[m]->positions, meshesB[m]->positions);
    }
}

TEST_F(LevelScenery, IsLeftOutWhereNoWindowDrawsTheWorld) {
    Engine engine;
    const GameObject& root = test::loadBuiltLevel(engine, levels->level(LevelSet::Gt, 0));
    EXPECT_EQ(root.findChild("Scenery"), nullptr);
}

}  // namespace
}  // namespace cs

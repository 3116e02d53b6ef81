// A level with swept pieces between its slabs: each is laid as a mesh the car collides with, the
// driving line runs on through it without a break, knows where the road holds the car, and what
// is placed on a loop's top stands on the road's side of it, upside down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "engine/Engine.h"
#include "engine/MeshCollider.h"
#include "engine/Rendering.h"
#include "engine/Scene.h"
#include "race/TrackWaypoints.h"
#include "unit/level_text.h"

namespace cs {
namespace {

// A straight, a loop, a banked right-hand quarter turn, a pipe and the run-off; a coin line
// over the loop's top.
constexpr const char* kLevel = R"({
  "style": {"set": "impossible", "width": 10, "surfaceHeight": 40, "thickness": 0.8,
            "colours": {"road": [0.2, 0.4, 0.8], "ramp": [1, 0.5, 0.1]},
            "crashFloor": {"depth": 30, "margin": 300}},
  "road": {"apron": 10, "pieces": [
    {"type": "straight", "length": 40},
    {"type": "loop", "length": 100},
    {"type": "bank", "turn": 90, "radius": 60, "bank": 20},
    {"type": "pipe", "length": 60, "radius": 6},
    {"type": "straight", "length": 80}]},
  "spawn": {"at": 0, "height": 1},
  "placements": [{"type": "coins", "at": 86, "count": 3, "spacing": 4}],
  "finish": {"at": 300, "camera": {"along": 15, "across": 8, "up": 4, "lookUp": 1}}
})";

class SweptLevel : public ::testing::Test {
  protected:
    SweptLevel() : root(&test::loadBuiltLevel(engine, test::levelFromText(kLevel))) {
        line = root->findChild("Waypoints")->GetComponent<TrackWaypoints>();
    }
    std::vector<GameObject*> named(const std::string& group, const std::string& name) const {
        std::vector<GameObject*> found;
        for (const auto& child : root->findChild(group)->children()) {
            if (child->name() == name) {
                found.push_back(child.get());
            }
        }
        return found;
    }

    Engine engine;
    GameObject* root;
    TrackWaypoints* line = nullptr;
};

TEST_F(SweptLevel, EachSweptPieceIsAMeshTheCarCollidesWith) {
    const std::vector<GameObject*> surfaces = named("Track", "RoadSurface");
    ASSERT_EQ(surfaces.size(), 3u);
    for (const GameObject* surface : surfaces) {
        const auto* collider = surface->GetComponent<MeshCollider>();
        ASSERT_NE(collider, nullptr);
        ASSERT_NE(collider->mesh, nullptr);
        EXPECT_GT(collider->mesh->triangleCount(), 100u);
        EXPECT_EQ(surface->GetComponent<MeshRenderer>()->triangles, collider->mesh);
    }
}

TEST_F(SweptLevel, TheDrivingLineRunsOnThroughTheLoopUnbroken) {
    ASSERT_GT(line->size(), 10u);
    float top = 0;
    std::size_t held = 0;
    for (std::size_t i = 1; i < line->size(); ++i) {
        EXPECT_LT((line->points[i] - line->points[i - 1]).length(), 20.5f) << i;
        EXPECT_FALSE(line->gaps[i]) << i;
        top = std::max(top, line->points[i].y);
        held += line->held[i] ? 1 : 0;
    }
    EXPECT_GT(top, 40.0f + 20.0f);  // over the loop's top
    EXPECT_GT(held, 10u);           // round the loop and through the pipe
    EXPECT_FALSE(line->held[1]);    // not on the slab straight
}

TEST_F(SweptLevel, TheRoadGoesOnWhereTheBankTurnedIt) {
    // Past the quarter turn the run-off heads +X, as level as the road it left.
    const Vec3 last = line->points.back();
    const Vec3 before = line->points[line->size() - 2];
    const Vec3 way = last - before;
    EXPECT_NEAR(std::atan2(way.x, way.z) * 180.0f / 3.14159265f, 90.0f, 1.0f);
    EXPECT_NEAR(last.y, 40.0f, 0.05f);
}

TEST_F(SweptLevel, CoinsOnTheLoopsTopHangUnderTheRoad) {
    const std::vector<GameObject*> coins = named("Pickups", "Coin");
    ASSERT_EQ(coins.size(), 3u);
    float top = 0;
    for (std::size_t i = 0; i < line->size(); ++i) {
        top = std::max(top, line->points[i].y);
    }
    for (const GameObject* coin : coins) {
        const float y = coin->transform().localPosition().y;
        EXPECT_LT(y, top - 0.3f);
        EXPECT_GT(y, top - 3.0f);
    }
}

}  // namespace
}  // namespace cs

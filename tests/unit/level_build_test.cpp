// A level built from its description: what is placed beside the centre line stands there, a
// spawn further down the road faces along it, and a stunt zone over a ramp belongs to it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "race/TrackMarkers.h"
#include "unit/level_text.h"

namespace cs {
namespace {

// A straight, a right-hand quarter turn, a jump, and the run-off.
constexpr const char* kLevel = R"({
  "style": {"set": "impossible", "width": 8, "surfaceHeight": 40, "thickness": 0.8,
            "colours": {"road": [0.2, 0.4, 0.8], "ramp": [1, 0.5, 0.1]},
            "crashFloor": {"depth": 30, "margin": 300}},
  "road": {"apron": 10, "pieces": [
    {"type": "straight", "length": 50},
    {"type": "curve", "turn": 90, "radius": 40},
    {"type": "jump", "gap": 10},
    {"type": "straight", "length": 80}]},
  "spawn": {"at": 60, "height": 1},
  "placements": [
    {"type": "coins", "at": 10, "across": 2.5, "count": 3, "spacing": 5},
    {"type": "stunt", "at": 120.8},
    {"type": "nitro", "at": 30, "across": -3}],
  "finish": {"at": 200, "camera": {"along": 15, "across": 8, "up": 4, "lookUp": 1}}
})";

class BuiltLevel : public ::testing::Test {
  protected:
    BuiltLevel() : root(&test::loadBuiltLevel(engine, test::levelFromText(kLevel))) {}
    std::vector<GameObject*> named(const std::string& name) const {
        std::vector<GameObject*> found;
        for (const auto& group : root->children()) {
            for (const auto& child : group->children()) {
                if (child->name() == name) {
                    found.push_back(child.get());
                }
            }
        }
        return found;
    }

    Engine engine;
    GameObject* root;
};

TEST_F(BuiltLevel, PlacesBesideTheCentreLineByTheirOffset) {
    const std::vector<GameObject*> coins = named("Coin");
    ASSERT_EQ(coins.size(), 3u);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const Vec3 at = coins[i]->transform().localPosition();
        EXPECT_NEAR(at.x, 2.5f, 1e-4f) << i;  // right of a road heading +Z is +X
        EXPECT_NEAR(at.z, 10.0f + 5.0f * static_cast<float>(i), 1e-4f) << i;
    }
    const std::vector<GameObject*> nitro = named("Nitro");
    ASSERT_EQ(nitro.size(), 1u);
    EXPECT_NEAR(nitro[0]->transform().localPosition().x, -3.0f, 1e-4f);
}

TEST_F(BuiltLevel, ASpawnInABendFacesAlongTheRoad) {
    const GameObject* spawn = root->findChild("SpawnPoint");
    ASSERT_NE(spawn, nullptr);
    const Vec3 position = spawn->transform().localPosition();
    const Vec3 facing = spawn->transform().localRotation().rotate({0, 0, 1});
    // 10 m into a bend of 40 m radius, 14.3 degrees round to the right; the bend is laid in
    // slabs 7.5 degrees apart and the spawn faces along the one it stands on.
    EXPECT_NEAR(position.y, 41.0f, 1e-3f);
    EXPECT_GT(position.x, 1.0f);
    EXPECT_NEAR(std::atan2(facing.x, facing.z) * 180.0f / 3.14159265f, 14.3f, 4.0f);
}

TEST_F(BuiltLevel, AStuntZoneOverARampBelongsToIt) {
    const std::vector<GameObject*> zones = named("StuntZone");
    ASSERT_EQ(zones.size(), 1u);
    const GameObject* ramp = root->findChild("Track")->findChild("Ramp");
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(zones[0]->GetComponent<StuntEnabler>()->stunt.get(), ramp);
}

}  // namespace
}  // namespace cs

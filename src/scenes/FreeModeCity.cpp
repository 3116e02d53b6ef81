// The free-drive city: a square of four streets each way around nine blocks, walled in.
#include <array>

#include "engine/Scene.h"
#include "scenes/FreeModeScene.h"
#include "scenes/levels/TrackKit.h"
#include "scenes/scenery/CityDressing.h"

namespace cs {

namespace {

constexpr float kStreetWidth = 14.0f;
constexpr std::array<float, 4> kStreets{-111, -37, 37, 111};  // street centres, along x and z
constexpr std::array<float, 3> kBlocks{-74, 0, 74};           // block centres between them
constexpr float kBuildingSide = 52.0f;                        // a 60 m block less its pavement
constexpr float kCityEdge = 118.0f;                           // the outer streets' outer kerb
constexpr float kWallHeight = 3.0f;
constexpr std::array<float, 9> kBuildingHeights{18, 30, 12, 24, 8, 36, 15, 27, 21};

constexpr Color kPavement{0.55f, 0.55f, 0.52f, 1};
constexpr Color kAsphalt{0.22f, 0.22f, 0.24f, 1};
constexpr std::array<Color, 4> kBuildings{{{0.78f, 0.52f, 0.40f, 1},
                                           {0.86f, 0.80f, 0.66f, 1},
                                           {0.56f, 0.66f, 0.68f, 1},
                                           {0.70f, 0.62f, 0.56f, 1}}};
constexpr Color kWall{0.4f, 0.38f, 0.36f, 1};

// Where a car starts: the right-hand lane of the street at x = -37, facing up it (+z).
constexpr Vec3 kSpawn{-33.5f, 1.0f, -100.0f};

struct GiftSpot {
    Vec3 position;  // the box's centre: it stands on the road
    float heading;
};
// Beside the lanes of three streets; the first stands straight up the starting lane.
constexpr std::array<GiftSpot, 3> kGiftSpots{{
    {{-32.0f, 1.0f, -10.0f}, 0.0f},
    {{10.0f, 1.0f, 32.0f}, 90.0f},
    {{42.0f, 1.0f, -74.0f}, 45.0f},
}};

// Paint on the ground, no collider: streets are driven on the ground itself.
void addStrip(GameObject& parent, Vec3 centre, Vec3 size) {
    GameObject& strip = parent.createChild("Street");
    strip.transform().setLocalPosition(centre);
    strip.transform().setLocalScale(size);
    paint(strip, kAsphalt);
}

void buildGround(GameObject& city) {
    const float side = 2 * kCityEdge + 4;
    addSolidBox(city, "Ground", {{0, -0.5f, 0}, {}, {side, 1, side}}, kPavement);
    const float length = 2 * kCityEdge;
    for (float at : kStreets) {
        addStrip(city, {at, 0.01f, 0}, {kStreetWidth, 0.02f, length});
        addStrip(city, {0, 0.01f, at}, {length, 0.02f, kStreetWidth});
    }
    const float wall = kCityEdge + 0.5f;
    const float y = kWallHeight * 0.5f;
    addSolidBox(city, "Wall", {{wall, y, 0}, {}, {1, kWallHeight, side}}, kWall);
    addSolidBox(city, "Wall", {{-wall, y, 0}, {}, {1, kWallHeight, side}}, kWall);
    addSolidBox(city, "Wall", {{0, y, wall}, {}, {side, kWallHeight, 1}}, kWall);
    addSolidBox(city, "Wall", {{0, y, -wall}, {}, {side, kWallHeight, 1}}, kWall);
}

void buildBlocks(GameObject& city) {
    std::size_t next = 0;
    for (float x : kBlocks) {
        for (float z : kBlocks) {
            const float height = kBuildingHeights[next];
            addSolidBox(city, "Block" + std::to_string(next),
                        {{x, height * 0.5f, z}, {}, {kBuildingSide, height, kBuildingSide}},
                        kBuildings[next % kBuildings.size()]);
            ++next;
        }
    }
}

void buildGiftSpots(GameObject& city, freeModeController& freeMode) {
    for (std::size_t i = 0; i < kGiftSpots.size(); ++i) {
        GameObject& spot = city.createChild("giftPos" + std::to_string(i));
        spot.transform().setLocalPosition(kGiftSpots[i].position);
        spot.transform().setLocalRotation(Quat::axisAngle({0, 1, 0}, kGiftSpots[i].heading));
        freeMode.giftPos.emplace_back(&spot);
    }
}

}  // namespace

GameObject& buildFreeModeCity(Scene& scene, freeModeController& freeMode) {
    GameObject& city = scene.createObject("City");
    buildGround(city);
    buildBlocks(city);
    addCityDressing(city,
                    {kStreets, kBlocks, kBuildingHeights, kBuildingSide, kStreetWidth, kCityEdge});
    buildGiftSpots(city, freeMode);
    GameObject& spawn = city.createChild("SpawnPoint");
    spawn.transform().setLocalPosition(kSpawn);
    return spawn;
}

}  // namespace cs

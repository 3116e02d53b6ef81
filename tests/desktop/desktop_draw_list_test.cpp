// The renderer's choices made on the processor: which cubes are drawn, in which order and
// group, the ground a blob shadow lies on, the quality table and when the blur runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "app/desktop/render/CubeDrawList.h"
#include "app/desktop/render/GroundProbe.h"
#include "app/desktop/render/MeshShapes.h"
#include "app/desktop/render/MotionBlurSettings.h"
#include "app/desktop/render/RenderQuality.h"
#include "app/desktop/render/ShadowMap.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Scene.h"
#include "support/BuiltScene.h"

namespace cs {
namespace {

// A scene of boxes to collect, looked at from the origin along +z.
class DrawListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::loadBuiltScene(engine, "Boxes",
                             [this](Scene& scene) { root = &scene.createObject("Root"); });
    }

    MeshRenderer& box(Vec3 at, Vec3 size = {1, 1, 1}, std::string mesh = "box") {
        GameObject& object = root->createChild("Box");
        object.transform().setLocalPosition(at);
        object.transform().setLocalScale(size);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = std::move(mesh);
        return renderer;
    }

    CubeDrawList collect(const DrawView& seen) {
        CubeDrawList list;
        for (const MeshRenderer* renderer : renderers) {
            list.add(*renderer, seen);
        }
        list.sort();
        return list;
    }

    Engine engine;
    GameObject* root = nullptr;
    std::vector<MeshRenderer*> renderers;
    DrawView view{{0, 0, 0}, {0, 0, 1}};
};

float depthOf(const CubeInstance& cube) {
    return cube.model[14];
}

TEST_F(DrawListTest, SolidCubesNearestFirstSeeThroughFarthestFirst) {
    for (const float z : {30.0f, 10.0f, 20.0f}) {
        renderers.push_back(&box({0, 0, z}));
    }
    for (const float z : {12.0f, 25.0f}) {
        MeshRenderer& glass = box({0, 0, z});
        glass.material->color.a = 0.5f;
        renderers.push_back(&glass);
    }
    const CubeDrawList list = collect(view);
    ASSERT_EQ(list.solid().size(), 3u);
    EXPECT_EQ(depthOf(list.solid()[0]), 10.0f);
    EXPECT_EQ(depthOf(list.solid()[2]), 30.0f);
    ASSERT_EQ(list.seeThrough().size(), 2u);
    EXPECT_EQ(depthOf(list.seeThrough()[0]), 25.0f);
    EXPECT_EQ(list.seeThrough()[0].colour[3], 0.5f) << "see-through alpha is the blend's";
}

// A negative scale turns a cube's faces inside out: it is drawn with the other winding.
TEST_F(DrawListTest, AMirroredPlacementIsDrawnInItsOwnGroup) {
    renderers.push_back(&box({0, 0, 5}));
    renderers.push_back(&box({0, 0, 6}, {-1, 1, 1}));
    const CubeDrawList list = collect(view);
    ASSERT_EQ(list.solid().size(), 1u);
    ASSERT_EQ(list.mirrored().size(), 1u);
    EXPECT_EQ(depthOf(list.mirrored()[0]), 6.0f);
}

// The coins spin on the spot by the view's turn; nothing else is turned.
TEST_F(DrawListTest, CoinsTurnAboutTheirUprightAndNothingElseDoes) {
    MeshRenderer& coin = box({0, 0, 5}, {1, 1, 0.2f});
    coin.gameObject().setTag("Coins");
    renderers.push_back(&coin);
    renderers.push_back(&box({0, 0, 6}, {1, 1, 0.2f}));
    DrawView turned = view;
    turned.coinTurn = 3.14159265f / 2;
    const CubeDrawList list = collect(turned);
    ASSERT_EQ(list.solid().size(), 2u);
    const CubeInstance& spun = list.solid()[0];
    const CubeInstance& still = list.solid()[1];
    EXPECT_NEAR(spun.model[0], 0.0f, 1e-5f) << "a quarter turn";
    EXPECT_NEAR(std::abs(spun.model[2]), 0.2f, 1e-5f) << "its thin side now along its width";
    EXPECT_NEAR(spun.model[13], 0.0f, 1e-5f) << "turned on the spot";
    EXPECT_EQ(depthOf(spun), 5.0f);
    EXPECT_EQ(still.model[0], 1.0f);
}

// Only the player's car, and what hangs under it, writes 0 (sharp) into the blur's mask, and
// only while the blur is masked.
TEST_F(DrawListTest, TheMaskKeepsOnlyThePlayersCarSharp) {
    // A car's body is drawn as its triangle model; the cubes under it follow its mask.
    MeshRenderer& car = box({0, 0, 5});
    car.gameObject().setTag("Player");
    GameObject& wheel = car.gameObject().createChild("Wheel");
    MeshRenderer& hung = wheel.AddComponent<MeshRenderer>();
    MeshRenderer& other = box({0, 0, 9});
    struct Case {
        const MeshRenderer* renderer;
        bool masked;
        float alpha;
    };
    for (const Case& c : {Case{&car, true, 0.0f}, Case{&hung, true, 0.0f}, Case{&other, true, 1.0f},
                          Case{&car, false, 1.0f}}) {
        DrawView seen = view;
        seen.maskPlayer = c.masked;
        CubeDrawList list;
        list.add(*c.renderer, seen);
        ASSERT_FALSE(list.solid().empty());
        for (const CubeInstance& cube : list.solid()) {
            EXPECT_EQ(cube.colour[3], c.alpha) << c.renderer->gameObject().name();
        }
    }
}

TEST_F(DrawListTest, ParticleShareThinsTheFlamesPuffs) {
    MeshRenderer& flame = box({0, 0, 5}, {1, 1, 1}, "particles");
    flame.material->color.a = 0.85f;
    const std::size_t all = shapeOf("particles").size();
    for (const auto& [share, drawn] :
         {std::pair{1.0f, all}, std::pair{0.5f, (all + 1) / 2}, std::pair{0.01f, std::size_t{1}}}) {
        DrawView seen = view;
        seen.particleShare = share;
        CubeDrawList list;
        list.add(flame, seen);
        EXPECT_EQ(list.seeThrough().size(), drawn) << "share " << share;
    }
}

// Scenery too small to see is left out; a car, however far, never is.
TEST_F(DrawListTest, CubesTooSmallOnScreenAreLeftOutButNotCars) {
    renderers.push_back(&box({0, 0, 10}));
    renderers.push_back(&box({0, 0, 500}));
    renderers.push_back(&box({0, 0, 600}, {1, 1, 1}, "car"));
    DrawView seen = view;
    seen.smallestSize = 0.01f;
    const CubeDrawList list = collect(seen);
    ASSERT_EQ(list.solid().size(), 1u + shapeOf("car").size());
    EXPECT_EQ(depthOf(list.solid()[0]), 10.0f);
    EXPECT_EQ(list.cars().size(), 1u);
}

TEST_F(DrawListTest, CubesInALampsReachAreLitPerPixel) {
    LightRig rig;
    rig.pointCount = 1;
    rig.pointPositions = {0, 0, 20};
    rig.pointRanges = {5};
    renderers.push_back(&box({0, 0, 10}));
    renderers.push_back(&box({0, 0, 24}));
    DrawView seen = view;
    seen.lamps = &rig;
    const CubeDrawList list = collect(seen);
    ASSERT_EQ(list.solid().size(), 2u);
    EXPECT_EQ(list.solid()[0].lamps, 0.0f);
    EXPECT_EQ(list.solid()[1].lamps, 1.0f);
}

CubeInstance slab(Vec3 centre, Vec3 size, Quat rotation = Quat::identity(), bool car = false) {
    CubeInstance cube{};
    cube.model = Mat4::trs(centre, rotation, size).m;
    cube.car = car ? 1.0f : 0.0f;
    return cube;
}

// The ray from a car goes straight down to the first top it meets.
TEST(GroundProbe, FindsTheTopOfTheFirstCubeBelow) {
    const std::vector<CubeInstance> world{
        slab({0, -1, 0}, {20, 2, 20}),            // the ground, its top at 0
        slab({0, 3, 0}, {4, 1, 4}),               // a roof above the car: never the ground
        slab({0, 0.5f, 0}, {2, 1, 4}, {}, true),  // the car's own body: passed through
        slab({40, 0.5f, 0}, {4, 1, 4}),           // a platform to the side
    };
    struct Case {
        Vec3 from;
        bool found;
        float groundY;
    };
    for (const Case& c : {Case{{0, 1, 0}, true, 0.0f}, Case{{40, 4, 0}, true, 1.0f},
                          Case{{0, 40, 0}, false, 0.0f}, Case{{100, 1, 0}, false, 0.0f}}) {
        const std::optional<GroundHit> hit = groundBelow(c.from, world, 12.0f);
        ASSERT_EQ(hit.has_value(), c.found) << c.from.x << "," << c.from.y;
        if (hit) {
            EXPECT_NEAR(hit->point.y, c.groundY, 1e-4f);
            EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
        }
    }
}

TEST(GroundProbe, ATiltedRoadGivesItsOwnNormal) {
    const Quat tilt = Quat::axisAngle({1, 0, 0}, -20.0f);
    const std::vector<CubeInstance> world{slab({0, -0.5f, 0}, {14, 1, 60}, tilt)};
    const std::optional<GroundHit> hit = groundBelow({0, 3, 5}, world, 12.0f);
    ASSERT_TRUE(hit.has_value());
    const Vec3 up = tilt.rotate({0, 1, 0});
    EXPECT_NEAR(dot(hit->normal, up), 1.0f, 1e-4f);
}

TEST(GroundProbe, TheBlobFadesAsTheCarRises) {
    const std::vector<CubeInstance> world{slab({0, -1, 0}, {50, 2, 50})};
    const auto strengthAt = [&](float height) {
        const std::optional<BlobShape> blob =
            blobUnder(Mat4::trs({0, height, 0}, Quat::identity(), {1, 1, 1}), world);
        return blob ? blob->strength : 0.0f;
    };
    EXPECT_GT(strengthAt(0.7f), strengthAt(5.0f));
    EXPECT_GT(strengthAt(5.0f), 0.0f);
    EXPECT_EQ(strengthAt(30.0f), 0.0f);
}

TEST(MotionBlurSettings, TheBlurRunsOnlyOnceTheCameraMoves) {
    MotionBlurSettings settings;
    settings.currentToPrevious = Mat4::zero();
    EXPECT_FALSE(cameraMoved(settings)) << "the first frame has none before it";
    settings.currentToPrevious = Mat4::identity();
    EXPECT_FALSE(cameraMoved(settings));
    settings.currentToPrevious = Mat4::translation({0.01f, 0, 0});
    EXPECT_TRUE(cameraMoved(settings));
}

// The sun's view: the centre in the middle of the map, what is nearer the sun nearer in depth,
// the map's reach at its edge; a move of the centre by less than a texel moves it across none.
TEST(ShadowMap, TheSunsBoxIsCentredAndFacesTheSun) {
    const Vec3 towardSun{0.35f, 0.85f, -0.4f};
    const Vec3 centre{12, 3, 40};
    const Mat4 m = sunShadowMatrix(towardSun, centre, 50.0f, 1024);
    const Vec3 middle = m.transformPoint(centre);
    const float texel = 2.0f / 1024.0f;
    EXPECT_LE(std::abs(middle.x), texel);
    EXPECT_LE(std::abs(middle.y), texel);
    EXPECT_NEAR(middle.z, 0.0f, 1e-4f);
    EXPECT_LT(m.transformPoint(centre + towardSun * 5.0f).z, middle.z);
    const Vec3 side = cross(towardSun, {0, 1, 0});
    const Vec3 edge = m.transformPoint(centre + side * (50.0f / side.length()));
    EXPECT_NEAR(std::hypot(edge.x - middle.x, edge.y - middle.y), 1.0f, 1e-3f);
    const Mat4 moved = sunShadowMatrix(towardSun, centre + Vec3{0.001f, 0, 0}, 50.0f, 1024);
    EXPECT_EQ(moved.at(0, 3), m.at(0, 3));
    EXPECT_EQ(moved.at(1, 3), m.at(1, 3));
}

TEST(RenderQuality, EachLevelHasItsRow) {
    struct Case {
        int level;
        std::string_view name;
    };
    for (const Case& c : {Case{0, "low"}, Case{1, "low"}, Case{3, "medium"}, Case{4, "medium"},
                          Case{5, "high"}, Case{9, "high"}}) {
        EXPECT_EQ(renderQualityOf(c.level).name, c.name) << "level " << c.level;
    }
    const RenderQuality& low = renderQualityOf(1);
    const RenderQuality& high = renderQualityOf(5);
    EXPECT_LT(low.renderScale, 1.0f);
    EXPECT_FALSE(low.motionBlur);
    EXPECT_LT(low.particleShare, 1.0f);
    EXPECT_EQ(high.renderScale, 1.0f);
    EXPECT_TRUE(high.motionBlur);
    EXPECT_EQ(high.smallestPixels, 0.0f);
}

TEST(RenderQuality, ASoftwareRendererStartsAtLow) {
    for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe"}) {
        EXPECT_TRUE(isSoftwareRenderer(name));
        EXPECT_EQ(renderQualityOf(firstRunQualityLevel(name)).name, "low") << name;
    }
    EXPECT_FALSE(isSoftwareRenderer("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"));
    EXPECT_EQ(renderQualityOf(firstRunQualityLevel("Mesa Intel(R) UHD Graphics 620")).name,
              "medium");
}

}  // namespace
}  // namespace cs

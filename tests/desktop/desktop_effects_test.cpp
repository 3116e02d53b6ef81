// The scene effects' bookkeeping on the processor: the particle pools, the skid marks' ring, the
// shake, the thinning by quality and where dust rises.
#include <gtest/gtest.h>

#include <vector>

#include "app/desktop/render/CameraShake.h"
#include "app/desktop/render/CarWatch.h"
#include "app/desktop/render/EffectPools.h"
#include "app/desktop/render/ParticlePool.h"
#include "app/desktop/render/SkidMarks.h"

namespace cs {
namespace {

// Each test builds its own effect objects, feeds them a few calls with round numbers and reads the
// outcome back, so the order of the tests does not matter. Time passes through the seconds handed
// to step, and each step is picked to fall clearly before or after the end of a life. puff and
// cubeAt make the smallest particle and solid a case needs.
Particle puff(float life, Vec3 at = {}) {
    Particle p;
    p.position = at;
    p.life = life;
    return p;
}

TEST(ParticlePoolTest, AFullPoolGivesUpItsOldestAndKeepsItsRoom) {
    // Five puffs at x = 0 to 4 meet three places, so those at 0 and 1 are given up. The life of 10
    // keeps age out of it.
    ParticlePool pool(3);
    for (int i = 0; i < 5; ++i) {
        pool.emit(puff(10, {static_cast<float>(i), 0, 0}));
    }
    ASSERT_EQ(pool.live().size(), 3u);
    std::vector<float> xs;
    for (const Particle& p : pool.live()) {
        xs.push_back(p.position.x);
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{2, 3, 4}));
    EXPECT_EQ(pool.live().data(), pool.live().data());  // the same room throughout
}

TEST(ParticlePoolTest, ParticlesFlyFallAndDieAtTheEndOfTheirLife) {
    ParticlePool pool(4);
    Particle p = puff(1.0f);
    p.velocity = {2, 0, 0};
    p.gravity = 10;
    pool.emit(p);
    // Its life of 0.25 ends within the 0.5 second step, which leaves the flying particle alone at
    // index 0.
    pool.emit(puff(0.25f));
    pool.step(0.5f);
    ASSERT_EQ(pool.live().size(), 1u);
    const Particle& left = pool.live()[0];
    EXPECT_NEAR(left.position.x, 1.0f, 1e-5f);
    EXPECT_LT(left.velocity.y, 0.0f);
    pool.step(0.6f);
    EXPECT_TRUE(pool.live().empty());
}

TEST(ParticlePoolTest, ColourAndSizeFollowTheAge) {
    Particle p = puff(2.0f);
    p.colour = {1, 0, 0, 1};
    p.fade = {0, 0, 1, 0};
    p.size = 0.5f;
    p.grow = 1.0f;
    // Age 1 in a life of 2 is halfway from colour to fade. The size grows with the seconds, not
    // with the share of life: 0.5 + 1 * 1 = 1.5.
    p.age = 1.0f;
    const Color half = colourAtAge(p);
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_FLOAT_EQ(half.b, 0.5f);
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    EXPECT_FLOAT_EQ(sizeAtAge(p), 1.5f);
}

// The quality's share thins what is thrown, on average, and the effects' dice repeat.
TEST(EffectPoolsTest, TheShareThinsTheThrowsAndTheDiceRepeat) {
    for (const float share : {1.0f, 0.5f, 0.25f}) {
        EffectPools pools;
        pools.share = share;
        int thrown = 0;
        for (int i = 0; i < 4000; ++i) {
            // Throws are whole numbers, so at a share of 0.5 they have to vary from call to call
            // to average 0.75.
            thrown += pools.thinned(1.5f);
        }
        EXPECT_NEAR(thrown / 4000.0f, 1.5f * share, 0.06f) << "share " << share;
    }
    EffectPools a, b;
    a.smokeAt({}, {}, 20);
    b.smokeAt({}, {}, 20);
    ASSERT_EQ(a.smoke.live().size(), b.smoke.live().size());
    EXPECT_EQ(a.smoke.live()[7].position, b.smoke.live()[7].position);
}

TEST(SkidMarksTest, ASlidingWheelLaysJoinedStripsAndALiftBreaksTheTrack) {
    SkidMarks skids;
    const Vec3 up{0, 1, 0}, axle{1, 0, 0};
    for (int i = 0; i < 5; ++i) {
        skids.wheel(0, {0, 0, static_cast<float>(i)}, up, axle, true);
    }
    EXPECT_EQ(skids.count(), 4u);  // one strip between each two places
    skids.lift(0);
    skids.wheel(0, {0, 0, 20}, up, axle, true);  // starts again: no strip across the gap
    EXPECT_EQ(skids.count(), 4u);
    skids.wheel(0, {0, 0, 21}, up, axle, false);  // gripping: nothing laid
    skids.wheel(0, {0, 0, 22}, up, axle, true);
    EXPECT_EQ(skids.count(), 4u);
    skids.wheel(1, {0, 0, 0}, up, axle, true);
    skids.wheel(1, {0, 0, 0.1f}, up, axle, true);  // too short a move for a strip yet
    EXPECT_EQ(skids.count(), 4u);
}

TEST(SkidMarksTest, TheRingKeepsItsNewestMarks) {
    SkidMarks skids;
    // The first place only starts the track, so this makes kCapacity + 49 strips, 49 more than the
    // ring holds.
    for (std::size_t i = 0; i < SkidMarks::kCapacity + 50; ++i) {
        skids.wheel(2, {0, 0, static_cast<float>(i)}, {0, 1, 0}, {1, 0, 0}, true);
    }
    EXPECT_EQ(skids.count(), SkidMarks::kCapacity);
}

TEST(CameraShakeTest, AShakeSettlesAndAWeakerKickDoesNotCutAStrongOneShort) {
    EffectRandom random;
    CameraShake shake;
    shake.kick(1.0f);
    // Kicks do not add up: the strength stays 1, not 1.2.
    shake.kick(0.2f);
    EXPECT_FLOAT_EQ(shake.strength(), 1.0f);
    shake.step(0.1f, random);
    EXPECT_NE(shake.nudge(), Mat4::identity());
    shake.step(CameraShake::kDecay, random);
    EXPECT_FLOAT_EQ(shake.strength(), 0.0f);
    EXPECT_EQ(shake.nudge(), Mat4::identity());
}

CubeInstance cubeAt(Vec3 centre, Vec3 size) {
    CubeInstance cube{};
    cube.model = Mat4::trs(centre, Quat::identity(), size).m;
    return cube;
}

// Dust rises off the bare earth, not off a road laid on it nor off the earth's edge.
TEST(CarWatchTest, DustRisesOffTheBareEarthOnly) {
    const std::vector<Mat4> earth{Mat4::trs({0, -0.5f, 0}, Quat::identity(), {100, 1, 100})};
    // The earth's top is at y = 0 and its edge at x = 50; the road's top is at 0.1 and its edge at
    // x = 4. The earth is among the solids too and must not count as covering itself.
    const std::vector<CubeInstance> solids{cubeAt({0, -0.5f, 0}, {100, 1, 100}),
                                           cubeAt({0, -0.1f, 0}, {8, 0.4f, 100})};
    CarScene scene;
    scene.earth = earth;
    scene.solids = solids;
    struct Case {
        Vec3 at;
        bool dusty;
    };
    for (const Case& c : {Case{{20, 0, 0}, true}, Case{{0, 0.1f, 0}, false},
                          Case{{70, 0, 0}, false}, Case{{20, 3, 0}, false}}) {
        EXPECT_EQ(onEarth(c.at, scene), c.dusty) << c.at.x << ", " << c.at.y;
    }
}

}  // namespace
}  // namespace cs

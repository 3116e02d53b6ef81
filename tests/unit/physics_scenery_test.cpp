// Static colliders are looked at only when a transform they hang from moves: moving one, its
// parent or a new parent after it changed hands must still move it in the physics world. One
// that comes or goes is added or taken out alone, without a rebuild of the world.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "support/TriggerLog.h"

namespace cs {
namespace {

using Lines = std::vector<std::string>;

using test::TriggerLog;

// Counts the rebuilds of the world it is told of.
class RebuildCounter final : public PhysicsAttachment {
  public:
    void detachFromBodies(PhysicsWorld& /*world*/) override {}
    // Only the attaching half is counted, so a rebuild that detaches and attaches again adds one.
    // The first attachment after registering counts too, which is why the test below starts from 1
    // and not from 0.
    void attachToBodies(PhysicsWorld& /*world*/) override { ++rebuilds; }
    int rebuilds = 0;
};

// A kinematic car standing at x = 10 and a trigger gate at the origin, under a stand; another
// stand beside it.
class PhysicsSceneryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine_.scenes().registerScene("Main", [this](Scene& scene) {
            stand_ = &scene.createObject("Stand");
            gate_ = &stand_->createChild("Gate");
            gate_->AddComponent<BoxCollider>().isTrigger = true;
            gate_->AddComponent<TriggerLog>(gateLines_);
            other_ = &scene.createObject("OtherStand");
            car_ = &scene.createObject("Car");
            car_->transform().setPosition({10, 0, 0});
            Rigidbody& body = car_->AddComponent<Rigidbody>();
            // Kinematic and without gravity, the car stays at x = 10 until a test moves it, so an
            // enter or exit line comes from what the test did.
            body.setKinematic(true);
            body.useGravity = false;
            car_->AddComponent<BoxCollider>();
        });
        engine_.scenes().LoadScene("Main");
        // Gives the new scene a few frames to reach the physics world, so each test starts with
        // gate and car apart and nothing logged.
        run(5);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine_.step();
        }
    }

    Engine engine_;
    GameObject* stand_ = nullptr;
    GameObject* gate_ = nullptr;
    GameObject* other_ = nullptr;
    GameObject* car_ = nullptr;
    Lines gateLines_;
};

TEST_F(PhysicsSceneryTest, AGateMovedOntoTheCarMeetsIt) {
    ASSERT_EQ(gateLines_, Lines{});
    gate_->transform().setPosition({10, 0, 0});
    run(3);
    EXPECT_EQ(gateLines_, Lines{"enter Car"});
    gate_->transform().setPosition({0, 0, 0});
    run(3);
    EXPECT_EQ(gateLines_, (Lines{"enter Car", "exit Car"}));
}

TEST_F(PhysicsSceneryTest, AGateMovedOftenWhilePausedIsMetWhereItWasLeft) {
    // No time passes while the gate goes from x = 0 to x = 10 in eleven moves of one frame each.
    // Once time runs again it must be met a single time, at the last place.
    engine_.time().setTimeScale(0.0f);
    for (int i = 0; i <= 10; ++i) {
        gate_->transform().setPosition({static_cast<float>(i), 0, 0});
        run(1);
    }
    engine_.time().setTimeScale(1.0f);
    run(3);
    EXPECT_EQ(gateLines_, Lines{"enter Car"});
}

TEST_F(PhysicsSceneryTest, AGateFollowsItsParent) {
    stand_->transform().setPosition({10, 0, 0});
    run(3);
    EXPECT_EQ(gateLines_, Lines{"enter Car"});
}

TEST_F(PhysicsSceneryTest, AGateFollowsTheParentItWasGivenAfterwards) {
    gate_->setParent(other_);
    // Run between the change of parent and the move, so the new parent's move arrives by itself,
    // after the change has been taken in.
    run(3);
    other_->transform().setPosition({10, 0, 0});
    run(3);
    EXPECT_EQ(gateLines_, Lines{"enter Car"});
}

TEST_F(PhysicsSceneryTest, AGateSwitchedOffIsLeftAndSwitchedOnIsMetAgain) {
    gate_->transform().setPosition({10, 0, 0});
    run(3);
    gate_->SetActive(false);
    run(3);
    gate_->SetActive(true);
    run(3);
    // Two enters in a row: a gate that is switched off logs no exit, yet it must forget the car,
    // or switching it on again would log nothing.
    EXPECT_EQ(gateLines_, (Lines{"enter Car", "enter Car"}));
}

TEST_F(PhysicsSceneryTest, AGateSwitchedOffAndOnTwiceInAFrameIsThereOnce) {
    // Taken while the gate is in the world. The two off and on pairs below happen with no step
    // between them, and the one step after must leave the same count: neither a second copy nor a
    // missing gate.
    const int objects = engine_.physics().bulletWorld().getNumCollisionObjects();
    for (int i = 0; i < 2; ++i) {
        gate_->SetActive(false);
        gate_->SetActive(true);
    }
    run(1);
    EXPECT_EQ(engine_.physics().bulletWorld().getNumCollisionObjects(), objects);
}

TEST_F(PhysicsSceneryTest, AGateGoneIsNotMet) {
    // gate_ must not be used after this. The log belongs to the fixture, so it can still be read
    // once the gate's TriggerLog is gone.
    engine_.Destroy(*gate_);
    run(3);
    car_->transform().setPosition({0, 0, 0});
    run(3);
    EXPECT_EQ(gateLines_, Lines{});
}

TEST_F(PhysicsSceneryTest, OnlyABodyThatComesOrGoesRebuildsTheWorld) {
    RebuildCounter counter;
    engine_.physics().addAttachment(counter);
    run(1);
    ASSERT_EQ(counter.rebuilds, 1);
    gate_->SetActive(false);
    run(3);
    gate_->SetActive(true);
    // A collider without a Rigidbody is scenery, like the gate, so it joins the world without a
    // rebuild. The car below has a Rigidbody, and taking it out raises the count to 2.
    stand_->createChild("Post").AddComponent<BoxCollider>();
    run(3);
    EXPECT_EQ(counter.rebuilds, 1) << "scenery is added and taken out alone";
    car_->SetActive(false);
    run(1);
    EXPECT_EQ(counter.rebuilds, 2);
    // The counter is a local that the engine holds by reference and the engine outlives it, so it
    // is taken out before the test ends.
    engine_.physics().removeAttachment(counter);
}

// A ray at the scenery says how far along it met a solid and the face's normal, passing bodies
// and triggers; one that meets nothing finds nothing.
TEST_F(PhysicsSceneryTest, ARayMeetsTheScenerysFaceAndPassesBodiesAndTriggers) {
    GameObject& ramp = engine_.scenes().activeScene()->createObject("Ramp");
    ramp.transform().setPosition({10, -3, 0});
    ramp.transform().setRotation(Quat::axisAngle({0, 0, 1}, 30));
    ramp.AddComponent<BoxCollider>().size = {8, 1, 8};
    run(1);
    const std::optional<PhysicsWorld::SceneryHit> hit =
        engine_.physics().hitOnScenery({10, 5, 0}, {10, -15, 0});
    ASSERT_TRUE(hit.has_value());
    // The height at which the vertical ray meets the tilted top. Half the thickness, 0.5, is
    // measured square to the face; straight up it is 0.5 / cos 30° = 0.577, which gives -2.423.
    // From y = 5 that is 7.423 of the ray's 20 units, a fraction of about 0.371. The normal is
    // straight up turned by 30° about z: (-0.5, 0.866, 0).
    const float surface = -3.0f + 0.5f / std::cos(30.0f * 3.14159265f / 180.0f);
    EXPECT_NEAR(hit->fraction, (5.0f - surface) / 20.0f, 1e-3f) << "past the car and to the ramp";
    EXPECT_NEAR(hit->normal.x, -0.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 0.866f, 1e-3f);
    EXPECT_EQ(engine_.physics().castAtScenery({10, 5, 0}, {10, -15, 0}), hit->fraction);
    // The ramp reaches only from about x = 6.3 to 13.7, so at x = 0 the ray has nothing but the
    // trigger in its way.
    EXPECT_FALSE(engine_.physics().hitOnScenery({0, 5, 0}, {0, -15, 0})) << "the gate is passed";
}

TEST(PhysicsSceneryFloorTest, ABoxLandsOnAFloorMovedUnderIt) {
    Engine engine;
    GameObject* floor = nullptr;
    GameObject* box = nullptr;
    engine.scenes().registerScene("Main", [&](Scene& scene) {
        floor = &scene.createObject("Floor");
        floor->transform().setPosition({0, -50, 0});
        floor->AddComponent<BoxCollider>().size = {10, 1, 10};
        box = &scene.createObject("Box");
        box->transform().setPosition({30, 3, 0});
        box->AddComponent<Rigidbody>().mass = 10;
        box->AddComponent<BoxCollider>();
    });
    engine.scenes().LoadScene("Main");
    // The floor has to be in the physics world at its old place first, or the move below would be
    // no move at all.
    engine.step();
    engine.step();
    floor->transform().setPosition({30, -0.5f, 0});
    for (int i = 0; i < 180; ++i) {
        engine.step();
    }
    // The floor is 1 thick with its middle at -0.5, so its top is at 0 and the box comes to rest
    // with its middle half its height above that.
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.1f);
}

}  // namespace
}  // namespace cs

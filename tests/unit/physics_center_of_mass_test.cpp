// A rigidbody whose mass is centred off its collider's middle: it rests on its collider as
// before, its object keeps the collider's pose, and it turns about the mass, so a tall post
// weighted at its foot stands back up where one weighted in the middle falls.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Scene.h"

namespace cs {
namespace {

struct Drop {
    Vec3 size;
    Vec3 centerOfMass;
    float tiltDegrees;
};

// Drops a box on flat ground and lets it settle for three seconds; its object afterwards.
GameObject& settle(Engine& engine, const Drop& drop) {
    GameObject* box = nullptr;
    engine.scenes().registerScene("Drop", [&](Scene& scene) {
        GameObject& ground = scene.createObject("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().size = {100, 1, 100};
        GameObject& object = scene.createObject("Box");
        object.transform().setPosition({0, drop.size.y * 0.5f + 0.3f, 0});
        object.transform().setRotation(Quat::axisAngle({0, 0, 1}, drop.tiltDegrees));
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.mass = 10;
        body.centerOfMass = drop.centerOfMass;
        object.AddComponent<BoxCollider>().size = drop.size;
        box = &object;
    });
    engine.scenes().LoadScene("Drop");
    for (int i = 0; i < 180; ++i) {
        engine.step();
    }
    return *box;
}

float uprightness(const GameObject& object) {
    return object.transform().rotation().rotate({0, 1, 0}).y;
}

TEST(PhysicsCenterOfMassTest, ABoxWeightedLowRestsOnItsBottomFace) {
    Engine engine;
    GameObject& box = settle(engine, {{2, 1.4f, 4.4f}, {0, -0.35f, 0}, 0});
    EXPECT_NEAR(box.transform().position().y, 0.7f, 0.02f) << "the object is the box's middle";
    EXPECT_NEAR(uprightness(box), 1.0f, 1e-3f);
}

TEST(PhysicsCenterOfMassTest, ATiltedPostTurnsAboutItsMass) {
    const Vec3 post{0.4f, 2.0f, 0.4f};
    Engine weightedAtItsFoot;
    EXPECT_GT(uprightness(settle(weightedAtItsFoot, {post, {0, -0.95f, 0}, 15})), 0.99f);
    Engine weightedInTheMiddle;
    EXPECT_LT(uprightness(settle(weightedInTheMiddle, {post, {}, 15})), 0.1f);
}

}  // namespace
}  // namespace cs

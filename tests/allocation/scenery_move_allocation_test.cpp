// A piece of scenery that moves now and then (a coin flying to the counter, a gate swung into
// place) takes no heap memory in the physics world, however often it stops and starts again.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "support/AllocationCounter.h"

namespace cs {
namespace {

// A kinematic car at x = 10 and a trigger gate at the origin that slides onto the car, rests,
// slides back and rests again: long enough at rest each time for Bullet to count it as still.
class SceneryMoveTest : public ::testing::Test {
  protected:
    static constexpr int kSlideFrames = 20;
    static constexpr int kRestFrames = 10;

    void SetUp() override {
        engine_.scenes().registerScene("Main", [this](Scene& scene) {
            gate_ = &scene.createObject("Gate");
            gate_->AddComponent<BoxCollider>().isTrigger = true;
            GameObject& car = scene.createObject("Car");
            car.transform().setPosition({10, 0, 0});
            Rigidbody& body = car.AddComponent<Rigidbody>();
            body.setKinematic(true);
            body.useGravity = false;
            car.AddComponent<BoxCollider>();
        });
        engine_.scenes().LoadScene("Main");
        run(kRestFrames);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine_.step();
        }
    }
    void slide(float from, float to) {
        for (int i = 1; i <= kSlideFrames; ++i) {
            const float x = from + (to - from) * static_cast<float>(i) / kSlideFrames;
            gate_->transform().setPosition({x, 0, 0});
            engine_.step();
        }
        run(kRestFrames);
    }
    void swingOnAndOff() {
        slide(0, 10);
        slide(10, 0);
    }

    Engine engine_;
    GameObject* gate_ = nullptr;
};

TEST_F(SceneryMoveTest, AGateThatStopsAndStartsTakesNoHeapMemory) {
    swingOnAndOff();
    const long long before = bench::allocationCount();
    for (int i = 0; i < 3; ++i) {
        swingOnAndOff();
    }
    EXPECT_EQ(bench::allocationCount() - before, 0);
}

}  // namespace
}  // namespace cs
